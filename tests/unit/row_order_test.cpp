#include "toolkit/row_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::size_t kGuard = 4;
constexpr std::uint8_t kGuardByte = 0xEE;

// Row r, byte c holds r * 16 + c, so every byte tells where it came from; guard bytes
// before and after the rows show a write outside them.
std::vector<std::uint8_t> CodedRows(std::size_t row_bytes, std::size_t rows, bool reversed) {
    std::vector<std::uint8_t> buffer(kGuard + row_bytes * rows + kGuard, kGuardByte);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t from = reversed ? rows - 1 - r : r;
        for (std::size_t c = 0; c < row_bytes; ++c) buffer[kGuard + r * row_bytes + c] = std::uint8_t(from * 16 + c);
    }
    return buffer;
}

TEST(ReverseRowOrder, LastRowComesFirstAndEachRowKeepsItsBytes) {
    const struct { const char* what; std::size_t row_bytes, rows; } cases[] = {
        {"no rows", 6, 0},         {"one row", 6, 1},           {"two rows", 6, 2},
        {"three rows", 6, 3},      {"four rows of one pixel", 3, 4}, {"five rows of three pixels", 9, 5},
        {"rows of no bytes", 0, 3},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> buffer = CodedRows(c.row_bytes, c.rows, false);
        toolkit::ReverseRowOrder(buffer.data() + kGuard, c.row_bytes, c.rows);
        EXPECT_EQ(buffer, CodedRows(c.row_bytes, c.rows, true)) << c.what;
    }
}

}  // namespace
