#include "viewer/lighting_presets.h"

#include <array>

#include "viewer/gl_headers.h"

namespace viewer {

namespace {

// The four values of one colour as OpenGL takes them: red, green, blue, alpha.
using LightParams = std::array<GLfloat, 4>;

struct LightColours {
    LightParams ambient, diffuse, specular;
};

// Light 0's colours, in the order of LightingPreset. They go to OpenGL as they are, also
// above 1: OpenGL clamps the lit colour, not the light's. The alpha values show nowhere,
// since the lit alpha comes from the material.
constexpr std::array<LightColours, 6> kLight0Colours = {{
    {{0, 11, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}},
    {{11, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}},
    {{0, 0, 25, 5}, {0, 0, 100, 5}, {0, 0, 0, 5}},
    {{55, 255, 0, 0}, {1000, 1000, 0, 0}, {1000, 1000, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0.8f, 0, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
}};

void SwitchLights(bool on) {
    // Light 1 goes with light 0 but keeps its initial colours (black): it adds nothing.
    for (const GLenum capability : {GL_LIGHTING, GL_LIGHT0, GL_LIGHT1}) {
        if (on) {
            glEnable(capability);
        } else {
            glDisable(capability);
        }
    }
}

// F8's further state. Nothing takes it back: F3 and the other presets leave it in place.
void SetDimState() {
    const LightParams front_ambient = {2, 3, 0, 0};
    glMaterialfv(GL_FRONT, GL_AMBIENT, front_ambient.data());
    glEnable(GL_COLOR_MATERIAL);
    // The ambient and diffuse colours follow the current colour, which the sphere sets white.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat shininess = 128;
    glMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    glEnable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, GL_FILL);
    glShadeModel(GL_FLAT);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
    glLineWidth(0.5f);
}

}  // namespace

void ApplyLightingPreset(LightingPreset preset) {
    SwitchLights(preset != LightingPreset::Off);
    const LightColours& colours = kLight0Colours[static_cast<int>(preset)];
    glLightfv(GL_LIGHT0, GL_AMBIENT, colours.ambient.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, colours.diffuse.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, colours.specular.data());
    if (preset == LightingPreset::Dim) SetDimState();
}

}  // namespace viewer
