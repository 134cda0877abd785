// What the probe can tell about a window of any process: the facts the tests check
// (caption, class, styles, place, owner, parent, visibility, owning process).
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/probe/json_line.h"

namespace probe {

std::wstring WindowText(HWND hwnd);
std::wstring ClassName(HWND hwnd);
DWORD ProcessOf(HWND hwnd);

// All facts of one window as a JSON line, from one consistent reading: its own process may
// place, show or destroy it between the calls that read them, so the facts are read again
// until two readings in a row agree. None when the window is gone.
std::optional<JsonLine> DescribeWindow(HWND hwnd);

// Top-level windows, hidden ones too, in the system's z order (topmost first).
std::vector<HWND> TopLevelWindows();

// Every descendant of a window, each before its own children.
std::vector<HWND> DescendantWindows(HWND ancestor);

}  // namespace probe
