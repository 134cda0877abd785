// The numeric rules of the program's texts and sizes: rounding half to even,
// the reading of a number from a text, and checked narrowing to 16 and 32 bits.
// Portable: no platform headers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {

// Raised where a value does not fit the integer it is stored into.
struct OverflowError : std::overflow_error {
    OverflowError() : std::overflow_error("Overflow") {}
};

// Nearest whole number; a half goes to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);

// RoundHalfEven, then stored as a signed 32-bit or 16-bit integer; OverflowError
// when the rounded value lies outside that range (or is not a number).
std::int32_t ToInt32(double value);
std::int16_t ToInt16(double value);

// Reads the leading signed decimal number of a text. Blanks, tabs and line feeds
// are ignored wherever they stand; then an optional sign, digits, an optional
// decimal point with digits and an optional exponent (E or D) are read up to the
// first character that cannot continue the number. 0 when there is none.
// OverflowError when the number is beyond double range.
double NumericReading(std::string_view text);

// The number format "000": the whole number with at least three digits, zeros filled
// in on the left (0 -> "000", 7 -> "007", 1234 -> "1234"); a fraction is rounded half
// away from zero, as the format does.
std::string Format000(double value);

}  // namespace vb
