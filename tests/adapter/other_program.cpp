/*
 * Runs a second copy of the test executable as a separate process that shows one top-level window
 * and ends when that window goes. An OtherProgram object starts the copy with kOtherProgramSwitch
 * and a title built from this process's id, finds the child's window by class name and that title,
 * and on destruction posts WM_CLOSE and waits, terminating the child after a bound.
 * RunOtherProgram is the child's side: its one-shot timer destroys the window after a minute
 * whatever the parent does.
 */
#include "tests/adapter/other_program.h"

#include "tests/adapter/test_stage.h"

namespace adapter_test {

namespace {

constexpr const wchar_t* kClassName = L"SaranthAdapterOtherProgram";
constexpr UINT kLifetimeBoundMs = 60000;
constexpr DWORD kStartBoundMs = 20000;
constexpr DWORD kEndBoundMs = 20000;

// Either path ends in WM_DESTROY: the lifetime timer destroys the window, and WM_CLOSE reaches
// DefWindowProc, which destroys it. The quit message posted there then ends the loop in
// RunOtherProgram.
LRESULT CALLBACK OtherProgramWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER:  // the lifetime bound
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int RunOtherProgram(const wchar_t* title) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = OtherProgramWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
    const HWND window = CreateWindowExW(0, kClassName, title, WS_OVERLAPPEDWINDOW, 700, 500, 200, 150, nullptr,
                                        nullptr, wc.hInstance, nullptr);
    if (!window) return 1;
    SetTimer(window, 1, kLifetimeBoundMs, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// The title carries this process's id, so two test processes running at once each find only their
// own child's window.
OtherProgram::OtherProgram() : title_(L"other program " + std::to_wstring(GetCurrentProcessId())) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(path) + L"\" " + kOtherProgramSwitch + L" \"" + title_ + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // On failure process_ is zeroed. The null hProcess then tells the destructor and WaitForWindow
    // that there is nothing to close or wait for.
    if (!CreateProcessW(path, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
        process_ = {};
    }
}

OtherProgram::~OtherProgram() {
    if (!process_.hProcess) return;
    if (const HWND window = FindWindowW(kClassName, title_.c_str())) PostMessageW(window, WM_CLOSE, 0, 0);
    // If the child ignores WM_CLOSE, or its window was never found, the wait runs out and the
    // process is terminated, so the child cannot outlive the test by more than the bound.
    if (WaitForSingleObject(process_.hProcess, kEndBoundMs) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND OtherProgram::WaitForWindow() {
    if (!process_.hProcess) return nullptr;
    HWND window = nullptr;
    PumpUntil([&] {
        window = FindWindowW(kClassName, title_.c_str());
        return window && IsWindowVisible(window);
    }, kStartBoundMs);
    return window && IsWindowVisible(window) ? window : nullptr;
}

}  // namespace adapter_test
