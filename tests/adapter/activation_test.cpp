// Activate and Deactivate: a form is activated when it becomes the program's active form,
// and deactivated only when another form of the program becomes active.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/adapter/other_program.h"
#include "tests/adapter/test_stage.h"

namespace adapter_test {
namespace {

using Events = std::vector<std::string>;

// Only the Activate and Deactivate entries of the journal that every form writes to, in the order
// they were raised, each prefixed with its form's name, as in "A.Activate".
std::vector<std::string> Activations() { return JournalOf({"Activate", "Deactivate"}); }

// A top-level window of this program that is not a form.
class PlainWindow {
public:
    // A STATIC popup with no owner, created on this thread and placed clear of the forms, so that
    // it can take the activation from a form without being one.
    PlainWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"not a form", WS_POPUP | WS_BORDER, 700, 20, 150, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~PlainWindow() {
        if (window_) DestroyWindow(window_);
    }
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;
    HWND hWnd() const { return window_; }

private:
    HWND window_;
};

using ActivationTest = ToolkitTest;

// Showing A raises A.Activate. Showing B moves the activation, so A.Deactivate comes before
// B.Activate. SetActiveWindow back to A then gives B.Deactivate, followed by A.Activate.
TEST_F(ActivationTest, SwitchingBetweenFormsActivatesOneAndDeactivatesTheOther) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    RecordingForm& b = MakeForm("B", FormAt(340, 20, 300, 200));

    a.Show();
    b.Show();
    ASSERT_EQ(GetActiveWindow(), b.hWnd());
    SetActiveWindow(a.hWnd());
    ASSERT_EQ(GetActiveWindow(), a.hWnd());

    EXPECT_EQ(Activations(), (Events{"A.Activate", "A.Deactivate", "B.Activate", "B.Deactivate", "A.Activate"}));
    // B's own list shows that its Load and Resize from showing come before its first Activate.
    EXPECT_EQ(b.Events(), (Events{"Load", "Resize", "Activate", "Deactivate"}));
}

TEST_F(ActivationTest, ActivatingTheActiveFormAgainRaisesNothing) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    a.Show();

    SetActiveWindow(a.hWnd());
    SetForegroundWindow(a.hWnd());
    // A repeated activation message, as a window manager may send.
    SendMessageW(a.hWnd(), WM_ACTIVATE, WA_CLICKACTIVE, 0);

    // Only the first showing's Activate appears: a form that is already the active form raises
    // nothing again.
    EXPECT_EQ(Activations(), (Events{"A.Activate"}));
}

TEST_F(ActivationTest, AWindowOfTheProgramThatIsNotAFormNeitherDeactivatesNorReactivates) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    a.Show();
    PlainWindow plain;
    ASSERT_NE(plain.hWnd(), nullptr);

    // The plain window takes the activation, as the next assert checks. Yet A raises no
    // Deactivate, and taking the activation back raises no second Activate.
    ShowWindow(plain.hWnd(), SW_SHOW);
    ASSERT_EQ(GetActiveWindow(), plain.hWnd());
    SetActiveWindow(a.hWnd());
    ASSERT_EQ(GetActiveWindow(), a.hWnd());

    // A is still the program's active form throughout.
    EXPECT_EQ(Activations(), (Events{"A.Activate"}));
}

TEST_F(ActivationTest, NoActiveWindowAtAllRaisesNoDeactivate) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    a.Show();

    // Afterwards no window of the thread is active. Since no other form takes over, A is not
    // deactivated.
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);

    EXPECT_EQ(Activations(), (Events{"A.Activate"}));
}

TEST_F(ActivationTest, UnloadingTheActiveFormActivatesTheOtherWithoutDeactivatingTheUnloadedOne) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    RecordingForm& b = MakeForm("B", FormAt(340, 20, 300, 200));
    b.Show();
    a.Show();
    Journal().clear();

    // The system hands the activation to B, and A, leaving, raises no Deactivate.
    a.Unload();

    ASSERT_FALSE(a.Loaded());
    EXPECT_EQ(GetActiveWindow(), b.hWnd());
    EXPECT_EQ(Activations(), (Events{"B.Activate"}));
}

TEST_F(ActivationTest, AFocusThatActivateGivesToAControlStaysThere) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    RecordingForm& b = MakeForm("B", FormAt(340, 20, 300, 200));
    toolkit::PictureBoxSettings inside;
    inside.width = 100;
    inside.height = 100;
    toolkit::PictureBox& box = MakeBox(a, inside);
    // Runs after each recorded event of A and moves the focus into the box whenever A has just
    // activated.
    a.on_event = [&](RecordingForm& form) {
        if (form.Events().back() == "Activate") box.SetFocus();
    };

    a.Show();
    EXPECT_EQ(GetFocus(), box.hWnd()) << "after the first activation";
    b.Show();
    ASSERT_EQ(GetFocus(), b.hWnd());
    SetActiveWindow(a.hWnd());
    ASSERT_EQ(GetActiveWindow(), a.hWnd());
    // The focus set inside the Activate handler is not taken back to the form once the activation
    // ends.
    EXPECT_EQ(GetFocus(), box.hWnd()) << "after a later activation";
    // Cleared before the test ends, so that events raised while the forms are torn down do not
    // reach the captured box.
    a.on_event = nullptr;
}

TEST_F(ActivationTest, ASwitchToAnotherProgramNeitherDeactivatesNorReactivates) {
    RecordingForm& a = MakeForm("A", FormAt(20, 20, 300, 200));
    a.Show();
    {
        OtherProgram other;
        const HWND other_window = other.WaitForWindow();
        ASSERT_NE(other_window, nullptr) << "the other program showed no window";
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other_window; }))
            << "the other program did not take the foreground";
        // Once another program holds the foreground, this thread has no active window at all.
        EXPECT_TRUE(PumpUntil([] { return GetActiveWindow() == nullptr; }))
            << "A is still this program's active window";
    }
    SetForegroundWindow(a.hWnd());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == a.hWnd(); })) << "A did not come back";

    // Leaving for another program and coming back counts as neither a deactivation nor a new
    // activation.
    EXPECT_EQ(Activations(), (Events{"A.Activate"}));
}

}  // namespace
}  // namespace adapter_test
