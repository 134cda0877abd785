// The screen as the toolkit measures it: twips per pixel and the size in twips.
// Win32 adapter layer.
#pragma once

namespace toolkit {

inline constexpr float kTwipsPerInch = 1440.0f;

float TwipsPerPixelX();
float TwipsPerPixelY();
float ScreenWidthTwips();
float ScreenHeightTwips();

// Container units to pixels and back; twips use the screen's twips per pixel.
int TwipsToPixelsX(float twips);
int TwipsToPixelsY(float twips);

}  // namespace toolkit
