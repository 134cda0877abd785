// Mouse look: the view turns by the cursor's travel, one eighth of a degree per pixel,
// like the arrow keys for 8 pixels; near an edge of the screen the cursor goes back to
// the centre, so the mouse can turn the view round and round. Portable: the cursor and
// the screen are reached through the viewer host.
#pragma once

#include <cstdint>

#include "viewer/drawing_pipeline.h"
#include "viewer/view_state.h"
#include "viewer/viewer_host.h"

namespace viewer {

class MouseLook {
public:
    MouseLook(ViewState& state, DrawingPipeline& pipeline, ViewerHost& host)
        : state_(state), pipeline_(pipeline), host_(host) {}

    // The MouseMove event of every picture box of Form1, given the two fields of MousePos:
    // one mouse-look step, then the tour held off, even when the step failed.
    void MouseMove(std::int32_t& mouse_x, std::int32_t& mouse_y);

    // One step with the cursor position read at the end of the previous step: turns the
    // view by the travel since then, recentres the cursor near an edge (writing the centre
    // into x and y), presents the view and reads the cursor into MousePos for the next step.
    void opengl_hareket(std::int32_t& x, std::int32_t& y);

private:
    void Recentre(std::int32_t& x, std::int32_t& y);

    ViewState& state_;
    DrawingPipeline& pipeline_;
    ViewerHost& host_;
    float LastMouseX = 0.0f;  // where the previous step ended, after its recentring
    float LastMouseY = 0.0f;
};

}  // namespace viewer
