// Reads an .ico file of 24-bit images with 1-bit masks: its directory and its first image.
// Test-only; Windows reads the icon in the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace saranth_test {

struct IconImage {
    int image_count = 0;
    int directory_width = 0;            // 0 in the directory means 256
    int directory_height = 0;
    int directory_bit_count = 0;
    int width = 0;
    int height = 0;                     // of the picture, half the bitmap header's height
    int bit_count = 0;
    std::uint32_t compression = 0;
    // Rows top first.
    std::vector<std::uint8_t> bgr;      // width * height * 3
    std::vector<bool> transparent;      // width * height, from the AND mask

    bool TransparentAt(int x, int y) const { return transparent[static_cast<std::size_t>(y * width + x)]; }
    const std::uint8_t* PixelAt(int x, int y) const { return &bgr[static_cast<std::size_t>((y * width + x) * 3)]; }
};

inline std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Nothing when the bytes are not an icon file with a 24-bit first image that lies inside them.
inline std::optional<IconImage> ReadFirstIconImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 6 + 16 || ReadLittleEndian(bytes, 0, 2) != 0 || ReadLittleEndian(bytes, 2, 2) != 1) {
        return std::nullopt;
    }
    IconImage icon;
    icon.image_count = static_cast<int>(ReadLittleEndian(bytes, 4, 2));
    if (icon.image_count < 1) return std::nullopt;
    icon.directory_width = bytes[6];
    icon.directory_height = bytes[7];
    icon.directory_bit_count = static_cast<int>(ReadLittleEndian(bytes, 6 + 6, 2));
    const std::size_t length = ReadLittleEndian(bytes, 6 + 8, 4);
    const std::size_t offset = ReadLittleEndian(bytes, 6 + 12, 4);
    if (offset > bytes.size() || length > bytes.size() - offset || length < 40) return std::nullopt;
    if (ReadLittleEndian(bytes, offset, 4) != 40) return std::nullopt;
    icon.width = static_cast<int>(ReadLittleEndian(bytes, offset + 4, 4));
    const int bitmap_height = static_cast<int>(ReadLittleEndian(bytes, offset + 8, 4));
    icon.height = bitmap_height / 2;
    icon.bit_count = static_cast<int>(ReadLittleEndian(bytes, offset + 14, 2));
    icon.compression = ReadLittleEndian(bytes, offset + 16, 4);
    if (icon.width <= 0 || icon.width > 256 || icon.height <= 0 || icon.height > 256 || icon.bit_count != 24) {
        return std::nullopt;
    }
    const std::size_t w = static_cast<std::size_t>(icon.width);
    const std::size_t h = static_cast<std::size_t>(icon.height);
    const std::size_t colour_stride = (w * 3 + 3) / 4 * 4;
    const std::size_t mask_stride = (w + 31) / 32 * 4;
    const std::size_t colours = offset + 40;
    const std::size_t mask = colours + colour_stride * h;
    if (40 + (colour_stride + mask_stride) * h > length) return std::nullopt;
    icon.bgr.resize(w * h * 3);
    icon.transparent.resize(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t stored_row = h - 1 - y;  // bitmaps keep their bottom row first
        for (std::size_t x = 0; x < w; ++x) {
            for (std::size_t c = 0; c < 3; ++c) {
                icon.bgr[(y * w + x) * 3 + c] = bytes[colours + stored_row * colour_stride + x * 3 + c];
            }
            const std::uint8_t bits = bytes[mask + stored_row * mask_stride + x / 8];
            icon.transparent[y * w + x] = (bits >> (7 - x % 8)) & 1;
        }
    }
    return icon;
}

}  // namespace saranth_test
