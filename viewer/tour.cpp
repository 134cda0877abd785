#include "viewer/tour.h"

#include <algorithm>

#include "toolkit/vb_numeric.h"

namespace viewer {

namespace {

void ApplyStep(const TourStep& step, ViewState& state, ViewRedraws& redraws) {
    switch (step.variable) {
    case TourVariable::FieldOfView: {
        // The field of view is whole: rounding a change of 0.6 moves it by exactly one degree.
        const std::int32_t moved = vb::ToInt32(static_cast<double>(state.FieldOfView) + step.change);
        state.FieldOfView = step.change > 0 ? std::min(moved, kFieldOfViewMax) : std::max(moved, kFieldOfViewMin);
        redraws.FullRedraw();  // also when the limit held the value
        return;
    }
    case TourVariable::RotationX:
        state.RotationX = static_cast<float>(static_cast<double>(state.RotationX) + step.change);
        break;
    case TourVariable::RotationY:
        state.RotationY = static_cast<float>(static_cast<double>(state.RotationY) + step.change);
        break;
    }
    redraws.QuickRedraw();
}

}  // namespace

void ApplyTourSteps(ViewState& state, ViewRedraws& redraws) {
    for (const TourStep& step : kTourTable) {
        if (step.first_tick <= state.TourTick && state.TourTick <= step.last_tick) ApplyStep(step, state, redraws);
    }
    if (state.TourTick >= kTourEndTick) state.TourTick = kTourWrapTick;
}

void ViewerHeartbeat::Timer1_Timer() {
    // An open error report waits for its answer: a watch that took the box for another
    // window would end the process before the user saw it, and its code with it.
    if (host_.MessageBoxOpen()) return;
    host_.FocusSurface();
    ++state_.TourTick;
    if (WatchedWindow == 0) {
        // Armed by the first tick that finds an active window; nothing is compared then.
        WatchedWindow = host_.ActiveWindow();
    } else if (host_.ActiveWindow() != WatchedWindow) {
        host_.EndProcessAtOnce();
    }
    ApplyTourSteps(state_, redraws_);
}

}  // namespace viewer
