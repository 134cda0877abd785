// Errors that end the process, each in a child program watched from outside: one let out
// of a window procedure gets the report of an unhandled error at the toolkit's boundary,
// and one in the viewer's OpenGL set-up gets the start-up error box.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>

#include "tests/adapter/child_program.h"
#include "tests/adapter/test_stage.h"
#include "toolkit/vb_numeric.h"
#include "viewer/gl_inicializace.h"
#include "viewer/startup_error_box.h"

namespace adapter_test {

namespace {

constexpr const wchar_t* kThrowInWindowProcedure = L"throw-in-window-procedure";
constexpr const wchar_t* kFailAfterPixelFormat = L"fail-after-pixel-format";

// A key handler whose checked narrowing overflows, as a sent WM_KEYDOWN runs it. Nothing
// between the window procedure and this function catches.
int ThrowInWindowProcedure() {
    static toolkit::Form& form = *new RecordingForm("Child", FormAt(20, 20, 300, 200));
    static toolkit::PictureBox& box = *new toolkit::PictureBox(form, toolkit::PictureBoxSettings{0, 0, 200, 100});
    box.OnKeyDown = [](int key, int) { vb::ToInt16(key * 1000); };
    form.Show();
    SendMessageW(box.hWnd(), WM_KEYDOWN, 'A', 1);
    return 0;
}

// The set-up's pixel format is set on a real window, then a later step fails.
int FailAfterPixelFormat() {
    static toolkit::Form& form = *new RecordingForm("Child", FormAt(20, 20, 300, 200));
    static toolkit::PictureBox& box = *new toolkit::PictureBox(form, toolkit::PictureBoxSettings{0, 0, 200, 100});
    form.Show();
    viewer::RunSetupOrShowStartupError([] {
        GLinicializace::SetupPixelFormat(box.hDC());
        throw std::runtime_error("a step after the pixel format failed");
    });
    return 0;
}

struct ReportCase {
    const char* what;
    const wchar_t* scenario;
    MessageBoxFacts box;
    DWORD exit_code;
};

class ErrorReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportTest, BoxShowsAndTheProcessEndsWithItsCodeWhenItIsClosed) {
    const ReportCase& c = GetParam();
    ChildProgram child(c.scenario);
    const HWND box = child.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box; the child ended with " << child.WaitForExit().value_or(~0u);
    const MessageBoxFacts seen = DescribeMessageBox(box);
    EXPECT_EQ(seen.title, c.box.title);
    EXPECT_EQ(seen.text, c.box.text);
    EXPECT_EQ(seen.icon, c.box.icon);
    EXPECT_EQ(seen.buttons, c.box.buttons);
    PressOk(box);
    EXPECT_EQ(child.WaitForExit(), std::optional<DWORD>(c.exit_code));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ErrorReportTest,
    ::testing::Values(
        ReportCase{"OverflowInAWindowProcedure", kThrowInWindowProcedure,
                   {L"Saranth", L"Run-time error '6':\n\nOverflow", true, {L"OK"}}, 6},
        ReportCase{"StartupErrorAfterThePixelFormat", kFailAfterPixelFormat,
                   {L"Saranth", L"Hata Olu\u015Ftu - 0 850 555 72 68 Telefona bildire bildirebilirsiniz?", false,
                    {L"OK"}},
                   1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

int RunChildScenario(const wchar_t* name) {
    if (std::wcscmp(name, kThrowInWindowProcedure) == 0) return ThrowInWindowProcedure();
    if (std::wcscmp(name, kFailAfterPixelFormat) == 0) return FailAfterPixelFormat();
    return 2;
}

}  // namespace adapter_test
