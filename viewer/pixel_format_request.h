// The pixel format that the viewer asks for on its drawing surface, as the 40 bytes of
// the platform's pixel-format descriptor. Portable, so that the bytes can be checked
// without a Windows build; the Win32 side copies them into PIXELFORMATDESCRIPTOR.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace viewer {

inline constexpr std::size_t kPixelFormatDescriptorSize = 40;

// Where the fields that the request sets lie in the descriptor, and their widths in
// bytes; the Win32 side checks them against PIXELFORMATDESCRIPTOR when it is compiled.
struct DescriptorField {
    std::size_t offset;
    std::size_t size;
};
inline constexpr DescriptorField kFieldSize{0, 2};
inline constexpr DescriptorField kFieldVersion{2, 2};
inline constexpr DescriptorField kFieldFlags{4, 4};
inline constexpr DescriptorField kFieldPixelType{8, 1};
inline constexpr DescriptorField kFieldColorBits{9, 1};
inline constexpr DescriptorField kFieldDepthBits{23, 1};
inline constexpr DescriptorField kFieldLayerType{26, 1};

inline constexpr std::uint32_t kPfdDoubleBuffer = 0x1;
inline constexpr std::uint32_t kPfdSupportOpenGL = 0x20;
inline constexpr std::uint32_t kPfdNeedPalette = 0x80;

// Double-buffered RGBA for OpenGL, 24 colour bits, 24 depth bits, main plane; every
// other field 0.
std::array<std::uint8_t, kPixelFormatDescriptorSize> PixelFormatRequestBytes();

}  // namespace viewer
