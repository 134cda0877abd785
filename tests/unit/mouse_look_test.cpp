/*
 * Exercises MouseLook::MouseMove against a recording host that holds the cursor and MousePos. The
 * first event after start only sends the cursor to the centre. Later events turn the view by the
 * travel the previous event read, at 8 pixels per degree. The cursor goes back to the centre once
 * it comes within 4 pixels of an edge. Each event presents one frame and clears TourTick, even
 * when the frame fails.
 */
#include "viewer/mouse_look.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "viewer/gl_headers.h"

namespace testing_support {

// Lets gtest print FakePoint values in failure messages.
void PrintTo(const FakePoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

}  // namespace testing_support

namespace {

using testing_support::FakePoint;

// Matches the client area that SetUp gives the host.
constexpr FakePoint kCentre{512, 384};  // of a 1024 x 768 screen

class MouseLook : public ::testing::Test {
protected:
    // A tour under way, so each test can see the event clear TourTick.
    void SetUp() override {
        state.TourTick = 200;  // a tour under way
        host.client_width = 1024;
        host.client_height = 768;
    }

    // One MouseMove event over a picture box, with MousePos as the last step read it.
    void Move() { look.MouseMove(host.mouse_pos.x, host.mouse_pos.y); }

    // The first event after start sends the cursor to the centre; from there on it turns the view.
    void StartAtCentre() {
        // With the cursor already at the centre, the first event's recentring moves nothing.
        // Clearing the recorded moves leaves later checks counting only their own.
        host.cursor = kCentre;
        Move();
        host.cursor_moves.clear();
    }

