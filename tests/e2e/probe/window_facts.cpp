#include "tests/e2e/probe/window_facts.h"

namespace probe {
namespace {

BOOL CALLBACK Collect(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
    wchar_t text[1024] = L"";
    GetWindowTextW(hwnd, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring ClassName(HWND hwnd) {
    wchar_t name[256] = L"";
    GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
    return name;
}

DWORD ProcessOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

JsonLine DescribeWindow(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    RECT client{};
    GetClientRect(hwnd, &client);
    const HWND parent = GetAncestor(hwnd, GA_PARENT);
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exstyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    JsonLine line;
    line.Add("hwnd", HandleNumber(hwnd))
        .Add("title", WindowText(hwnd))
        .Add("class", ClassName(hwnd))
        .Add("style", static_cast<std::int64_t>(style))
        .Add("exstyle", static_cast<std::int64_t>(exstyle))
        .Add("rect", rect)
        .Add("client", client)
        .Add("owner", HandleNumber(GetWindow(hwnd, GW_OWNER)))
        .Add("parent", HandleNumber(parent == GetDesktopWindow() ? nullptr : parent))
        .Add("visible", IsWindowVisible(hwnd) != FALSE)
        .Add("pid", static_cast<std::int64_t>(ProcessOf(hwnd)));
    return line;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> DescendantWindows(HWND ancestor) {
    std::vector<HWND> windows;
    EnumChildWindows(ancestor, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace probe
