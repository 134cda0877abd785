// The viewer's keyboard. Every key holds the tour off; nineteen keys carry a command:
// the key chart, the end of the viewer, the field of view, the sphere's scale, the
// rotations and the lighting presets. Portable: effects on the window go through the host.
#pragma once

#include <cstdint>

#include "viewer/drawing_pipeline.h"
#include "viewer/view_state.h"
#include "viewer/viewer_host.h"

namespace viewer {

// Runs the command of a virtual-key code; the modifier keys play no part. F10, and
// Escape while the key chart shows, end the viewer and do not return.
void key_isle(std::int16_t KeyCode, ViewState& state, DrawingPipeline& pipeline, ViewerHost& host);

}  // namespace viewer
