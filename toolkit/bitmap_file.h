// The Windows bitmap file of 24 bits per pixel, rows from the bottom: the form in which
// the texture loader passes the photograph through a file. Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "toolkit/decoded_picture.h"

namespace toolkit {

inline constexpr std::size_t kBitmapFileHeaderSize = 14;
inline constexpr std::size_t kBitmapInfoHeaderSize = 40;
inline constexpr std::size_t kBitmapHeadersSize = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;

// The file header and the info header, field by field.
struct BitmapHeaders {
    std::uint16_t type = 0;
    std::uint32_t file_size = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::uint32_t pixel_offset = 0;
    std::uint32_t info_size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bit_count = 0;
    std::uint32_t compression = 0;
    std::uint32_t image_size = 0;
    std::int32_t x_pixels_per_metre = 0;
    std::int32_t y_pixels_per_metre = 0;
    std::uint32_t colours_used = 0;
    std::uint32_t colours_important = 0;
};

// Reads the little-endian headers from the first 54 bytes of a file.
BitmapHeaders ParseBitmapHeaders(const std::uint8_t (&bytes)[kBitmapHeadersSize]);

// The headers read back from a bitmap file, and whether its pixel array was read.
struct BitmapReadBack {
    BitmapHeaders headers;
    bool pixels = false;
};

// Reads the 54 header bytes, then the pixel array from offset 54 with one read into
// `into`, which holds width * height * 3 bytes: the buffer that the picture was written
// from serves, so no second one is made. What the file does not hold reads as 0: header
// fields and the end of a short pixel array alike. No pixels, and `into` untouched,
// unless the headers give 24 bits and exactly the width and height that were written: a
// header altered in between could otherwise ask for more than the buffer holds, or for
// rows that OpenGL, which pads them to 4 bytes, would read past the buffer's end
// (1023 x 1025 holds fewer pixels than 1024 x 1024).
BitmapReadBack ReadBitmap24(const std::filesystem::path& path, int width, int height, std::uint8_t* into);

// Writes the picture as a 24-bit bottom-up bitmap. False when the file cannot be
// written whole (a partly written file may be left behind).
bool WriteBitmap24(const std::filesystem::path& path, const DecodedPicture& picture);

}  // namespace toolkit
