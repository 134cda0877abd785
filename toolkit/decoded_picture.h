// A decoded picture as the toolkit holds it, and the platform decoder that makes it.
// Portable: the decoder is WIC in saranth.scr and libjpeg-turbo in the native build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace toolkit {

// Leaves the bytes that a resize adds as they come: every writer of a picture writes
// all of its bytes, and a pass of zeros over a fresh 12 MB first costs tens of
// milliseconds at start-up.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using PixelBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// Rows bottom first, each row width * 3 bytes with no filler, each pixel blue, green,
// red: the order of a bottom-up Windows bitmap, so that the pixels go to the temporary
// bitmap file and to GDI as they are.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    PixelBytes bgr;
};

// Decodes a baseline or progressive JPEG. Throws std::runtime_error when it cannot.
DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace toolkit
