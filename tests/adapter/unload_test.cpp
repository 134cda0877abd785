// Unload and Terminate: Unload may be cancelled, otherwise the window goes; WM_CLOSE
// unloads; the message loop lives while a form is loaded and ends with Terminate.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/adapter/test_stage.h"
#include "toolkit/application.h"

namespace adapter_test {
namespace {

using Events = std::vector<std::string>;

// Long enough for a loop that ends normally, short enough to stop a hung test.
constexpr UINT kLoopBoundMs = 20000;

// Ends a message loop that did not end by itself, and says so.
class LoopWatchdog {
public:
    // A timer with no window fires through this thread's message loop. fired_ is reset on each
    // construction because it is shared by all watchdogs.
    LoopWatchdog() : timer_(SetTimer(nullptr, 0, kLoopBoundMs, Fire)) { fired_ = false; }
    // Killed so it cannot fire during a later test.
    ~LoopWatchdog() { KillTimer(nullptr, timer_); }
    LoopWatchdog(const LoopWatchdog&) = delete;
    LoopWatchdog& operator=(const LoopWatchdog&) = delete;
    static bool Fired() { return fired_; }

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
        fired_ = true;
        // Posting quit ends RunMessageLoop, and Fired() lets the test tell this apart from a
        // normal end.
        PostQuitMessage(0);
    }
    static inline bool fired_ = false;
    UINT_PTR timer_;
};

long Count(const Events& events, const std::string& event) { return std::count(events.begin(), events.end(), event); }

struct UnloadCase {
    const char* how;
    bool by_close_message;
    // Any nonzero value (1 or -1 below) is expected to cancel.
    int cancel;
};

class UnloadTest : public ToolkitTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadTest, UnloadDestroysTheWindowUnlessCancelled) {
    const UnloadCase& c = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200, toolkit::BorderStyle::FixedSingle));
    form.Show();
    const HWND window = form.hWnd();
    form.cancel_unload = c.cancel;

    if (c.by_close_message) {
        // SendMessageW returns after the close has been handled, so the checks below see its
        // result at once.
        SendMessageW(window, WM_CLOSE, 0, 0);
    } else {
        form.Unload();
    }

    // Show raises Load, Resize and Activate; whether or not the Unload is cancelled, no further
    // event follows it.
    EXPECT_EQ(form.Events(), (Events{"Load", "Resize", "Activate", "Unload"}));
    if (c.cancel != 0) {
        EXPECT_TRUE(form.Loaded());
        EXPECT_EQ(form.hWnd(), window);
        EXPECT_TRUE(IsWindowVisible(window));
    } else {
        EXPECT_FALSE(form.Loaded());
        EXPECT_FALSE(IsWindow(window));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, UnloadTest,
                         ::testing::Values(UnloadCase{"Unload", false, 0}, UnloadCase{"UnloadCancelled", false, 1},
                                           UnloadCase{"CloseMessage", true, 0},
                                           UnloadCase{"CloseMessageCancelled", true, -1}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(UnloadTest, AnUnloadedFormLoadsAgainWithANewWindow) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    form.Show();
    form.Unload();
    ASSERT_FALSE(form.Loaded());

    form.Show();

    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(IsWindowVisible(form.hWnd()));
    // The second Show repeats the whole Load, Resize and Activate sequence, with a window of its
    // own.
    EXPECT_EQ(form.Events(), (Events{"Load", "Resize", "Activate", "Unload", "Load", "Resize", "Activate"}));
}

using MessageLoopTest = ToolkitTest;

TEST_F(MessageLoopTest, RunsWhileAFormIsLoadedThenRaisesTerminateForEachFormThatWasLoaded) {
    RecordingForm& shown = MakeForm("Shown", FormAt(20, 20, 300, 200));
    RecordingForm& hidden = MakeForm("Hidden", FormAt(340, 20, 300, 200));
    RecordingForm& earlier = MakeForm("Earlier", FormAt(20, 240, 300, 200));
    RecordingForm& never = MakeForm("Never", FormAt(340, 240, 300, 200));
    earlier.Show();
    // Earlier was loaded once and is gone before the loop, yet it is still expected to get
    // Terminate; never is never loaded and gets nothing.
    earlier.Unload();
    // The shown form closes first; the hidden one unloads itself from its own timer once the
    // shown one is gone, so the loop has to go on after the first unload.
    toolkit::Timer& last = MakeTimer(hidden, 10, true);
    bool hidden_unloaded_in_loop = false;
    last.OnTimer = [&] {
        // Does nothing while shown is loaded, so hidden's unload happens inside the loop only
        // after the close.
        if (shown.Loaded()) return;
        hidden_unloaded_in_loop = true;
        hidden.Unload();
    };
    shown.Show();
    hidden.Load();
    // Posted rather than sent, so that the close is handled inside RunMessageLoop.
    PostMessageW(shown.hWnd(), WM_CLOSE, 0, 0);

    LoopWatchdog watchdog;
    toolkit::RunMessageLoop();

    // If the watchdog ended the loop, the checks below would mean nothing, so the test stops here.
    ASSERT_FALSE(LoopWatchdog::Fired()) << "the message loop did not end within " << kLoopBoundMs << " ms";
    EXPECT_TRUE(hidden_unloaded_in_loop);
    EXPECT_FALSE(shown.Loaded());
    EXPECT_FALSE(hidden.Loaded());
    for (RecordingForm* form : {&shown, &hidden, &earlier}) {
        SCOPED_TRACE(form->Name());
        EXPECT_EQ(Count(form->Events(), "Terminate"), 1);
        EXPECT_EQ(form->Events().back(), "Terminate");
    }
    // Cleared because the callback captures this test's locals, while the timer lives on.
    last.OnTimer = nullptr;
    EXPECT_TRUE(never.Events().empty());
    // Unload and Terminate entries of every form, in the order they came.
    const Events terminates = JournalOf({"Terminate", "Unload"});
    // Every Unload comes before the first Terminate.
    const auto first_terminate = std::find_if(terminates.begin(), terminates.end(),
                                              [](const std::string& e) { return e.ends_with(".Terminate"); });
    EXPECT_TRUE(std::none_of(first_terminate, terminates.end(),
                             [](const std::string& e) { return e.ends_with(".Unload"); }));
}

TEST_F(MessageLoopTest, ReturnsAtOnceWhenNoFormIsLoaded) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    form.Show();
    form.Unload();
    // Cleared so that only what RunMessageLoop itself raises is checked; nothing, not even
    // Terminate, is expected.
    Journal().clear();

    LoopWatchdog watchdog;
    toolkit::RunMessageLoop();

    EXPECT_FALSE(LoopWatchdog::Fired());
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace adapter_test
