/*
 * Tests for the vb numeric helpers: round-half-to-even, checked narrowing to 32- and 16-bit
 * integers that throws OverflowError, reading the leading number from text, and zero-padded
 * formatting to at least three digits.
 */
#include "toolkit/vb_numeric.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Ties go to the even integer, negatives included (-2.5 to -2, -3.5 to -4); every other value
    // rounds to the nearest.
    const struct { double in, out; } cases[] = {
        {12.5, 12}, {13.5, 14}, {7.5, 8}, {8.5, 8}, {15, 15}, {-2.5, -2}, {-3.5, -4}, {0.49999, 0}, {2.6, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::RoundHalfEven(c.in), c.out) << c.in;
}

// Narrowing rounds before it checks the range: 2147483647.4 rounds down and fits, while .5 rounds
// to the even 2^31 and overflows; NaN also overflows.
TEST(CheckedNarrowing, OverflowsOutsideTheRange) {
    EXPECT_EQ(vb::ToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(vb::ToInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(vb::ToInt32(2147483647.4), 2147483647);
    EXPECT_THROW(vb::ToInt32(2147483647.5), vb::OverflowError);  // rounds to 2^31
    EXPECT_THROW(vb::ToInt32(2147483648.0), vb::OverflowError);
    EXPECT_THROW(vb::ToInt32(-2147483649.0), vb::OverflowError);
    EXPECT_THROW(vb::ToInt32(std::numeric_limits<double>::quiet_NaN()), vb::OverflowError);
    EXPECT_EQ(vb::ToInt16(32767.0), 32767);
    EXPECT_THROW(vb::ToInt16(32768.0), vb::OverflowError);
}

TEST(NumericReading, ReadsTheLeadingNumber) {
    // Spaces, tabs and newlines are skipped even inside the number ("12 34" is 1234), but a
    // carriage return ends it at once; reading stops at the first other character, and D serves as
    // an exponent mark like E.
    const struct { const char* text; double value; } cases[] = {
        {" 1234", 1234}, {"1234", 1234}, {"12 34", 1234}, {"\t1\n2 3\t4", 1234}, {":1234", 0}, {"", 0},
        {"12.5", 12.5}, {"-7", -7}, {"+7", 7}, {"1e3", 1000}, {"1E+2x", 100}, {"2D2", 200}, {"1e", 1},
        {".5", 0.5}, {"12abc34", 12}, {"1.2.3", 1.2}, {"-", 0}, {".", 0}, {"\r12", 0}, {"3,5", 3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::NumericReading(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumericReading, NumberBeyondDoubleRangeOverflows) {
    EXPECT_THROW(vb::NumericReading("1e400"), vb::OverflowError);
}

TEST(Format000, AtLeastThreeDigitsWithLeadingZeros) {
    // Fractions round before padding (2.5 gives 003, 1.4 gives 001), and a minus sign comes before
    // the padded digits.
    const struct { double value; const char* text; } cases[] = {
        {0, "000"}, {7, "007"}, {42, "042"}, {999, "999"}, {1234, "1234"}, {4294967296.0, "4294967296"},
        {2.5, "003"}, {1.4, "001"}, {-7, "-007"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format000(c.value), c.text) << c.value;
}

}  // namespace
