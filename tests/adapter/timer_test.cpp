// Timers: the Timer event comes while the timer is on, from the loading of the form; a
// WM_TIMER for a timer that is off, or for an id that is not a timer of the form, does nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/adapter/test_stage.h"

namespace adapter_test {
namespace {

constexpr UINT kIntervalMs = 10;

using TimerTest = ToolkitTest;

TEST_F(TimerTest, FiresFromTheLoadingOfTheFormWhileOn) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    toolkit::Timer& timer = MakeTimer(form, kIntervalMs, true);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };

    form.Load();  // hidden: timers run all the same

    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; })) << ticks << " ticks";
    timer.OnTimer = nullptr;
}

TEST_F(TimerTest, SwitchedOffItStopsWhileAnotherTimerGoesOn) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    toolkit::Timer& stopped = MakeTimer(form, kIntervalMs, true);
    toolkit::Timer& witness = MakeTimer(form, kIntervalMs, false);
    int stopped_ticks = 0, witness_ticks = 0;
    stopped.OnTimer = [&] { ++stopped_ticks; };
    witness.OnTimer = [&] { ++witness_ticks; };
    form.Load();
    ASSERT_TRUE(PumpUntil([&] { return stopped_ticks >= 1; }));
    EXPECT_EQ(witness_ticks, 0) << "a timer made off ran";

    stopped.SetEnabled(false);
    witness.SetEnabled(true);
    const int ticks_when_stopped = stopped_ticks;
    // Many intervals of the same length pass for the witness.
    ASSERT_TRUE(PumpUntil([&] { return witness_ticks >= 10; }));

    EXPECT_FALSE(stopped.Enabled());
    EXPECT_EQ(stopped_ticks, ticks_when_stopped);
    stopped.OnTimer = witness.OnTimer = nullptr;
}

TEST_F(TimerTest, OnlyWmTimerOfAnOwnTimerThatIsOnRaisesTheEvent) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    RecordingForm& other_form = MakeForm("B", FormAt(340, 20, 300, 200));
    toolkit::Timer& timer = MakeTimer(form, kIntervalMs, true);
    toolkit::Timer& other_timer = MakeTimer(other_form, kIntervalMs, true);
    int ticks = 0, other_ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    other_timer.OnTimer = [&] { ++other_ticks; };
    form.Load();
    other_form.Load();

    // Take one real WM_TIMER of each form off the queue, to send them again by hand.
    MSG own = {}, foreign = {};
    ASSERT_TRUE(PumpUntil([&] { return PeekMessageW(&own, form.hWnd(), WM_TIMER, WM_TIMER, PM_REMOVE) != 0; }));
    ASSERT_TRUE(PumpUntil(
        [&] { return PeekMessageW(&foreign, other_form.hWnd(), WM_TIMER, WM_TIMER, PM_REMOVE) != 0; }));
    timer.SetEnabled(true);  // already on: no change
    other_timer.SetEnabled(false);
    // NOTE: on a loaded machine more real ticks of either timer may have been dispatched
    // while pumping; only what the deliveries below add counts.
    const int other_ticks_before = other_ticks;
    const auto deliver = [&](WPARAM id) {
        const int before = ticks;
        SendMessageW(form.hWnd(), WM_TIMER, id, 0);
        return ticks - before;
    };

    EXPECT_EQ(deliver(own.wParam), 1) << "its own timer, on";
    EXPECT_EQ(deliver(foreign.wParam), 0) << "the id of another form's timer";
    EXPECT_EQ(deliver(0), 0) << "id 0";
    EXPECT_EQ(deliver(own.wParam + 1), 0) << "an id next to its own";
    timer.SetEnabled(false);
    EXPECT_EQ(deliver(own.wParam), 0) << "a late tick of a timer switched off";
    const int ticks_before_late = ticks;
    DispatchMessageW(&own);
    EXPECT_EQ(ticks, ticks_before_late) << "the late tick dispatched as the queue would";
    EXPECT_EQ(other_ticks, other_ticks_before);
    timer.OnTimer = other_timer.OnTimer = nullptr;
}

}  // namespace
}  // namespace adapter_test
