#include "tests/support/osmesa_context.h"

#include <stdexcept>

namespace testing_support {

OsMesaContext::OsMesaContext(int width, int height)
    : width_(width),
      height_(height),
      buffer_(static_cast<std::size_t>(width) * height * 4),
      context_(OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr)) {
    if (!context_ || !OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, width, height)) {
        throw std::runtime_error("no OSMesa context");
    }
    // Rows of the buffer from the top, as a window's are.
    OSMesaPixelStore(OSMESA_Y_UP, 0);
}

OsMesaContext::~OsMesaContext() { OSMesaDestroyContext(context_); }

std::array<std::uint8_t, 4> OsMesaContext::PixelAt(int x, int y) const {
    glFinish();  // Mesa may still be drawing into the buffer
    const std::uint8_t* p = buffer_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace testing_support
