// The screen as the toolkit measures it: twips per pixel from the display's dots per inch.
#include <windows.h>

#include <gtest/gtest.h>

#include "toolkit/screen.h"

namespace adapter_test {
namespace {

int DotsPerInch(int axis) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, axis);
    ReleaseDC(nullptr, screen);
    return dpi;
}

TEST(ScreenTest, TwipsPerPixelIs1440OverTheDotsPerInch) {
    EXPECT_FLOAT_EQ(toolkit::TwipsPerPixelX(), 1440.0f / static_cast<float>(DotsPerInch(LOGPIXELSX)));
    EXPECT_FLOAT_EQ(toolkit::TwipsPerPixelY(), 1440.0f / static_cast<float>(DotsPerInch(LOGPIXELSY)));
}

TEST(ScreenTest, WineDisplayHas96DotsPerInchSo15TwipsPerPixel) {
    // The display the adapter and end-to-end tests run on; the other tests' twips assume it.
    ASSERT_EQ(DotsPerInch(LOGPIXELSX), 96);
    EXPECT_FLOAT_EQ(toolkit::TwipsPerPixelX(), 15.0f);
    EXPECT_FLOAT_EQ(toolkit::TwipsPerPixelY(), 15.0f);
}

TEST(ScreenTest, ScreenSizeInTwipsIsThePixelSizeTimesTwipsPerPixel) {
    EXPECT_FLOAT_EQ(toolkit::ScreenWidthTwips(),
                    static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * toolkit::TwipsPerPixelX());
    EXPECT_FLOAT_EQ(toolkit::ScreenHeightTwips(),
                    static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * toolkit::TwipsPerPixelY());
}

TEST(ScreenTest, TwipsToPixelsRoundsHalfToEven) {
    const float t = toolkit::TwipsPerPixelX();
    const struct {
        float pixels;
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {7.5f, 8}, {8.5f, 8}, {2.5f, 2}, {-1.5f, -2}, {0.4f, 0}, {1023, 1023}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(toolkit::TwipsToPixelsX(c.pixels * t), c.expected);
        EXPECT_EQ(toolkit::TwipsToPixelsY(c.pixels * toolkit::TwipsPerPixelY()), c.expected);
    }
}

}  // namespace
}  // namespace adapter_test
