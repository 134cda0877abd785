// The tour's ticks on a real OpenGL context: a zoom tick presents through the full
// redraw, a rotation tick through the quick redraw, with their frame counts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/render/coded_sphere_view.h"
#include "viewer/gl_headers.h"
#include "viewer/tour.h"

namespace {

using testing_support::CodedS;

class TourRendering : public testing_support::CodedSphereView {
protected:
    void SetUp() override {
        CodedSphereView::SetUp();
        host.active_window = 1;
        pipeline.FullRedraw();
        host.swaps = 0;
    }

    // Presented frames of one tick after the given count.
    int FramesOfTickAfter(std::int32_t before) {
        state.TourTick = before;
        const int swaps = host.swaps;
        heartbeat.Timer1_Timer();
        return host.swaps - swaps;
    }

    static double ProjectionYScale() {
        GLdouble m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        return m[5];
    }
    static GLint MatrixMode() {
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        return mode;
    }

    viewer::ViewerHeartbeat heartbeat{state, pipeline, host};
};

TEST_F(TourRendering, AZoomTickPresentsTwoFramesThroughTheFullRedraw) {
    EXPECT_EQ(FramesOfTickAfter(249), 2);
    // The projection now holds the widened field of view (the look-at only translates).
    EXPECT_NEAR(ProjectionYScale(), 1.0 / std::tan(101.0 / 2 * std::numbers::pi / 180), 1e-6);
    EXPECT_EQ(MatrixMode(), GL_PROJECTION);
}

TEST_F(TourRendering, ARotationTickPresentsOneFrameReplayedFromTheCompiledList) {
    const double projection = ProjectionYScale();
    state.RotationY = -89.8f;  // the tick's -0.2 makes a quarter turn: s = 0.5 at the centre
    EXPECT_EQ(FramesOfTickAfter(400), 1);
    EXPECT_NEAR(CodedS(Centre()[0]), 0.5, 0.01);
    EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
    EXPECT_EQ(ProjectionYScale(), projection);

    // Nothing is compiled: with the list gone, the tick's frame draws nothing.
    glDeleteLists(viewer::kSceneList, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(FramesOfTickAfter(401), 1);
    EXPECT_EQ(Centre(), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
}

TEST_F(TourRendering, FrameCountsOfTheTicksThatRunTwoStepsOrNone) {
    struct Case {
        std::int32_t before;
        int frames;
    };
    for (const Case c : {Case{0, 0}, Case{248, 0}, Case{274, 4}, Case{299, 3}, Case{599, 2}, Case{1199, 2},
                         Case{3499, 1}}) {
        EXPECT_EQ(FramesOfTickAfter(c.before), c.frames) << "tick " << c.before + 1;
    }
}

}  // namespace
