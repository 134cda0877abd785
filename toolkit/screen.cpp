/*
 * Measures the screen in twips from the screen context's dots per inch and the system's pixel
 * size. Twips are turned back into whole pixels with half-to-even rounding.
 */
#include "toolkit/screen.h"

#include <windows.h>

#include "toolkit/vb_numeric.h"

namespace toolkit {

namespace {

int ScreenDotsPerInch(int axis) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, axis);
    ReleaseDC(nullptr, screen);
    // Falls back to 96 when the device reports no positive value, so the divisions never divide by
    // zero.
    return dpi > 0 ? dpi : 96;
}

}  // namespace

float TwipsPerPixelX() { return kTwipsPerInch / static_cast<float>(ScreenDotsPerInch(LOGPIXELSX)); }
float TwipsPerPixelY() { return kTwipsPerInch / static_cast<float>(ScreenDotsPerInch(LOGPIXELSY)); }

float ScreenWidthTwips() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float ScreenHeightTwips() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

// At 96 dpi a pixel is 15 twips: 112.5 twips is 7.5 pixels, which rounds to 8, and 97.5 twips
// (6.5) rounds to 6.
int TwipsToPixelsX(float twips) { return static_cast<int>(vb::RoundHalfEven(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(float twips) { return static_cast<int>(vb::RoundHalfEven(twips / TwipsPerPixelY())); }

}  // namespace toolkit
