#include "viewer/wheel_zoom.h"

#include <algorithm>

namespace viewer {

void scroll_move(ViewState& state, ViewRedraws& redraws, std::int32_t wParam) {
    // The wheel distance is the high word, so the sign of the whole value is its sign;
    // the low word (buttons and modifier keys) cannot change it.
    if (wParam < 0) {
        state.FieldOfView = std::min(state.FieldOfView + kWheelStepDegrees, kFieldOfViewMax);
    } else {
        state.FieldOfView = std::max(state.FieldOfView - kWheelStepDegrees, kFieldOfViewMin);
    }
    redraws.FullRedraw();
}

}  // namespace viewer
