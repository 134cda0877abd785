#include "viewer/lighting_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "tests/render/coded_sphere_view.h"
#include "viewer/gl_headers.h"
#include "viewer/key_isle.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;
using Colour = std::array<GLfloat, 4>;

constexpr std::int16_t kF3 = 114, kF4 = 115, kF5 = 116, kF6 = 117, kF7 = 118, kF8 = 119, kRight = 39;

// What lighting makes of white: the share of each texture channel that a frame shows.
struct Tint {
    const char* name;
    std::int16_t key;
    std::array<double, 3> share;  // red, green, blue
};

// A lit channel saturates; an unlit one keeps OpenGL's global ambient light (0.2) on the
// initial material ambient (0.2). F8 lights the white colour material by that global
// light alone.
constexpr double kUnlit = 0.2 * 0.2;
constexpr Tint kTints[] = {
    {"F4 green", kF4, {kUnlit, 1, kUnlit}},
    {"F5 red", kF5, {1, kUnlit, kUnlit}},
    {"F6 blue", kF6, {kUnlit, kUnlit, 1}},
    {"F7 yellow", kF7, {1, 1, kUnlit}},
    {"F8 dim", kF8, {0.2, 0.2, 0.2}},
};

class LightingPresets : public testing_support::CodedSphereView {
protected:
    void Press(std::int16_t key) { viewer::key_isle(key, state, pipeline, host); }

    // The frame shows the texture's colours times the tint's shares.
    static void ExpectTinted(const Pixel& seen, const Pixel& own, const Tint& tint, const std::string& when) {
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(seen[channel], own[channel] * tint.share[channel], 3)
                << tint.name << " " << when << ", channel " << channel << " of the texture's " << int(own[channel]);
        }
        EXPECT_EQ(seen[3], 255) << tint.name << " " << when;
    }
};

TEST_F(LightingPresets, EachPresetTintsThePhotographAndAnArrowKeepsTheTint) {
    pipeline.FullRedraw();  // the projection that the presets' frames are drawn with
    for (const Tint& tint : kTints) {
        Press(kF3);
        const Pixel own = Centre();
        Press(tint.key);  // the frame that otoc presents
        ExpectTinted(Centre(), own, tint, "at once");

        Press(kRight);  // a quick redraw replays the list, in the preset's light
        const Pixel tinted = Centre();
        Press(kF3);
        ExpectTinted(tinted, Centre(), tint, "after an arrow");
    }
}

TEST_F(LightingPresets, F3AfterAnyPresetShowsTheTexturesOwnColours) {
    pipeline.FullRedraw();
    const Pixel own = Centre();
    ASSERT_NEAR(own[0], 191, 2);  // s = 0.75 at rest, lighting off
    for (const Tint& tint : kTints) {
        Press(tint.key);
        ASSERT_NE(Centre(), own) << tint.name;
        Press(kF3);
        EXPECT_EQ(Centre(), own) << "F3 after " << tint.name;
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    }
}

TEST_F(LightingPresets, F6StaysOpaqueAlsoWithTheBlendingThatF8SwitchesOn) {
    pipeline.FullRedraw();
    const Pixel own = Centre();
    Press(kF6);
    EXPECT_EQ(Centre()[3], 255);
    Press(kF8);
    Press(kF6);
    // A lit alpha below 1 would blend the photograph with the black behind it.
    EXPECT_NEAR(Centre()[2], own[2], 2);
    EXPECT_EQ(Centre()[3], 255);
}

Colour Light(GLenum light, GLenum parameter) {
    Colour c = {-1, -1, -1, -1};
    glGetLightfv(light, parameter, c.data());
    return c;
}

TEST_F(LightingPresets, LightZeroTakesTheColoursAsTheyAreAndLightOneStaysBlack) {
    const struct {
        std::int16_t key;
        Colour ambient, diffuse, specular;
    } cases[] = {
        {kF4, {0, 11, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}},
        {kF5, {11, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}},
        {kF6, {0, 0, 25, 5}, {0, 0, 100, 5}, {0, 0, 0, 5}},
        {kF7, {55, 255, 0, 0}, {1000, 1000, 0, 0}, {1000, 1000, 0, 0}},
        {kF8, {0, 0, 0, 0}, {0, 0, 0, 0}, {0.8f, 0, 0, 0}},
        {kF3, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    const Colour black = {0, 0, 0, 1};
    for (const auto& c : cases) {
        Press(kF7);  // colours of another preset first: each key hands over all three
        Press(c.key);
        EXPECT_EQ(Light(GL_LIGHT0, GL_AMBIENT), c.ambient) << c.key;
        EXPECT_EQ(Light(GL_LIGHT0, GL_DIFFUSE), c.diffuse) << c.key;
        EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), c.specular) << c.key;
        EXPECT_EQ(Light(GL_LIGHT1, GL_AMBIENT), black) << c.key;
        EXPECT_EQ(Light(GL_LIGHT1, GL_DIFFUSE), black) << c.key;
        EXPECT_EQ(Light(GL_LIGHT1, GL_SPECULAR), black) << c.key;
        const bool on = c.key != kF3;
        EXPECT_EQ(static_cast<bool>(glIsEnabled(GL_LIGHTING)), on) << c.key;
        EXPECT_EQ(static_cast<bool>(glIsEnabled(GL_LIGHT0)), on) << c.key;
        EXPECT_EQ(static_cast<bool>(glIsEnabled(GL_LIGHT1)), on) << c.key;
    }
    // Where a light sits is never set: light 0 stays a directional light along z.
    Colour position = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position.data());
    EXPECT_EQ(position, (Colour{0, 0, 1, 0}));
}

GLint Integer(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

TEST_F(LightingPresets, F8sFurtherStateOutlastsF3AndTheOtherPresets) {
    const auto expect_further_state = [](const char* when) {
        EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL)) << when;
        EXPECT_EQ(Integer(GL_COLOR_MATERIAL_FACE), GL_FRONT_AND_BACK) << when;
        EXPECT_EQ(Integer(GL_COLOR_MATERIAL_PARAMETER), GL_AMBIENT_AND_DIFFUSE) << when;
        GLfloat shininess = -1;
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
        EXPECT_EQ(shininess, 128) << when;
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << when;
        GLint polygon_mode[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, polygon_mode);
        EXPECT_EQ(polygon_mode[0], GL_FILL) << when;
        EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_FLAT) << when;
        EXPECT_TRUE(glIsEnabled(GL_NORMALIZE)) << when;
        EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH)) << when;
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << when;
        EXPECT_EQ(Integer(GL_BLEND_SRC), GL_SRC_ALPHA) << when;
        EXPECT_EQ(Integer(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA) << when;
        EXPECT_EQ(Integer(GL_LINE_SMOOTH_HINT), GL_DONT_CARE) << when;
        GLfloat line_width = -1;
        glGetFloatv(GL_LINE_WIDTH, &line_width);
        EXPECT_EQ(line_width, 0.5f) << when;
    };
    // None of it is set before F8.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    Press(kF4);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    Press(kF8);
    expect_further_state("after F8");
    Press(kF3);
    expect_further_state("after F8, F3");
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    Press(kF5);
    expect_further_state("after F8, F3, F5");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
