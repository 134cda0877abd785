#include "tests/e2e/probe/probe_commands.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <vector>

#include "tests/e2e/probe/json_line.h"
#include "tests/e2e/probe/window_facts.h"

namespace probe {
namespace {

constexpr DWORD kPollMilliseconds = 20;

std::optional<std::wstring> Text(const Arguments& args, const wchar_t* key) {
    const auto found = args.find(key);
    if (found == args.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> Number(const Arguments& args, const wchar_t* key) {
    const auto text = Text(args, key);
    if (!text || text->empty()) return std::nullopt;
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text->c_str(), &end, 10);
    if (*end != L'\0') return std::nullopt;
    return value;
}

std::optional<HWND> Handle(const Arguments& args, const wchar_t* key) {
    const auto number = Number(args, key);
    if (!number) return std::nullopt;
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*number));
}

int BadArguments(const char* what) {
    JsonLine().Add("error", std::string_view(what)).Print();
    return 2;
}

// Top-level windows that match every filter given: title, class, pid.
std::vector<HWND> MatchingWindows(const Arguments& args) {
    const auto title = Text(args, L"title");
    const auto class_name = Text(args, L"class");
    const auto pid = Number(args, L"pid");
    std::vector<HWND> found;
    for (const HWND hwnd : TopLevelWindows()) {
        if (title && WindowText(hwnd) != *title) continue;
        if (class_name && ClassName(hwnd) != *class_name) continue;
        if (pid && ProcessOf(hwnd) != static_cast<DWORD>(*pid)) continue;
        found.push_back(hwnd);
    }
    return found;
}

// Polls until a matching top-level window exists, at most timeout-ms (default 10 s).
std::optional<HWND> WaitForWindow(const Arguments& args) {
    const auto timeout = Number(args, L"timeout-ms").value_or(10000);
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeout);
    for (;;) {
        for (const HWND hwnd : MatchingWindows(args)) {
            if (Number(args, L"visible").value_or(0) == 0 || IsWindowVisible(hwnd)) return hwnd;
        }
        if (GetTickCount64() >= deadline) return std::nullopt;
        Sleep(kPollMilliseconds);
    }
}

int NotFound() {
    JsonLine().Add("timeout", true).Print();
    return 1;
}

int Screen(const Arguments&) {
    JsonLine()
        .Add("width", static_cast<std::int64_t>(GetSystemMetrics(SM_CXSCREEN)))
        .Add("height", static_cast<std::int64_t>(GetSystemMetrics(SM_CYSCREEN)))
        .Print();
    return 0;
}

// Each window's facts, leaving out those gone before they were read.
void PrintFacts(const std::vector<HWND>& windows) {
    for (const HWND hwnd : windows) {
        if (const auto facts = DescribeWindow(hwnd)) facts->Print();
    }
}

int Windows(const Arguments& args) {
    PrintFacts(MatchingWindows(args));
    return 0;
}

int Children(const Arguments& args) {
    const auto parent = Handle(args, L"hwnd");
    if (!parent || !IsWindow(*parent)) return BadArguments("hwnd= names no window");
    PrintFacts(DescendantWindows(*parent));
    return 0;
}

// One window of any process, top-level or child: not found when it is gone.
int Window(const Arguments& args) {
    const auto hwnd = Handle(args, L"hwnd");
    if (!hwnd) return BadArguments("window needs hwnd=");
    const auto facts = DescribeWindow(*hwnd);
    if (!facts) return NotFound();
    facts->Print();
    return 0;
}

int WaitWindow(const Arguments& args) {
    const auto hwnd = WaitForWindow(args);
    const auto facts = hwnd ? DescribeWindow(*hwnd) : std::nullopt;
    if (!facts) return NotFound();
    facts->Print();
    return 0;
}

int Cursor(const Arguments&) {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info)) return BadArguments("GetCursorInfo failed");
    JsonLine()
        .Add("showing", (info.flags & CURSOR_SHOWING) != 0)
        .Add("flags", static_cast<std::int64_t>(info.flags))
        .Add("x", static_cast<std::int64_t>(info.ptScreenPos.x))
        .Add("y", static_cast<std::int64_t>(info.ptScreenPos.y))
        .Print();
    return 0;
}

// Posted, not sent: the receiver may end its process while handling it.
int Close(const Arguments& args) {
    const auto hwnd = Handle(args, L"hwnd");
    if (!hwnd) return BadArguments("close needs hwnd=");
    JsonLine().Add("posted", PostMessageW(*hwnd, WM_CLOSE, 0, 0) != FALSE).Print();
    return 0;
}

