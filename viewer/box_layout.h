// Where the notice pictures and the key chart go: each box centred in the area that holds
// it. Portable.
#pragma once

namespace viewer {

struct BoxPlace {
    float left, top, width, height;
};

// The half and the difference in double precision, kept as single precision, so an odd
// area size gives an edge that ends in .5.
inline BoxPlace CentredBoxPlace(float area_width, float area_height, float box_width, float box_height) {
    return {static_cast<float>(area_width / 2.0 - box_width / 2.0),
            static_cast<float>(area_height / 2.0 - box_height / 2.0), box_width, box_height};
}

// A notice, 610 x 80, on the drawing surface.
inline BoxPlace CentredNoticePlace(float surface_width, float surface_height) {
    return CentredBoxPlace(surface_width, surface_height, 610, 80);
}

// The key chart, 650 x 290, in the client area of Form1.
inline BoxPlace CentredKeyChartPlace(float client_width, float client_height) {
    return CentredBoxPlace(client_width, client_height, 650, 290);
}

}  // namespace viewer
