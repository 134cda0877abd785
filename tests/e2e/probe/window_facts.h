// What the probe can tell about a window of any process: the facts the tests check
// (caption, class, styles, place, owner, parent, visibility, owning process).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/probe/json_line.h"

namespace probe {

std::wstring WindowText(HWND hwnd);
std::wstring ClassName(HWND hwnd);
DWORD ProcessOf(HWND hwnd);

// All facts of one window as a JSON line.
JsonLine DescribeWindow(HWND hwnd);

// Top-level windows, hidden ones too, in the system's z order (topmost first).
std::vector<HWND> TopLevelWindows();

// Every descendant of a window, each before its own children.
std::vector<HWND> DescendantWindows(HWND ancestor);

}  // namespace probe
