// Another program for the activation tests: toolkit_tests.exe started again with
// kOtherProgramSwitch shows a top-level window of its own, which takes the foreground,
// and ends when that window gets WM_CLOSE (or after a bound, so that it never lingers).
#pragma once

#include <windows.h>

#include <string>

namespace adapter_test {

inline constexpr const wchar_t* kOtherProgramSwitch = L"--other-program";

// The other program's own main: shows a window titled `title` and runs until it closes.
int RunOtherProgram(const wchar_t* title);

// Starts the other program and, on destruction, closes it and waits (bounded) for its end.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Its window once visible, or nullptr when it did not show within the bound.
    HWND WaitForWindow();

private:
    std::wstring title_;
    PROCESS_INFORMATION process_ = {};
};

}  // namespace adapter_test
