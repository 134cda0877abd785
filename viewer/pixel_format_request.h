// The pixel format that the viewer asks for on its drawing surface, as the 40 bytes of
// the platform's pixel-format descriptor. Portable, so that the bytes can be checked
// without a Windows build; the Win32 side copies them into PIXELFORMATDESCRIPTOR.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace viewer {

inline constexpr std::size_t kPixelFormatDescriptorSize = 40;

inline constexpr std::uint32_t kPfdDoubleBuffer = 0x1;
inline constexpr std::uint32_t kPfdSupportOpenGL = 0x20;
inline constexpr std::uint32_t kPfdNeedPalette = 0x80;

// Double-buffered RGBA for OpenGL, 24 colour bits, 24 depth bits, main plane; every
// other field 0.
std::array<std::uint8_t, kPixelFormatDescriptorSize> PixelFormatRequestBytes();

}  // namespace viewer
