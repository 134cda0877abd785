// The toolkit's message box tells while it is open: its modal loop goes on dispatching
// the program's timer events, and their handlers ask it whether a box waits for an answer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include "tests/adapter/child_program.h"
#include "tests/adapter/test_stage.h"
#include "toolkit/message_box.h"

namespace adapter_test {
namespace {

constexpr UINT kIntervalMs = 10;
constexpr std::size_t kTicksInTheBox = 5;

BOOL CALLBACK FindDialog(HWND window, LPARAM found_address) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wcscmp(name, L"#32770") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found_address) = window;
    return FALSE;
}

// The box that this thread has open, shown yet or not.
HWND OpenBoxOfThisThread() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

using MessageBoxTest = ToolkitTest;

TEST_F(MessageBoxTest, OpenForTheTimerEventsThatItsModalLoopDispatchesAndOnlyThen) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    toolkit::Timer& timer = MakeTimer(form, kIntervalMs, true);
    std::vector<bool> open_at_tick;
    timer.OnTimer = [&] { open_at_tick.push_back(toolkit::MessageBoxOpen()); };
    form.Load();
    ASSERT_TRUE(PumpUntil([&] { return !open_at_tick.empty(); }));
    EXPECT_EQ(open_at_tick, std::vector<bool>(open_at_tick.size(), false)) << "no box open yet";

    const std::size_t ticks_before = open_at_tick.size();
    timer.OnTimer = [&] {
        open_at_tick.push_back(toolkit::MessageBoxOpen());
        if (open_at_tick.size() - ticks_before < kTicksInTheBox) return;
        if (const HWND box = OpenBoxOfThisThread()) PressOk(box);
    };
    EXPECT_EQ(toolkit::MsgBox(L"A box that the timer answers"), IDOK);
    const std::vector<bool> in_the_box(open_at_tick.begin() + ticks_before, open_at_tick.end());
    EXPECT_GE(in_the_box.size(), kTicksInTheBox);
    EXPECT_EQ(in_the_box, std::vector<bool>(in_the_box.size(), true));
    EXPECT_FALSE(toolkit::MessageBoxOpen()) << "after the answer";
    timer.OnTimer = nullptr;
}

}  // namespace
}  // namespace adapter_test
