// The sphere on whose inside the panorama is seen: 32 latitude bands of 65 columns,
// radius 8000, s once around the vertical axis, t from the south pole (0) to the
// north pole (1). Portable: the emitter writes into any sink; Objekt sends it to OpenGL.
#pragma once

#include <cmath>

namespace viewer {

// A sink takes BeginStrip(), Colour(r, g, b), TexCoord(s, t), Vertex(x, y, z), EndStrip(),
// with the single-precision values that OpenGL receives.
template <typename Sink>
void EmitSphere(Sink& sink) {
    constexpr double pi = 3.14159265358979;
    constexpr int n = 64;
    const double step = 2 * pi / n;
    // The bound is 31.90..., so the whole-numbered band index stops at 31: no band
    // beyond the north pole.
    const double band_bound = n / 2 - step;
    for (int i = 0; i <= band_bound; ++i) {
        const double lower = i * step - pi / 2;
        const double upper = (i + 1) * step - pi / 2;
        sink.BeginStrip();
        sink.Colour(1.0f, 1.0f, 1.0f);
        for (int j = 0; j <= n; ++j) {
            const double longitude = j * step;
            const float s = static_cast<float>(static_cast<double>(j) / n);
            sink.TexCoord(s, static_cast<float>(2.0 * (i + 1) / n));
            sink.Vertex(static_cast<float>(100 * (80 * (std::cos(upper) * std::cos(longitude)))),
                        static_cast<float>(100 * (80 * std::sin(upper))),
                        static_cast<float>(100 * (80 * (std::cos(upper) * std::sin(longitude)))));
            sink.TexCoord(s, static_cast<float>(2.0 * i / n));
            sink.Vertex(static_cast<float>(100 * (80 * (std::cos(lower) * std::cos(longitude)))),
                        static_cast<float>(100 * (80 * std::sin(lower))),
                        static_cast<float>(100 * (80 * (std::cos(lower) * std::sin(longitude)))));
        }
        sink.EndStrip();
    }
}

// Emits the sphere as immediate-mode quad strips; not inside another glBegin/glEnd.
void Objekt();

}  // namespace viewer
