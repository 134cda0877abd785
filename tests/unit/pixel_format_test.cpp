#include "viewer/pixel_format_request.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelFormatRequest, DescriptorBytes) {
    const auto bytes = viewer::PixelFormatRequestBytes();
    // nSize 40, nVersion 1, dwFlags 0x21, RGBA, 24 colour bits, 24 depth bits, main plane.
    std::array<std::uint8_t, 40> expected{};
    expected[0] = 40;
    expected[2] = 1;
    expected[4] = 0x21;
    expected[9] = 24;
    expected[23] = 24;
    EXPECT_EQ(bytes, expected);
}

}  // namespace
