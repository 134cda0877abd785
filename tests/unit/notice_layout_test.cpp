/*
 * Checks that the 610 by 80 notice is centred on the surface: left is (width − 610) / 2, so 1365
 * gives 377.5, and a zero surface gives −305 and −40.
 */
#include "viewer/box_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(NoticeLayout, CentredOnTheSurfaceWithHalfPixelsKept) {
    const struct { float w, h, left, top; } cases[] = {
        {1024, 768, 207, 344}, {1365, 768, 377.5f, 344}, {800, 601, 95, 260.5f}, {610, 80, 0, 0}, {0, 0, -305, -40},
    };
    for (const auto& c : cases) {
        const auto place = viewer::CentredNoticePlace(c.w, c.h);
        EXPECT_EQ(place.left, c.left) << c.w;
        EXPECT_EQ(place.top, c.top) << c.h;
        EXPECT_EQ(place.width, 610);
        EXPECT_EQ(place.height, 80);
    }
}

}  // namespace