// Sent, not posted, and bounded: prints the receiver's answer.
int Send(const Arguments& args) {
    const auto hwnd = Handle(args, L"hwnd");
    const auto message = Number(args, L"message");
    if (!hwnd || !message) return BadArguments("send needs hwnd= and message=");
    const auto timeout = Number(args, L"timeout-ms").value_or(10000);
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutW(*hwnd, static_cast<UINT>(*message), 0, 0, SMTO_NORMAL, static_cast<UINT>(timeout),
                            &result) != 0;
    JsonLine()
        .Add("answered", answered)
        .Add("result", static_cast<std::int64_t>(static_cast<LONG_PTR>(result)))
        .Print();
    return 0;
}

constexpr const wchar_t* kHostClass = L"SaranthProbeHost";
constexpr const wchar_t* kPaneClass = L"SaranthProbePane";

// Sent to the pane, answered with the number of windows destroyed while they were its
// children: a preview that hands its picture back, as asked, leaves it at 0.
constexpr UINT kPaneDestroyedChildren = WM_APP + 1;
LRESULT pane_destroyed_children = 0;

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK PaneProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PARENTNOTIFY && LOWORD(wp) == WM_DESTROY) ++pane_destroyed_children;
    if (msg == kPaneDestroyedChildren) return pane_destroyed_children;
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// A host's preview pane in a process of its own, as the system's display settings make it:
// a top-level window with one child window, the pane, of the given client size. WM_CLOSE
// to the pane destroys it (with whatever was put into it); WM_CLOSE to the window ends the
// command; the pane answers kPaneDestroyedChildren (WM_APP + 1). Shown without activation,
// so that it takes the foreground from nobody.
int HostPane(const Arguments& args) {
    const auto title = Text(args, L"title");
    const auto width = Number(args, L"width").value_or(152);
    const auto height = Number(args, L"height").value_or(112);
    if (!title || title->empty()) return BadArguments("host-pane needs title=");
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW host_class = {};
    host_class.lpfnWndProc = HostProc;
    host_class.hInstance = instance;
    host_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    host_class.lpszClassName = kHostClass;
    WNDCLASSW pane_class = host_class;
    pane_class.lpfnWndProc = PaneProc;
    pane_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    pane_class.lpszClassName = kPaneClass;
    if (!RegisterClassW(&host_class) || !RegisterClassW(&pane_class)) return BadArguments("RegisterClass failed");
    const HWND host = CreateWindowExW(0, kHostClass, title->c_str(), WS_OVERLAPPED | WS_CAPTION, 600, 40,
                                      static_cast<int>(width) + 60, static_cast<int>(height) + 80, nullptr, nullptr,
                                      instance, nullptr);
    const HWND pane = CreateWindowExW(0, kPaneClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20,
                                      static_cast<int>(width), static_cast<int>(height), host, nullptr, instance,
                                      nullptr);
    if (!host || !pane) return BadArguments("CreateWindowEx failed");
    ShowWindow(host, SW_SHOWNOACTIVATE);
    DescribeWindow(pane)->Print();  // a window of this thread: nobody else destroys it
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

// The keyboard focus and the active window of the thread that owns hwnd=, and the
// system's foreground window.
int Focus(const Arguments& args) {
    const auto hwnd = Handle(args, L"hwnd");
    if (!hwnd || !IsWindow(*hwnd)) return BadArguments("hwnd= names no window");
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(*hwnd, nullptr), &info)) {
        return BadArguments("GetGUIThreadInfo failed");
    }
    JsonLine()
        .Add("focus", HandleNumber(info.hwndFocus))
        .Add("active", HandleNumber(info.hwndActive))
        .Add("foreground", HandleNumber(GetForegroundWindow()))
        .Print();
    return 0;
}

// Shows a window of the probe's own and makes it the foreground window, as a user's switch
// to another program does, and keeps it until the window hwnd= is gone or timeout-ms
// (default 10 s) has passed. With answers=N it also stops once hwnd= has answered N
// messages sent to it one poll apart: its thread went on taking messages from its queue
// all that time, so that timers of that thread came due and were dispatched meanwhile.
// Prints whether it took the foreground, whether hwnd= went, how many of those messages
// it answered, and the active window that hwnd='s thread had at the end.
int TakeForeground(const Arguments& args) {
    const auto watched = Handle(args, L"hwnd");
    if (!watched) return BadArguments("take-foreground needs hwnd=");
    const auto timeout = Number(args, L"timeout-ms").value_or(10000);
    const auto wanted_answers = Number(args, L"answers");
    const DWORD watched_thread = GetWindowThreadProcessId(*watched, nullptr);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"SaranthProbeOtherProgram";
    RegisterClassW(&wc);
    const HWND own = CreateWindowExW(0, wc.lpszClassName, L"another program", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                     200, nullptr, nullptr, wc.hInstance, nullptr);
    if (!own) return BadArguments("CreateWindowEx failed");
    ShowWindow(own, SW_SHOW);
    SetForegroundWindow(own);
    const bool took = GetForegroundWindow() == own;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeout);
    std::int64_t answers = 0;
    while (IsWindow(*watched) && GetTickCount64() < deadline && (!wanted_answers || answers < *wanted_answers)) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(kPollMilliseconds);
        DWORD_PTR ignored = 0;
        if (wanted_answers &&
            SendMessageTimeoutW(*watched, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, kPollMilliseconds * 50,
                                &ignored) != 0) {
            ++answers;
        }
    }
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const HWND active = GetGUIThreadInfo(watched_thread, &info) ? info.hwndActive : nullptr;
    JsonLine()
        .Add("foreground", took)
        .Add("gone", !IsWindow(*watched))
        .Add("answers", answers)
        .Add("active", HandleNumber(active))
        .Print();
    DestroyWindow(own);
    return 0;
}

