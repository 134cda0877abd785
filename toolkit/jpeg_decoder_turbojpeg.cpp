// The native build's JPEG decoder: libjpeg-turbo's TurboJPEG interface.
#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/decoded_picture.h"

namespace toolkit {

DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    // tjDestroy frees the handle on every path out, the throws below included.
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) throw std::runtime_error("JPEG decoder unavailable");

    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* jpeg = const_cast<unsigned char*>(data);  // TurboJPEG 2.x takes a non-const pointer
    const auto jpeg_size = static_cast<unsigned long>(size);
    // Reading the header first gives the size, so the buffer can be made before decoding; a zero
    // or negative size counts as unreadable.
    if (tjDecompressHeader3(decoder.get(), jpeg, jpeg_size, &width, &height, &subsampling, &colorspace) != 0 ||
        width <= 0 || height <= 0) {
        throw std::runtime_error(std::string("not a readable JPEG: ") + tjGetErrorStr2(decoder.get()));
    }

    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    // The sizes multiply in size_t, so 4000 x 3000 gives 36,000,000 bytes with no int overflow.
    picture.bgr.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // A pitch of width * 3 leaves rows unpadded, and TJFLAG_BOTTOMUP writes the bottom row first,
    // as DecodedPicture requires.
    if (tjDecompress2(decoder.get(), jpeg, jpeg_size, picture.bgr.data(), width, width * 3, height, TJPF_BGR,
                      TJFLAG_ACCURATEDCT | TJFLAG_BOTTOMUP) != 0) {
        throw std::runtime_error(std::string("JPEG decoding failed: ") + tjGetErrorStr2(decoder.get()));
    }
    return picture;
}

}  // namespace toolkit
