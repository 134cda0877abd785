#include "viewer/drawing_pipeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tests/render/coded_sphere_view.h"
#include "viewer/gl_headers.h"

namespace {

using testing_support::CodedS;
using testing_support::CodedT;

constexpr double kPi = 3.14159265358979323846;

using DrawingPipeline = testing_support::CodedSphereView;

TEST_F(DrawingPipeline, AtRestTheCentreShowsThreeQuartersAcrossOnTheHorizon) {
    pipeline.FullRedraw();
    const auto px = Centre();
    EXPECT_NEAR(CodedS(px[0]), 0.75, 0.01);
    EXPECT_NEAR(CodedT(px[1]), 0.5, 0.01);
    // Lighting off, white vertices, modulate: the texture's own colours.
    EXPECT_NEAR(px[2], 128, 1);
    // Upright and not mirrored: s grows to the right, t upwards.
    EXPECT_GT(Centre(10, 0)[0], px[0]);
    EXPECT_GT(Centre(0, -10)[1], px[1]);
}

TEST_F(DrawingPipeline, QuarterTurnAboutTheVerticalAxisBringsTheSeamToTheCentre) {
    state.RotationY = 90;
    pipeline.FullRedraw();
    const int left = Centre(-3, 0)[0], right = Centre(3, 0)[0];
    EXPECT_GT(std::abs(left - right), 200) << "s jumps between 1 and 0 at the seam: " << left << " / " << right;
    EXPECT_NEAR(CodedT(Centre(-3, 0)[1]), 0.5, 0.01);
}

TEST_F(DrawingPipeline, QuarterTurnAboutXShowsTheNadirWhateverTheTurnAboutY) {
    for (float y : {0.0f, 45.0f, 90.0f, 200.0f, -720.0f}) {
        state.RotationX = 90;
        state.RotationY = y;
        pipeline.FullRedraw();
        // Around the pole every direction leads to the photograph's bottom rows. (At
        // the pole itself the linear filter blends the bottom row with the top row,
        // its neighbour under repeat wrapping.)
        for (const auto& [dx, dy] : {std::pair{10, 0}, std::pair{-10, 0}, std::pair{0, 10}, std::pair{0, -10}}) {
            EXPECT_LT(CodedT(Centre(dx, dy)[1]), 0.1) << "RotationY " << y << " at " << dx << "," << dy;
        }
    }
}

TEST_F(DrawingPipeline, FullRedrawPresentsTwoFramesTheFirstStillUnderTheOldProjection) {
    std::vector<std::array<std::uint8_t, 4>> frames;
    host.on_swap = [&] { frames.push_back(Centre()); };
    pipeline.FullRedraw();
    ASSERT_EQ(host.swaps, 2);
    // Under the identity projection the whole sphere lies outside the clip volume.
    EXPECT_EQ(frames[0], (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_NEAR(CodedS(frames[1][0]), 0.75, 0.01);

    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], kSide);
    EXPECT_EQ(viewport[3], kSide);
    EXPECT_TRUE(glIsList(viewer::kSceneList));
}

TEST_F(DrawingPipeline, QuickRedrawReplaysTheListAndChangesOnlyTheModelview) {
    pipeline.FullRedraw();
    state.RotationY = -90;  // a quarter turn the other way: s = 0.5 at the centre
    pipeline.QuickRedraw();
    EXPECT_EQ(host.swaps, 3);
    EXPECT_NEAR(CodedS(Centre()[0]), 0.5, 0.01);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);

    // The frame comes from display list 1 as last compiled, not from a new compilation:
    // with the list gone, a quick redraw draws nothing.
    glDeleteLists(viewer::kSceneList, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    pipeline.QuickRedraw();
    EXPECT_EQ(Centre(), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_FALSE(glIsList(viewer::kSceneList));
}

// The longitude, as texture s, where a ray from the eye (0, 0, 18) through the surface
// pixel dx right of the centre meets a sphere of that radius about the origin.
double SeenS(int dx, double radius) {
    const double focal = (DrawingPipeline::kSide / 2.0) / std::tan(50.0 * kPi / 180.0);  // half of the 100 degrees
    const double x = dx, z = -focal, eye_z = 18;
    // |(k x, 0, eye_z + k z)| = radius, the far root.
    const double a = x * x + z * z, b = 2 * eye_z * z, c = eye_z * eye_z - radius * radius;
    const double k = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    const double longitude = std::atan2(eye_z + k * z, k * x);
    return (longitude < 0 ? longitude + 2 * kPi : longitude) / (2 * kPi);
}

TEST_F(DrawingPipeline, ScaleShrinksTheSphereButTheEyeStaysInside) {
    // At the smallest scale the radius is 25.7, still around the eye at 18: the centre
    // still shows the horizon, but off the centre the eye's distance from the sphere's
    // centre shows, where on a sphere of radius 4800 it would not.
    state.SphereScale = 0.00321f;
    pipeline.FullRedraw();
    EXPECT_NEAR(CodedT(Centre()[1]), 0.5, 0.05);
    constexpr int kDx = 40;
    const double small = SeenS(kDx, 8000 * 0.00321), large = SeenS(kDx, 8000 * 0.6);
    ASSERT_GT(small - large, 0.05) << "the two scales must look different here";
    EXPECT_NEAR(CodedS(Centre(kDx, 0)[0]), small, 0.015);

    state.SphereScale = 0.6f;
    pipeline.QuickRedraw();
    EXPECT_NEAR(CodedS(Centre(kDx, 0)[0]), large, 0.015);
}

}  // namespace
