// The viewer's heartbeat: the focus, the tour's count, the window watch and the scripted
// tour, against the numbers the tour is known by.
#include "viewer/tour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/recording_view_redraws.h"
#include "tests/support/recording_viewer_host.h"
#include "viewer/wheel_zoom.h"

namespace {

using testing_support::EndStep;
using testing_support::ProcessEnded;
using Kind = testing_support::RecordingViewRedraws::Kind;

// Handle the recording host reports as the active window in most tests; tests that switch it to
// another value expect the next armed tick to end the process.
constexpr std::uintptr_t kViewerWindow = 0x10046;

// Fixture wiring one ViewState to the recording redraws, the recording host and the heartbeat
// under test, so tests set fields on state and read the tour's effects back from it.
class Heartbeat : public ::testing::Test {
protected:
    // Starts at field of view 100 with the viewer active, so the first tick arms the watch with
    // kViewerWindow and later ticks keep seeing that same window.
    Heartbeat() {
        state.FieldOfView = 100;
        state.SphereScale = 0.6f;
        state.EyeZ = 18;
        host.active_window = kViewerWindow;
    }

    void Tick(int times = 1) {
        // Each call is one timer tick of the heartbeat, in order.
        for (int i = 0; i < times; ++i) heartbeat.Timer1_Timer();
    }
    // Runs ticks until TourTick has counted the given tick.
    void TickThrough(std::int32_t tick) {
        while (state.TourTick < tick) Tick();
    }
    // One tick from the given count; what it redrew.
    void TickFrom(std::int32_t before) {
        // Jumps the count so the next tick is tick before + 1, and empties the log so only that
        // tick's redraws remain; angles and field of view stay as they are.
        state.TourTick = before;
        redraws.redraws.clear();
        Tick();
    }

