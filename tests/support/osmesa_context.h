// A real OpenGL context in memory (Mesa's OSMesa) for tests and benchmarks, with the
// pixels of its colour buffer readable after each present.
#pragma once

#include <GL/osmesa.h>

#include <array>
#include <cstdint>
#include <vector>

namespace testing_support {

class OsMesaContext {
public:
    OsMesaContext(int width, int height);
    ~OsMesaContext();
    OsMesaContext(const OsMesaContext&) = delete;
    OsMesaContext& operator=(const OsMesaContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA of the pixel at x, y counted from the top-left corner of the surface.
    std::array<std::uint8_t, 4> PixelAt(int x, int y) const;

private:
    int width_, height_;
    std::vector<std::uint8_t> buffer_;
    OSMesaContext context_;
};

}  // namespace testing_support
