// Turning a picture's rows over: a decoder that delivers the top row first fills the
// buffer in that order and then makes it bottom-up in place. Portable.
#pragma once

#include <cstddef>
#include <cstdint>

namespace toolkit {

// Reverses the order of row_count rows of row_bytes each, lying end to end from rows:
// the first row becomes the last. The bytes within a row keep their order.
void ReverseRowOrder(std::uint8_t* rows, std::size_t row_bytes, std::size_t row_count);

}  // namespace toolkit
