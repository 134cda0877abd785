// A photograph whose colours code where they lie: red the column (s), green the row
// counted from the bottom (t), blue constant. It goes through the real texture loader.
#pragma once

#include "toolkit/decoded_picture.h"

namespace testing_support {

toolkit::DecodedPicture CodedPhotograph(int side);

// The (s, t) that a rendered red and green stand for.
inline double CodedS(int red) { return red / 255.0; }
inline double CodedT(int green) { return green / 255.0; }

}  // namespace testing_support
