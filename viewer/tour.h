// The viewer's heartbeat, one event of Timer1: the keyboard focus, the tour's count, the
// window watch and the scripted tour. The tour moves the view by itself from a table of
// steps while nobody touches anything; keys and the mouse only set TourTick back to 0,
// the wheel leaves it alone. Portable: the window and the system are reached through
// ViewerHost, the screen through ViewRedraws.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/view_redraws.h"
#include "viewer/view_state.h"
#include "viewer/viewer_host.h"

namespace viewer {

enum class TourVariable { FieldOfView, RotationX, RotationY };

// One step: while first_tick <= TourTick <= last_tick, each tick changes the variable by
// the change (degrees) and redraws: the full redraw for the field of view, the quick
// redraw for an angle.
struct TourStep {
    std::int32_t first_tick;
    std::int32_t last_tick;
    TourVariable variable;
    double change;
};

// The ranges touch: a tick that ends one step and begins the next runs both, in this
// order. Steps 5 and 6 make the same change and are two steps all the same.
inline constexpr std::array<TourStep, 11> kTourTable{{
    {250, 275, TourVariable::FieldOfView, +0.6},  // zoom out...
    {275, 300, TourVariable::FieldOfView, -0.6},  // ...and back in
    {300, 600, TourVariable::RotationY, -0.2},
    {600, 900, TourVariable::RotationX, -0.2},
    {900, 1200, TourVariable::RotationY, +0.1},
    {1200, 1500, TourVariable::RotationY, +0.1},
    {1500, 1800, TourVariable::RotationX, -0.2},
    {1800, 2100, TourVariable::RotationX, -0.1},
    {2100, 2400, TourVariable::RotationY, +0.2},
    {2400, 2900, TourVariable::RotationX, +0.4},
    {2900, 3500, TourVariable::RotationY, +0.4},
}};

// After the steps, a count of kTourEndTick or more goes back to kTourWrapTick: the
// rotation phase repeats from the tick after it, without the zoom phase.
inline constexpr std::int32_t kTourEndTick = 3500;
inline constexpr std::int32_t kTourWrapTick = 300;

// Runs every step of the table whose range holds TourTick, in table order, then the wrap.
void ApplyTourSteps(ViewState& state, ViewRedraws& redraws);

class ViewerHeartbeat {
public:
    ViewerHeartbeat(ViewState& state, ViewRedraws& redraws, ViewerHost& host)
        : state_(state), redraws_(redraws), host_(host) {}

    // The Timer event of Timer1: focus to Picture1, TourTick + 1, the window watch, the
    // tour. Once the watch has seen an active window, a tick that finds another one (0,
    // another program, included) ends the process at once and does nothing else. While
    // one of the program's message boxes is open a tick does nothing at all.
    void Timer1_Timer();

private:
    ViewState& state_;
    ViewRedraws& redraws_;
    ViewerHost& host_;
    std::uintptr_t WatchedWindow = 0;  // the first non-zero active window a tick found
};

}  // namespace viewer
