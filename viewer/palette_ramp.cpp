/*
 * Builds a grey palette, 2^colour_bits entries, only for pixel formats whose flags ask for one.
 */
#include "viewer/palette_ramp.h"

#include <cmath>
#include <stdexcept>

#include "viewer/pixel_format_request.h"

namespace viewer {

std::optional<PaletteRecord> GreyRampFor(std::uint32_t descriptor_flags, std::uint8_t colour_bits) {
    if ((descriptor_flags & kPfdNeedPalette) == 0) return std::nullopt;
    // For example 4 bits gives 16 entries with the rest left zero, while 9 bits gives 512 and
    // throws.
    const double n = std::round(std::pow(2.0, colour_bits));
    if (n > 256) throw std::length_error("a palette of more than 256 entries does not fit the record");

    PaletteRecord record;
    record.version = 0x300;
    record.entry_count = static_cast<std::int16_t>(n);
    // Entry i gets grey i, so 8 bits spans 0 to 255 exactly.
    for (int i = 0; i < record.entry_count; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        record.entries[i] = {grey, grey, grey, 0};
    }
    return record;
}

}  // namespace viewer
