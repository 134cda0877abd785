// A decoded picture as the toolkit holds it, and the platform decoder that makes it.
// Portable: the decoder is WIC in saranth.scr and libjpeg-turbo in the native build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace toolkit {

// Rows top first, each row width * 3 bytes with no filler, each pixel blue, green, red.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;
};

// Decodes a baseline or progressive JPEG. Throws std::runtime_error when it cannot.
DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace toolkit
