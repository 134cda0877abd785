// A child program for behaviour that ends the process, such as the reports of errors:
// toolkit_tests.exe started again with kChildSwitch and a scenario name runs that
// scenario instead of the tests, and the test watches it from outside.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace adapter_test {

inline constexpr const wchar_t* kChildSwitch = L"--child";

// The child's own main: runs the named scenario (error_report_test.cpp holds them).
int RunChildScenario(const wchar_t* name);

// What a message box shows.
struct MessageBoxFacts {
    std::wstring title;
    std::wstring text;
    bool icon = false;
    std::vector<std::wstring> buttons;
};

// Starts the child with a scenario; on destruction ends it if it still runs.
class ChildProgram {
public:
    explicit ChildProgram(const wchar_t* scenario);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // The child's first visible message box, or nullptr when none shows within the bound.
    HWND WaitForMessageBox();
    // Its exit code, or nothing when it still runs after the bound.
    std::optional<DWORD> WaitForExit();

private:
    PROCESS_INFORMATION process_ = {};
};

MessageBoxFacts DescribeMessageBox(HWND box);
// Answers the box as its OK button would.
void PressOk(HWND box);

}  // namespace adapter_test
