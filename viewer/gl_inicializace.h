// Module GLinicializace: the viewer's pixel format, its fatal-error box and the palette
// for palette pixel formats. Win32 adapter layer.
#pragma once

#include <windows.h>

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

}  // namespace GLinicializace
