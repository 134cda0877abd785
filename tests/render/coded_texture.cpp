/*
 * Builds a square BGR picture whose colours encode each pixel's position: red the column, green
 * the row, blue fixed at 128.
 */
#include "tests/render/coded_texture.h"

namespace testing_support {

toolkit::DecodedPicture CodedPhotograph(int side) {
    toolkit::DecodedPicture p;
    p.width = side;
    p.height = side;
    p.bgr.resize(static_cast<std::size_t>(side) * side * 3);
    for (int y = 0; y < side; ++y) {
        const double t = (y + 0.5) / side;  // rows bottom first: the first is the nadir, t = 0
        for (int x = 0; x < side; ++x) {
            const double s = (x + 0.5) / side;
            std::uint8_t* px = &p.bgr[(static_cast<std::size_t>(y) * side + x) * 3];
            px[0] = 128;
            // Each pixel is sampled at its centre: with side 512, row 0 gives t ≈ 0.001 and green
            // 0, and row 511 gives green 255.
            px[1] = static_cast<std::uint8_t>(t * 255 + 0.5);
            px[2] = static_cast<std::uint8_t>(s * 255 + 0.5);
        }
    }
    return p;
}

}  // namespace testing_support
