#include "viewer/pixel_format_request.h"

namespace viewer {

std::array<std::uint8_t, kPixelFormatDescriptorSize> PixelFormatRequestBytes() {
    std::array<std::uint8_t, kPixelFormatDescriptorSize> d{};
    // Offsets of the descriptor's fields: nSize 0 (16 bits), nVersion 2 (16 bits),
    // dwFlags 4 (32 bits), iPixelType 8, cColorBits 9, cDepthBits 23, iLayerType 26.
    d[0] = static_cast<std::uint8_t>(kPixelFormatDescriptorSize);
    d[2] = 1;
    const std::uint32_t flags = kPfdDoubleBuffer | kPfdSupportOpenGL;
    for (int i = 0; i < 4; ++i) d[4 + i] = static_cast<std::uint8_t>(flags >> (8 * i));
    d[8] = 0;   // PFD_TYPE_RGBA
    d[9] = 24;  // colour bits
    d[23] = 24; // depth bits
    d[26] = 0;  // PFD_MAIN_PLANE
    return d;
}

}  // namespace viewer
