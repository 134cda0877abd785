// Module GLinicializace: the viewer's pixel format, its fatal-error box, the palette for
// palette pixel formats, and the wheel hook on the drawing surface. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace GLinicializace {

// Chooses and sets the pixel format of the device context; ends the process through
// FatalError when none can be chosen.
void SetupPixelFormat(HDC dc);

// "Fatal Error: " + message under "Fatal Error In " + the application title, then the end.
[[noreturn]] void FatalError(const std::wstring& message);

// Selects and realises a grey palette when the device context's pixel format needs
// one. Throws std::length_error for a palette format of more than 8 colour bits.
void SetupPalette(HDC dc);

// What WheelProc does with each wheel message's wParam, taken as a signed 32-bit value.
using WheelZoom = std::function<void(std::int32_t wParam)>;

// The procedure that HookWheel replaced; UnhookWheel puts it back.
extern WNDPROC PrevWheelProc;

// Puts WheelProc in front of the window's own procedure, which it keeps in PrevWheelProc.
// NOTE: pointer-sized and wide like the toolkit's own windows, so that a 64-bit address
// is kept whole and no message is converted between character sets on the way.
void HookWheel(HWND window, WheelZoom zoom);
// Gives the window back the procedure kept in PrevWheelProc; nothing when none was kept.
void UnhookWheel(HWND window);
// A wheel message zooms first; then every message, the wheel's too, goes on unchanged to
// PrevWheelProc, whose result is returned. A failure of the zoom is dropped, and one of
// the procedure behind returns 0.
LRESULT CALLBACK WheelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace GLinicializace