struct ButtonName {
    const wchar_t* name;
    int id;
};
constexpr ButtonName kButtons[] = {{L"ok", IDOK}, {L"cancel", IDCANCEL}, {L"yes", IDYES}, {L"no", IDNO}};

// Waits for a dialog-class window of the given title, prints its texts and buttons,
// and with press=ok (cancel, yes, no) answers it as that button would.
int MessageBoxCommand(const Arguments& args) {
    Arguments dialog = args;
    dialog[L"class"] = L"#32770";
    const auto box = WaitForWindow(dialog);
    if (!box) return NotFound();
    std::vector<std::wstring> texts;
    std::vector<std::wstring> buttons;
    bool icon = false;
    for (const HWND child : DescendantWindows(*box)) {
        const std::wstring class_name = ClassName(child);
        const bool is_static = _wcsicmp(class_name.c_str(), L"Static") == 0;
        if (is_static && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            icon = icon || (IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0);
        } else if (is_static && !WindowText(child).empty()) {
            texts.push_back(WindowText(child));
        } else if (_wcsicmp(class_name.c_str(), L"Button") == 0) {
            buttons.push_back(WindowText(child));
        }
    }
    const auto facts = DescribeWindow(*box);
    if (!facts) return NotFound();
    JsonLine line = *facts;
    line.Add("texts", texts).Add("buttons", buttons).Add("icon", icon);
    if (const auto press = Text(args, L"press")) {
        const ButtonName* chosen = nullptr;
        for (const auto& button : kButtons) {
            if (*press == button.name) chosen = &button;
        }
        if (!chosen) return BadArguments("press= is one of ok, cancel, yes, no");
        const HWND control = GetDlgItem(*box, chosen->id);
        line.Add("pressed", PostMessageW(*box, WM_COMMAND, MAKEWPARAM(chosen->id, BN_CLICKED),
                                         reinterpret_cast<LPARAM>(control)) != FALSE);
    }
    line.Print();
    return 0;
}

// Loads a library the plain way (the program's own folder first), as a control for tests
// that plant one there, and prints where the loaded module lies.
int LoadLibraryCommand(const Arguments& args) {
    const auto file = Text(args, L"file");
    if (!file) return BadArguments("load-library needs file=");
    const HMODULE module = LoadLibraryW(file->c_str());
    if (!module) return NotFound();
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    JsonLine().Add("path", std::wstring(path)).Print();
    return 0;
}

// Starts a program with exactly the command line line=, as the system's display settings
// may write one (a quoted name with the switch right behind it): wine would rebuild a line
// from separate arguments. Prints the program's process id, waits for its end and ends
// with its exit code.
int Start(const Arguments& args) {
    auto line = Text(args, L"line");
    if (!line || line->empty()) return BadArguments("start needs line=");
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(nullptr, line->data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return BadArguments("CreateProcess failed");
    }
    CloseHandle(started.hThread);
    JsonLine().Add("pid", static_cast<std::int64_t>(started.dwProcessId)).Print();
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return static_cast<int>(code);
}

constexpr Command kCommands[] = {
    {L"screen", "screen", Screen},
    {L"windows", "windows [title=T] [class=C] [pid=N]", Windows},
    {L"children", "children hwnd=H", Children},
    {L"window", "window hwnd=H", Window},
    {L"wait-window", "wait-window [title=T] [class=C] [pid=N] [visible=1] [timeout-ms=N]", WaitWindow},
    {L"cursor", "cursor", Cursor},
    {L"close", "close hwnd=H", Close},
    {L"focus", "focus hwnd=H", Focus},
    {L"take-foreground", "take-foreground hwnd=H [timeout-ms=N] [answers=N]", TakeForeground},
    {L"send", "send hwnd=H message=N [timeout-ms=N]", Send},
    {L"host-pane", "host-pane title=T [width=N] [height=N]  (runs until its window closes)", HostPane},
    {L"message-box", "message-box title=T [timeout-ms=N] [press=ok|cancel|yes|no]", MessageBoxCommand},
    {L"load-library", "load-library file=F", LoadLibraryCommand},
    {L"start", "start line=L  (runs until the program ends, with its exit code)", Start},
    {nullptr, nullptr, nullptr},
};

}  // namespace

const Command* Commands() { return kCommands; }

}  // namespace probe