    testing_support::OsMesaContext context{16, 16};
    testing_support::RecordingViewerHost host;
    viewer::ViewState state;
    viewer::DrawingPipeline pipeline{state, host};
    viewer::MouseLook look{state, pipeline, host};
};

TEST_F(MouseLook, FirstEventAfterStartTurnsNothingAndSendsTheCursorToTheCentre) {
    host.cursor = {700, 500};
    Move();
    EXPECT_EQ(state.RotationX, 0.0f);
    EXPECT_EQ(state.RotationY, 0.0f);
    EXPECT_EQ(host.cursor_moves, std::vector<FakePoint>{kCentre});
    EXPECT_EQ(host.mouse_pos, kCentre) << "read back after the move";
    EXPECT_EQ(host.swaps, 1) << "one frame per event";
    EXPECT_EQ(state.TourTick, 0);
}

TEST_F(MouseLook, EdgeRulesAgainstTheWindowSize) {
    // The margin is x or y below 5, or at least the width or height minus 4. The centre halves the
    // size to the even neighbour: 799 / 2 gives 400 and 601 / 2 gives 300, while 801 / 2 also
    // gives 400 and 599 / 2 gives 300.
    const struct {
        const char* what;
        float width, height;
        FakePoint at, seen_by_redraw;
        bool recentred;
    } cases[] = {
        {"x = 4", 1024, 768, {4, 300}, kCentre, true},
        {"x = 5", 1024, 768, {5, 300}, {5, 300}, false},
        {"x = W - 5", 1024, 768, {1019, 300}, {1019, 300}, false},
        {"x = W - 4", 1024, 768, {1020, 300}, kCentre, true},
        {"y = 4", 1024, 768, {300, 4}, kCentre, true},
        {"y = 5", 1024, 768, {300, 5}, {300, 5}, false},
        {"y = H - 5", 1024, 768, {300, 763}, {300, 763}, false},
        {"y = H - 4", 1024, 768, {300, 764}, kCentre, true},
        {"negative x", 1024, 768, {-20, 300}, kCentre, true},
        {"negative y", 1024, 768, {300, -1}, kCentre, true},
        {"top-left corner, recentred once", 1024, 768, {0, 0}, kCentre, true},
        {"bottom-right corner, recentred once", 1024, 768, {1023, 767}, kCentre, true},
        {"W = 799, H = 601: halves to even", 799, 601, {2, 300}, {400, 300}, true},
        {"W = 801, H = 599: halves to even", 801, 599, {300, 597}, {400, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh viewer for each case: the first step after start.
        testing_support::RecordingViewerHost screen;
        screen.client_width = c.width;
        screen.client_height = c.height;
        viewer::DrawingPipeline fresh_pipeline{state, screen};
        viewer::MouseLook fresh_look{state, fresh_pipeline, screen};
        // Cursor and MousePos both start at the case's point, as if the event had just read it.
        screen.cursor = screen.mouse_pos = c.at;
        FakePoint seen;
        // Captures MousePos at the moment of the frame, which is what the edge checks left behind.
        screen.on_swap = [&] { seen = screen.mouse_pos; };
        fresh_look.MouseMove(screen.mouse_pos.x, screen.mouse_pos.y);
        EXPECT_EQ(seen, c.seen_by_redraw) << "what the tests left in MousePos";
        if (c.recentred) {
            EXPECT_EQ(screen.cursor_moves, std::vector<FakePoint>{c.seen_by_redraw});
        } else {
            EXPECT_TRUE(screen.cursor_moves.empty());
        }
        // MousePos is read again after the step, so it matches the cursor wherever the cursor
        // ended up.
        EXPECT_EQ(screen.mouse_pos, screen.cursor) << "MousePos read at the end of the step";
    }
}

// Horizontal travel turns RotationY and vertical travel turns RotationX, at 1 degree per 8 pixels.
// For example, 4 pixels turn 0.5 degrees. The first Move only records the travel, and the second
// applies it.
TEST_F(MouseLook, TravelTurnsAnEighthOfADegreePerPixelOneEventLate) {
    const struct {
        int dx, dy;
        float turn_y, turn_x;
    } cases[] = {
        {16, 0, 2, 0}, {0, 16, 0, 2}, {-8, 0, -1, 0}, {0, -24, 0, -3}, {4, 0, 0.5f, 0}, {1, 3, 0.125f, 0.375f},
    };
    StartAtCentre();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        const float y0 = state.RotationY, x0 = state.RotationX;
        host.cursor = {host.cursor.x + c.dx, host.cursor.y + c.dy};
        Move();  // raised by the travel, which it only reads
        EXPECT_EQ(state.RotationY, y0);
        EXPECT_EQ(state.RotationX, x0);
        Move();
        EXPECT_FLOAT_EQ(state.RotationY - y0, c.turn_y);
        EXPECT_FLOAT_EQ(state.RotationX - x0, c.turn_x);
    }
}

TEST_F(MouseLook, RecentringStepStillTurnsByTheTravelBeforeItAndTheNextMeasuresFromTheCentre) {
    StartAtCentre();
    // Three pixels lies inside the margin. The first Move records -509, and the second turns by
    // -509 / 8 and recentres. The next 8 pixels of travel, measured from the centre, bring the
    // total to -501 / 8.
    host.cursor = {3, kCentre.y};  // 509 pixels to the left, into the margin
    Move();
    EXPECT_TRUE(host.cursor_moves.empty()) << "the edge is seen by the following event";
    Move();
    EXPECT_FLOAT_EQ(state.RotationY, -509.0f / 8);
    EXPECT_EQ(host.cursor_moves, std::vector<FakePoint>{kCentre});
    host.cursor = {kCentre.x + 8, kCentre.y};
    Move();
    Move();
    EXPECT_FLOAT_EQ(state.RotationY, -501.0f / 8) << "the jump to the centre is no travel";
    EXPECT_EQ(state.RotationX, 0.0f);
}

TEST_F(MouseLook, CursorThatStaysDespiteTheMoveTurnsByItsDistanceFromTheCentre) {
    // When the cursor ignores the move to the centre, each turn comes from its offset to the
    // centre: 600 - 512 = 88 and 380 - 384 = -4.
    host.cursor_follows_moves = false;
    host.cursor = {600, 380};
    Move();
    EXPECT_EQ(host.mouse_pos, (FakePoint{600, 380}));
    Move();
    EXPECT_FLOAT_EQ(state.RotationY, 88.0f / 8);
    EXPECT_FLOAT_EQ(state.RotationX, -4.0f / 8);
}

TEST_F(MouseLook, AnglesGrowWithoutLimit) {
    // A wide client area keeps 4160 out of the margin. 160 / 8 = 20 and 80 / 8 = 10 take the
    // angles past 360 and 90 unclamped.
    host.client_width = 8000;
    host.cursor = {4000, 384};
    StartAtCentre();
    state.RotationY = 350;
    state.RotationX = 85;
    host.cursor = {4000 + 160, 384 + 80};
    Move();
    Move();
    EXPECT_FLOAT_EQ(state.RotationY, 370);
    EXPECT_FLOAT_EQ(state.RotationX, 95);
}

TEST_F(MouseLook, EachEventPresentsTheTurnedViewWithTheQuickRedraw) {
    // A width of 2048 puts the centre at x = 1024, and a scale of 1 keeps the matrix entries at
    // unit size.
    host.client_width = 2048;
    state.SphereScale = 1;
    host.cursor = {1024, 384};
    StartAtCentre();
    host.cursor = {1024 + 720, 384};  // 90 degrees
    Move();
    std::vector<float> modelview(16);
    // The matrix is taken when the frame is presented, so it shows what the quick redraw drew.
    host.on_swap = [&] { glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data()); };
    const int swaps = host.swaps;
    Move();
    EXPECT_EQ(host.swaps, swaps + 1);
    // A quarter turn about y: x goes to -z, z to x.
    EXPECT_NEAR(modelview[0], 0, 1e-6);
    EXPECT_NEAR(modelview[2], -1, 1e-6);
    EXPECT_NEAR(modelview[8], 1, 1e-6);
    EXPECT_NEAR(modelview[5], 1, 1e-6);
}

TEST_F(MouseLook, FailureInsideTheStepAbandonsItsRestAndStillHoldsTheTourOff) {
    // Every frame presented in this test throws, as a failing device would.
    host.on_swap = [] { throw std::runtime_error("lost device"); };
    host.cursor = {700, 500};
    // The failure stays inside the step: the recentring done before it stands, TourTick is still
    // cleared, and MousePos is not read afterwards.
    EXPECT_NO_THROW(Move());
    EXPECT_EQ(state.TourTick, 0);
    EXPECT_EQ(host.cursor_moves, std::vector<FakePoint>{kCentre}) << "what came before the failure stands";
    EXPECT_EQ(host.mouse_reads, 0) << "no cursor read after the failure";
    EXPECT_EQ(host.mouse_pos, kCentre);
}

}  // namespace
