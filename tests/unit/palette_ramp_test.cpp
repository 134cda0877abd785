/*
 * Checks the grey palette built for a pixel format. Only formats with the need-palette flag get
 * one. It has 2^bits entries, and entry i is grey level i. More than eight bits throws
 * length_error.
 */
#include "viewer/palette_ramp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "viewer/pixel_format_request.h"

namespace {

using viewer::GreyRampFor;
using viewer::kPfdNeedPalette;

TEST(GreyRamp, EightBitsGiveTwoHundredFiftySixGreysFromBlackToWhite) {
    const auto ramp = GreyRampFor(kPfdNeedPalette | viewer::kPfdSupportOpenGL, 8);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->version, 0x300);
    EXPECT_EQ(ramp->entry_count, 256);
    for (int i = 0; i < 256; ++i) {
        const std::array<std::uint8_t, 4> grey = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
        EXPECT_EQ(ramp->entries[i], grey) << i;
    }
}

// With four bits, entry i is still level i, so the ramp ends at a dark 15 and does not stretch to
// white.
TEST(GreyRamp, FourBitsGiveSixteenDarkGreysAndLeaveTheRestZero) {
    const auto ramp = GreyRampFor(kPfdNeedPalette, 4);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->entry_count, 16);
    EXPECT_EQ(ramp->entries[15], (std::array<std::uint8_t, 4>{15, 15, 15, 0}));
    for (int i = 16; i < 256; ++i) EXPECT_EQ(ramp->entries[i], (std::array<std::uint8_t, 4>{})) << i;
}

TEST(GreyRamp, NoPaletteWithoutTheNeedPaletteFlag) {
    // A format without the flag, or no format at all (a described descriptor of zeros).
    EXPECT_FALSE(GreyRampFor(viewer::kPfdDoubleBuffer | viewer::kPfdSupportOpenGL, 8));
    EXPECT_FALSE(GreyRampFor(0, 0));
}

TEST(GreyRamp, MoreThanEightBitsStopBeforeWritingPastTheRecord) {
    // Bits from 9 upward would ask for 512 or more entries, which is beyond the 256 that the
    // record holds.
    for (std::uint8_t bits : {9, 14, 15, 16, 24, 32}) {
        EXPECT_THROW(GreyRampFor(kPfdNeedPalette, bits), std::length_error) << int(bits);
    }
}

}  // namespace
