// Where the notice pictures go: centred on the drawing surface. Portable.
#pragma once

namespace viewer {

struct NoticePlace {
    float left, top, width, height;
};

// The half and the difference in double precision, kept as single precision, so an odd
// surface size gives a position that ends in .5.
inline NoticePlace CentredNoticePlace(float surface_width, float surface_height) {
    return {static_cast<float>(surface_width / 2.0 - 305), static_cast<float>(surface_height / 2.0 - 40), 610, 80};
}

}  // namespace viewer
