/*
 * Runs this test program again as a child, with kChildSwitch and a scenario name, so that
 * behaviour which ends the process happens outside the test, and then watches the child from
 * outside. The child's message box is found by enumerating the top-level windows of its process id
 * while messages are pumped. DescribeMessageBox reads that box back control by control, and
 * PressOk answers it by posting the OK command. Every wait is bounded by kBoundMs, and the
 * destructor kills a child that still runs.
 */
#include "tests/adapter/child_program.h"

#include "tests/adapter/test_stage.h"

namespace adapter_test {

namespace {

// Twenty seconds, for each wait on the child and for the wait after killing it.
constexpr DWORD kBoundMs = 20000;

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct BoxSearch {
    DWORD process_id;
    HWND found;
};

BOOL CALLBACK FindVisibleBox(HWND window, LPARAM search_address) {
    auto* search = reinterpret_cast<BoxSearch*>(search_address);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Message boxes use the system dialog class "#32770". Returning FALSE stops the enumeration at
    // the first match.
    if (owner != search->process_id || !IsWindowVisible(window) || ClassOf(window) != L"#32770") return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

ChildProgram::ChildProgram(const wchar_t* scenario) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(path) + L"\" " + kChildSwitch + L" " + scenario;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessW(path, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
        // A failed start leaves a zero handle, so every method then returns nullptr or nothing, or
        // does nothing.
        process_ = {};
    }
}

ChildProgram::~ChildProgram() {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kBoundMs);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ChildProgram::WaitForMessageBox() {
    if (!process_.hProcess) return nullptr;
    BoxSearch search = {process_.dwProcessId, nullptr};
    PumpUntil([&] {
        EnumWindows(FindVisibleBox, reinterpret_cast<LPARAM>(&search));
        // The wait also stops once the child has exited, so a child that ends without a box is
        // seen at once, not after the bound.
        return search.found != nullptr || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    }, kBoundMs);
    return search.found;
}

std::optional<DWORD> ChildProgram::WaitForExit() {
    if (!process_.hProcess || WaitForSingleObject(process_.hProcess, kBoundMs) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

MessageBoxFacts DescribeMessageBox(HWND box) {
    MessageBoxFacts facts;
    facts.title = TextOf(box);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring class_name = ClassOf(child);
        if (_wcsicmp(class_name.c_str(), L"Button") == 0) {
            if (IsWindowVisible(child)) facts.buttons.push_back(TextOf(child));
        } else if (_wcsicmp(class_name.c_str(), L"Static") == 0) {
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                // The flags are or-ed, so one visible icon with an image counts even if another
                // icon static is empty.
                facts.icon = facts.icon || (IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0);
            } else if (!TextOf(child).empty()) {
                facts.text = TextOf(child);
            }
        }
    }
    return facts;
}

void PressOk(HWND box) {
    // Posted, not sent, so that the test does not wait on the child's dialog. The lParam carries
    // the OK control, as a real click does.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

}  // namespace adapter_test
