#include "toolkit/row_order.h"

#include <algorithm>

namespace toolkit {

void ReverseRowOrder(std::uint8_t* rows, std::size_t row_bytes, std::size_t row_count) {
    if (row_count < 2) return;
    std::uint8_t* top = rows;
    std::uint8_t* bottom = rows + (row_count - 1) * row_bytes;
    // An odd count leaves the middle row where it is.
    for (; top < bottom; top += row_bytes, bottom -= row_bytes) std::swap_ranges(top, top + row_bytes, bottom);
}

}  // namespace toolkit
