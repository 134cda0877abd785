// The viewer's drawing pipeline: display list 1 (clear, then the sphere), the split of
// the view between the projection (perspective and look-at) and the modelview
// (rotations about x, y, z, then the scale), and the two ways to put a frame on screen.
//
// Full redraw: for a new field of view or surface size; two frames presented.
// Quick redraw: for new rotations or scale; one frame replayed from display list 1.
#pragma once

#include "viewer/view_redraws.h"
#include "viewer/view_state.h"
#include "viewer/viewer_host.h"

namespace viewer {

inline constexpr unsigned kSceneList = 1;  // fixed name, never generated

class DrawingPipeline final : public ViewRedraws {
public:
    DrawingPipeline(const ViewState& state, ViewerHost& host) : state_(state), host_(host) {}

    // The Paint event of Picture1: recompiles and draws display list 1, then presents.
    void PaintRoutine();
    // Loads the modelview from the view state, then paints.
    void otoc();
    // Viewport from the surface size, projection reset, then kamera.
    void Pohled();
    // Multiplies the perspective and the look-at onto the current (projection) matrix.
    void kamera();

    void FullRedraw() override;   // otoc, Pohled, paint
    void QuickRedraw() override;  // modelview, replay display list 1, present

private:
    void LoadModelview();

    const ViewState& state_;
    ViewerHost& host_;
};

}  // namespace viewer
