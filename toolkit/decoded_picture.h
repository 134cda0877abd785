// A decoded picture as the toolkit holds it, and the platform decoder that makes it.
// Portable: the decoder is WIC in saranth.scr and libjpeg-turbo in the native build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace toolkit {

// Rows bottom first, each row width * 3 bytes with no filler, each pixel blue, green,
// red: the order of a bottom-up Windows bitmap, so that the pixels go to the temporary
// bitmap file and to GDI as they are.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;
};

// Decodes a baseline or progressive JPEG. Throws std::runtime_error when it cannot.
DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace toolkit
