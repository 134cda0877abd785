// The wheel's zoom: one step of 4 degrees per wheel message, by the sign of its wParam.
#include "viewer/wheel_zoom.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/recording_view_redraws.h"
#include "tests/support/recording_viewer_host.h"
#include "viewer/tour.h"

namespace {

using Kind = testing_support::RecordingViewRedraws::Kind;

// A wheel message's wParam: the distance in the high word, buttons and keys in the low.
std::int32_t WheelParam(int distance, std::uint16_t buttons_and_keys = 0) {
    // Going through int16 and then uint16 keeps the low 16 bits of the two's complement, so -120
    // becomes 0xFF88, which then fills the high word.
    const std::uint32_t high = static_cast<std::uint16_t>(static_cast<std::int16_t>(distance));
    // The shift and OR happen unsigned; only the result is reinterpreted as the signed wParam.
    return static_cast<std::int32_t>(high << 16 | buttons_and_keys);
}

// The low-word flags for the left button and the Shift key, which the zoom must ignore.
constexpr std::uint16_t kLeftButtonAndShift = 0x0001 | 0x0004;

// Each message moves exactly one 4-degree step: a negative distance widens, a positive or zero one
// narrows, and size and flags are ignored; results clip to 60..120 (118 to 120, 62 to 60), and a
// full redraw follows even when clipped.
TEST(ScrollMove, OneStepPerMessageByTheSignWithinTheLimitsAlwaysWithAFullRedraw) {
    struct Case {
        const char* what;
        std::int32_t wParam;
        std::int32_t from, to;
    };
    const Case cases[] = {
        {"a notch toward the user", WheelParam(-120), 100, 104},
        {"a notch away from the user", WheelParam(120), 100, 96},
        {"two notches in one message, once", WheelParam(-240), 100, 104},
        {"a fraction of a notch toward the user, a whole step", WheelParam(-30), 100, 104},
        {"a fraction of a notch away from the user, a whole step", WheelParam(30), 100, 96},
        {"a distance of 0 narrows", 0, 100, 96},
        {"a button and a key held, toward", WheelParam(-120, kLeftButtonAndShift), 100, 104},
        {"a button and a key held, away", WheelParam(120, kLeftButtonAndShift), 100, 96},
        {"118 toward the user", WheelParam(-120), 118, 120},
        {"62 away from the user", WheelParam(120), 62, 60},
        {"at 120 toward the user", WheelParam(-120), 120, 120},
        {"at 60 away from the user", WheelParam(120), 60, 60},
    };
    for (const Case& c : cases) {
        viewer::ViewState state;
        state.FieldOfView = c.from;
        // A non-zero count shows that the wheel leaves the tour's position unchanged.
        state.TourTick = 123;
        testing_support::RecordingViewRedraws redraws{state};

        viewer::scroll_move(state, redraws, c.wParam);

        EXPECT_EQ(state.FieldOfView, c.to) << c.what;
        ASSERT_EQ(redraws.redraws.size(), 1u) << c.what;
        EXPECT_EQ(redraws.redraws[0].kind, Kind::Full) << c.what;
        EXPECT_EQ(redraws.redraws[0].view.FieldOfView, c.to) << c.what;
        EXPECT_EQ(state.TourTick, 123) << c.what << ": the wheel leaves the tour alone";
    }
}

TEST(ScrollMove, DuringTheZoomPhaseTheTourGoesOnFromTheValueTheWheelLeft) {
    viewer::ViewState state;
    state.FieldOfView = 100;
    testing_support::RecordingViewRedraws redraws{state};
    testing_support::RecordingViewerHost host;
    host.active_window = 1;
    viewer::ViewerHeartbeat heartbeat{state, redraws, host};
    while (state.TourTick < 260) heartbeat.Timer1_Timer();
    ASSERT_EQ(state.FieldOfView, 111);

    viewer::scroll_move(state, redraws, WheelParam(120));
    heartbeat.Timer1_Timer();

    EXPECT_EQ(state.TourTick, 261);
    EXPECT_EQ(state.FieldOfView, 108);
}

}  // namespace
