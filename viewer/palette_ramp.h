// The grey palette that a palette pixel format gets: entry i is the grey (i, i, i).
// Portable: the Win32 side turns the record into a LOGPALETTE.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace viewer {

// The platform's LOGPALETTE with room for 256 entries: red, green, blue, flags.
struct PaletteRecord {
    std::uint16_t version = 0;
    std::int16_t entry_count = 0;
    std::array<std::array<std::uint8_t, 4>, 256> entries{};
};

// The ramp for a format with these descriptor flags and colour bits: none when the
// flags lack the need-palette bit. Throws std::length_error when 2^colour_bits entries
// do not fit the record (more than 8 colour bits), before anything is written.
std::optional<PaletteRecord> GreyRampFor(std::uint32_t descriptor_flags, std::uint8_t colour_bits);

}  // namespace viewer
