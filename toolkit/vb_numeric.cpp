#include "toolkit/vb_numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace vb {

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; rint-style rounding is exactly the rule we need.
    return std::nearbyint(value);
}

namespace {

template <typename Int>
Int ToChecked(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw OverflowError();
    }
    return static_cast<Int>(rounded);
}

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t ToInt32(double value) { return ToChecked<std::int32_t>(value); }
std::int16_t ToInt16(double value) { return ToChecked<std::int16_t>(value); }

double NumericReading(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!IsIgnored(c)) kept.push_back(c);
    }

    // Take the longest prefix of the form [sign] digits [. digits] [(E|D) [sign] digits],
    // rewritten for strtod, which knows neither D nor the locale's decimal comma.
    std::string number;
    std::size_t i = 0;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) number.push_back(kept[i++]);
    bool mantissa_digits = false;
    while (i < kept.size() && IsDigit(kept[i])) {
        number.push_back(kept[i++]);
        mantissa_digits = true;
    }
    if (i < kept.size() && kept[i] == '.') {
        number.push_back(kept[i++]);
        while (i < kept.size() && IsDigit(kept[i])) {
            number.push_back(kept[i++]);
            mantissa_digits = true;
        }
    }
    if (!mantissa_digits) return 0.0;
    if (i < kept.size() && (kept[i] == 'e' || kept[i] == 'E' || kept[i] == 'd' || kept[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < kept.size() && (kept[j] == '+' || kept[j] == '-')) exponent.push_back(kept[j++]);
        bool exponent_digits = false;
        while (j < kept.size() && IsDigit(kept[j])) {
            exponent.push_back(kept[j++]);
            exponent_digits = true;
        }
        if (exponent_digits) number += exponent;
    }

    // "C" semantics for the decimal point: strtod reads '.' in the default locale,
    // and this program never switches the C locale.
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) throw OverflowError();
    return value;
}

std::string Format000(double value) {
    const double whole = std::round(value);
    char text[400];  // room for every double written without a fraction
    // The sign stands before the zeros: -7 gives "-007".
    std::snprintf(text, sizeof text, whole < 0 ? "-%03.0f" : "%03.0f", std::fabs(whole));
    return text;
}

}  // namespace vb
