/*
 * Reads facts about windows of any process through Win32 calls. DescribeWindow calls ReadFacts
 * over and over and compares the readings as whole JsonLine texts. It stops when two readings in a
 * row agree, when the window is gone, or after kMostReadings readings. The two enumerators share
 * one callback, which pushes each handle into the vector passed through the LPARAM.
 */
#include "tests/e2e/probe/window_facts.h"

#include <utility>

namespace probe {
namespace {

BOOL CALLBACK Collect(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    // Returning TRUE keeps the enumeration going, so every window is collected.
    return TRUE;
}

// A window that changes all the time gives the last of this many readings.
constexpr int kMostReadings = 20;

std::optional<JsonLine> ReadFacts(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    RECT client{};
    GetClientRect(hwnd, &client);
    // For a top-level window GA_PARENT yields the desktop window, which the output below writes as
    // 0.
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
    // Destroyed during the reading: the calls after its end read nothing.
    if (!IsWindow(hwnd)) return std::nullopt;
    return line;
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
    wchar_t text[1024] = L"";
    // Titles longer than 1023 characters are cut short. If the call fails, the zeroed buffer gives
    // an empty string.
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

std::optional<JsonLine> DescribeWindow(HWND hwnd) {
    std::optional<JsonLine> last = ReadFacts(hwnd);
    // Readings A, A stop after two and give A. Readings A, B, B give B after three. If the window
    // disappears at any reading, last becomes none and the loop ends with none. If no two readings
    // ever agree, the twentieth is returned.
    for (int reading = 1; last && reading < kMostReadings; ++reading) {
        std::optional<JsonLine> again = ReadFacts(hwnd);
        if (again == last) break;
        last = std::move(again);
    }
    return last;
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
