/*
 * Builds the requested pixel-format descriptor as raw bytes, each field written little-endian at
 * its offset.
 */
#include "viewer/pixel_format_request.h"

namespace viewer {

namespace {

// Writes the low byte first over field.size bytes; flags 0x21 over 4 bytes become 21 00 00 00.
void Put(std::array<std::uint8_t, kPixelFormatDescriptorSize>& d, DescriptorField field, std::uint32_t value) {
    for (std::size_t i = 0; i < field.size; ++i) d[field.offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::array<std::uint8_t, kPixelFormatDescriptorSize> PixelFormatRequestBytes() {
    // Zero-initialised, so every field left unset reads 0.
    std::array<std::uint8_t, kPixelFormatDescriptorSize> d{};
    Put(d, kFieldSize, kPixelFormatDescriptorSize);
    Put(d, kFieldVersion, 1);
    Put(d, kFieldFlags, kPfdDoubleBuffer | kPfdSupportOpenGL);
    Put(d, kFieldPixelType, 0);  // PFD_TYPE_RGBA
    Put(d, kFieldColorBits, 24);
    Put(d, kFieldDepthBits, 24);
    Put(d, kFieldLayerType, 0);  // PFD_MAIN_PLANE
    return d;
}

}  // namespace viewer
