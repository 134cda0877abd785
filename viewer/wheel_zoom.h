// The wheel's zoom: one step of the field of view per wheel message. Portable.
#pragma once

#include <cstdint>

#include "viewer/view_redraws.h"
#include "viewer/view_state.h"

namespace viewer {

inline constexpr std::int32_t kWheelStepDegrees = 4;

// Given a wheel message's wParam as a signed 32-bit value: negative (turned toward the
// user) widens the view by one step, anything else narrows it; the distance plays no
// part. Kept within the field of view's limits, then the full redraw, also at a limit.
// TourTick stays as it is: the wheel neither pauses nor restarts the tour.
void scroll_move(ViewState& state, ViewRedraws& redraws, std::int32_t wParam);

}  // namespace viewer
