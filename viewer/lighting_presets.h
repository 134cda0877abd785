// The lighting presets of the keys F3 to F8: OpenGL state only, no variable of the viewer.
// Portable: plain OpenGL 1.1, the same on Windows and on Mesa.
#pragma once

namespace viewer {

enum class LightingPreset {
    Green,   // F4
    Red,     // F5
    Blue,    // F6
    Yellow,  // F7
    Dim,     // F8: lit only by the global ambient light, with its further state
    Off,     // F3: lighting off; the other state of the presets stays
};

// Sets the preset's lighting state. It draws nothing: the caller redraws.
void ApplyLightingPreset(LightingPreset preset);

}  // namespace viewer