    // Declaration order matters: redraws and heartbeat are built from state and host, so those
    // members must be constructed first.
    viewer::ViewState state;
    testing_support::RecordingViewRedraws redraws{state};
    testing_support::RecordingViewerHost host;
    viewer::ViewerHeartbeat heartbeat{state, redraws, host};
};

// Ticks 1 to 249 neither redraw nor change the view; tick 250 adds one degree, from 100 to 101,
// with one full redraw.
TEST_F(Heartbeat, TheRestHoldsTheViewFor249TicksThenTick250WidensItWithAFullRedraw) {
    TickThrough(249);
    EXPECT_TRUE(redraws.redraws.empty());
    EXPECT_EQ(state.FieldOfView, 100);
    EXPECT_EQ(host.focus_requests, 249) << "every tick gives Picture1 the focus";

    Tick();
    EXPECT_EQ(state.TourTick, 250);
    EXPECT_EQ(state.FieldOfView, 101);
    ASSERT_EQ(redraws.redraws.size(), 1u);
    EXPECT_EQ(redraws.redraws[0].kind, Kind::Full);
    EXPECT_EQ(redraws.redraws[0].view.FieldOfView, 101);
}

TEST_F(Heartbeat, ZoomPhaseFrom100) {
    // The climb adds one degree per tick from tick 250, so 100 reaches the cap of 120 at tick 269
    // (100 + 20).
    TickThrough(269);
    EXPECT_EQ(state.FieldOfView, 120);
    for (std::int32_t tick = 270; tick <= 274; ++tick) {
        TickFrom(tick - 1);
        ASSERT_EQ(redraws.redraws.size(), 1u) << "tick " << tick;
        EXPECT_EQ(redraws.redraws[0].kind, Kind::Full);
        EXPECT_EQ(redraws.redraws[0].view.FieldOfView, 120) << "held at the limit, redrawn all the same";
    }

    // Tick 275 both finishes the climb (still 120) and starts the descent (119), hence two full
    // redraws.
    TickFrom(274);
    ASSERT_EQ(redraws.redraws.size(), 2u) << "tick 275 ends one step and begins the next";
    EXPECT_EQ(redraws.redraws[0].kind, Kind::Full);
    EXPECT_EQ(redraws.redraws[0].view.FieldOfView, 120);
    EXPECT_EQ(redraws.redraws[1].kind, Kind::Full);
    EXPECT_EQ(redraws.redraws[1].view.FieldOfView, 119);

    // Descending one degree per tick from 119 at tick 275 leaves 95 after tick 299, with no
    // rotation yet.
    TickThrough(299);
    EXPECT_EQ(state.FieldOfView, 95);
    EXPECT_EQ(state.RotationY, 0.0f);

    // Tick 300 takes the last zoom step to 94 with a full redraw, then the first rotation step of
    // -0.2 about Y with a quick redraw, in that order.
    TickFrom(299);
    ASSERT_EQ(redraws.redraws.size(), 2u);
    EXPECT_EQ(redraws.redraws[0].kind, Kind::Full);
    EXPECT_EQ(redraws.redraws[0].view.FieldOfView, 94);
    EXPECT_EQ(redraws.redraws[0].view.RotationY, 0.0f) << "the zoom step comes first";
    EXPECT_EQ(redraws.redraws[1].kind, Kind::Quick);
    EXPECT_EQ(redraws.redraws[1].view.RotationY, -0.2f);
    EXPECT_EQ(state.RotationX, 0.0f);
}

TEST_F(Heartbeat, TheZoomPhaseEndsAtItsStartOrAt94WhicheverIsLess) {
    struct Case {
        std::int32_t start, at_274, end;
    };
    // Each case gives the start, the value after tick 274 and the final value after tick 300; for
    // example 80 climbs 25 ticks (250 to 274) to 105 and descends back to 80, while 100 is capped
    // at 120 and descends to 94.
    for (const Case c : {Case{60, 85, 60}, Case{80, 105, 80}, Case{94, 119, 94}, Case{95, 120, 94},
                         Case{100, 120, 94}, Case{120, 120, 94}}) {
        // Resets the shared state, count included, so the same heartbeat runs the tour again from
        // its rest phase.
        state = {};
        state.FieldOfView = c.start;
        TickThrough(274);
        EXPECT_EQ(state.FieldOfView, c.at_274) << "start " << c.start;
        // Tick 299 leaves the value one above its end; tick 300 takes the last step.
        TickThrough(299);
        EXPECT_EQ(state.FieldOfView, c.end + 1) << "start " << c.start;
        Tick();
        EXPECT_EQ(state.FieldOfView, c.end) << "start " << c.start;
    }
}

TEST_F(Heartbeat, TheWheelCanBringTheZoomOutStepToItsLowerLimit) {
    // The descent from 119 at tick 275 reaches 104 at tick 290; eleven notches of 4 degrees take
    // it down by 44, exactly to the floor of 60.
    TickThrough(290);
    ASSERT_EQ(state.FieldOfView, 104);
    for (int notch = 0; notch < 11; ++notch) viewer::scroll_move(state, redraws, +120);  // away from the user
    ASSERT_EQ(state.FieldOfView, 60);

    // Tick 291 would descend to 59; the floor holds 60 yet the full redraw still happens.
    TickFrom(290);
    ASSERT_EQ(redraws.redraws.size(), 1u);
    EXPECT_EQ(redraws.redraws[0].kind, Kind::Full) << "redrawn also when the limit holds the value";
    EXPECT_EQ(state.FieldOfView, 60) << "held at 60, not 59";
}

// Ticks 600, 900 and so on each close one rotation step and open the next, so they make two quick
// redraws and no full one, while an inner tick such as 401 makes one.
TEST_F(Heartbeat, ABoundaryOfTheRotationPhaseRunsBothStepsEachWithItsQuickRedraw) {
    TickFrom(400);
    EXPECT_EQ(redraws.Count(Kind::Quick), 1) << "an inner tick runs one step";
    for (std::int32_t boundary : {600, 900, 1200, 1500, 1800, 2100, 2400, 2900}) {
        TickFrom(boundary - 1);
        EXPECT_EQ(redraws.Count(Kind::Quick), 2) << "tick " << boundary;
        EXPECT_EQ(redraws.Count(Kind::Full), 0) << "tick " << boundary;
    }

    // Zeroing the angles isolates tick 1200: each of its two steps adds 0.1 about Y, and the first
    // redraw captured the view between them.
    state.RotationX = state.RotationY = 0;
    TickFrom(1199);
    EXPECT_FLOAT_EQ(state.RotationY, 0.2f) << "steps 5 and 6 both run on tick 1200";
    EXPECT_FLOAT_EQ(redraws.redraws[0].view.RotationY, 0.1f);
    EXPECT_EQ(state.RotationX, 0.0f);
}

TEST_F(Heartbeat, Tick3500WrapsAndTheNextTickCounts301AndRunsStep3Alone) {
    state.RotationY = 10;
    // One tick after 3499 leaves the count at 300 with Y up by 0.4 and a single quick redraw; the
    // next tick, 301, turns Y by -0.2 and leaves the field of view alone.
    TickFrom(3499);
    EXPECT_EQ(state.TourTick, 300);
    EXPECT_FLOAT_EQ(state.RotationY, 10.4f);
    EXPECT_EQ(redraws.Count(Kind::Quick), 1);

    const std::int32_t field_of_view = state.FieldOfView;
    redraws.redraws.clear();
    Tick();
    EXPECT_EQ(state.TourTick, 301);
    EXPECT_FLOAT_EQ(state.RotationY, 10.2f);
    ASSERT_EQ(redraws.redraws.size(), 1u);
    EXPECT_EQ(redraws.redraws[0].kind, Kind::Quick);
    EXPECT_EQ(state.FieldOfView, field_of_view) << "no zoom phase after the wrap";
}

TEST_F(Heartbeat, TheFirstPassAndEachLaterCycleTurnTheViewByTheTablesSums) {
    // Single-precision storage puts the angles off the sums in the last digits; a tick
    // too many or too few would put them off by 0.1 or more.
    constexpr float kRounding = 0.02f;
    // Full redraws: ticks 250 to 300 give 51, and tick 275 adds one, 52. Quick redraws: ticks 300
    // to 3500 give 3201, plus one extra at each of 8 boundaries, 3209.
    Tick(3500);
    EXPECT_EQ(state.TourTick, 300);
    EXPECT_NEAR(state.RotationY, 300.6f, kRounding);
    EXPECT_NEAR(state.RotationX, 49.9f, kRounding);
    EXPECT_EQ(redraws.Count(Kind::Full), 52);
    EXPECT_EQ(redraws.Count(Kind::Quick), 3209);

    for (int cycle = 1; cycle <= 2; ++cycle) {
        const float y = state.RotationY, x = state.RotationX;
        redraws.redraws.clear();
        // A later cycle runs ticks 301 to 3500: 3200 plus 8 boundary extras gives 3208 quick
        // redraws, and skipping tick 300's -0.2 about Y makes the turn 300.8 against the first
        // pass's 300.6.
        Tick(3200);
        EXPECT_EQ(state.TourTick, 300) << "cycle " << cycle;
        EXPECT_NEAR(state.RotationY - y, 300.8f, kRounding) << "cycle " << cycle;
        EXPECT_NEAR(state.RotationX - x, 49.9f, kRounding) << "cycle " << cycle;
        EXPECT_EQ(redraws.Count(Kind::Full), 0);
        EXPECT_EQ(redraws.Count(Kind::Quick), 3208);
    }
    EXPECT_GT(state.RotationY, 900.0f) << "angles are never brought back into one turn";
}

TEST_F(Heartbeat, AResetTo0HoldsTheViewFor249TicksThenZoomsFromWhereItIs) {
    // Setting the count back to 0 mid-tour restarts the rest phase: 249 silent ticks, then tick
    // 250 zooms from the current 70, not from 100.
    TickThrough(1000);
    state.FieldOfView = 70;
    const viewer::ViewState held = state;
    state.TourTick = 0;  // as a key or the mouse does
    redraws.redraws.clear();

    Tick(249);
    EXPECT_TRUE(redraws.redraws.empty());
    EXPECT_EQ(state.RotationX, held.RotationX);
    EXPECT_EQ(state.RotationY, held.RotationY);
    EXPECT_EQ(state.FieldOfView, 70);

    Tick();
    EXPECT_EQ(state.FieldOfView, 71);
    EXPECT_EQ(redraws.Count(Kind::Full), 1);
}

TEST_F(Heartbeat, TheFirstTickArmsTheWatchWithTheActiveWindowAndComparesNothing) {
    // While the host reports no window (0), ticks keep counting without arming; the first tick
    // that sees a window arms with it, and each tick queries once, so 100 + 1 queries.
    host.active_window = 0;
    Tick(100);  // no active window yet: nothing is armed, nothing ends
    host.active_window = kViewerWindow;
    Tick();     // arms
    EXPECT_EQ(host.active_window_queries, 101);
    Tick(50);
    EXPECT_EQ(host.immediate_ends, 0);
    EXPECT_EQ(state.TourTick, 151);
}

TEST_F(Heartbeat, OnceArmedAnotherActiveWindowEndsTheProcessAtOnceWithNothingElseDone) {
    for (std::uintptr_t other : {std::uintptr_t{0}, std::uintptr_t{0x20050}}) {
        state = {};
        state.FieldOfView = 100;
        // A new heartbeat each round arms its own watch on its first tick with kViewerWindow.
        viewer::ViewerHeartbeat fresh{state, redraws, host};
        host.active_window = kViewerWindow;
        for (int i = 0; i < 249; ++i) fresh.Timer1_Timer();
        const int focus_before = host.focus_requests;
        redraws.redraws.clear();

        host.active_window = other;
        // Tick 250 counts itself and requests the focus, then finds a different active window and
        // throws before its zoom or any redraw; the host records only EndProcess.
        EXPECT_THROW(fresh.Timer1_Timer(), ProcessEnded) << "active window " << other;
        EXPECT_EQ(state.TourTick, 250) << "the tick counted itself";
        EXPECT_EQ(host.focus_requests, focus_before + 1) << "the focus came first";
        EXPECT_EQ(state.FieldOfView, 100) << "tick 250's zoom did not run";
        EXPECT_TRUE(redraws.redraws.empty());
        EXPECT_EQ(host.end_steps, std::vector<EndStep>{EndStep::EndProcess})
            << "not the orderly stop: no unhooking, no cursor";
        host.end_steps.clear();
    }
    EXPECT_EQ(host.immediate_ends, 2);
}

// While the host reports a message box open, a tick changes nothing: no count, focus, query,
// redraw or end, whether or not the watch was armed and whichever window is active.
TEST_F(Heartbeat, WhileAMessageBoxIsOpenATickDoesNothingAtAllAndTheWatchKeepsItsWindow) {
    constexpr std::uintptr_t kBox = 0x30072;
    const struct {
        const char* what;
        bool armed;                    // the watch has seen the viewer before the box opened
        std::uintptr_t active_in_box;  // what GetActiveWindow answers while the box is open
    } cases[] = {
        {"the box opens before the watch is armed", false, kBox},
        {"the box active", true, kBox},
        {"another program active over the box", true, 0},
    };
    for (const auto& c : cases) {
        state = {};
        state.FieldOfView = 100;
        // Clears the counters and end steps left by the earlier case.
        host = {};
        redraws.redraws.clear();
        viewer::ViewerHeartbeat fresh{state, redraws, host};
        host.active_window = kViewerWindow;
        // One tick arms the watch with the viewer before the box opens; the unarmed case skips it.
        if (c.armed) fresh.Timer1_Timer();
        state.TourTick = 249;  // the next tick that runs would start the zoom with a full redraw
        const int focus_before = host.focus_requests;
        const int queries_before = host.active_window_queries;

        host.message_box_open = true;
        host.active_window = c.active_in_box;
        for (int i = 0; i < 500; ++i) ASSERT_NO_THROW(fresh.Timer1_Timer()) << c.what << ", tick " << i;
        EXPECT_TRUE(host.end_steps.empty()) << c.what;
        EXPECT_EQ(state.TourTick, 249) << c.what;
        EXPECT_TRUE(redraws.redraws.empty()) << c.what;
        EXPECT_EQ(state.FieldOfView, 100) << c.what;
        EXPECT_EQ(host.focus_requests, focus_before) << c.what;
        EXPECT_EQ(host.active_window_queries, queries_before) << c.what << ": the watch looked";

        // Answered, the box is gone and the viewer active again: the tick is the one that waited,
        // and the watch holds the viewer, never the box.
        host.message_box_open = false;
        host.active_window = kViewerWindow;
        // These are ticks 250 and 251, giving 101 and then 102; in the unarmed case the first of
        // them arms the watch with the viewer.
        fresh.Timer1_Timer();
        fresh.Timer1_Timer();
        EXPECT_EQ(state.TourTick, 251) << c.what;
        EXPECT_EQ(state.FieldOfView, 102) << c.what;
        host.active_window = kBox;
        EXPECT_THROW(fresh.Timer1_Timer(), ProcessEnded) << c.what;
    }
}

}  // namespace
