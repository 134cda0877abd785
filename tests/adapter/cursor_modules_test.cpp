// The cursor modules Fare, FareGösterGizle and FareÖğren against the real system cursor.
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "viewer/fare.h"
#include "viewer/fare_goster_gizle.h"
#include "viewer/fare_ogren.h"

namespace adapter_test {
namespace {

POINT CursorNow() {
    // Starts at -1, -1 so that a failed read leaves a place that no test sets.
    POINT p{-1, -1};
    GetCursorPos(&p);
    return p;
}

// The display count as it stands, left unchanged.
int DisplayCount() {
    // ShowCursor returns the new count. One step up and then one down returns the count as it was
    // found and leaves it that way.
    ShowCursor(TRUE);
    return ShowCursor(FALSE);
}

class CursorModules : public ::testing::Test {
protected:
    // MousePos is cleared around each test, so one test's read cannot pass for another's. The
    // check that moving the cursor is no read relies on this.
    void SetUp() override { Fare::MousePos = {}; }
    void TearDown() override { Fare::MousePos = {}; }
};

TEST_F(CursorModules, ReadMousePosFillsMousePosWithTheCursorPosition) {
    // Every place lies on a 1024 by 768 screen. The system clips the cursor to the screen, and a
    // clipped place would not compare equal.
    const struct { int x, y; } places[] = {{100, 200}, {0, 0}, {1023, 767}, {517, 3}};
    for (const auto& p : places) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        ASSERT_TRUE(SetCursorPos(p.x, p.y));
        Fare::ReadMousePos();
        EXPECT_EQ(Fare::MousePos.x, p.x);
        EXPECT_EQ(Fare::MousePos.y, p.y);
    }
}

TEST_F(CursorModules, SetMousePosMovesTheSystemCursor) {
    for (const auto& [x, y] : {std::pair{321, 123}, std::pair{7, 760}}) {
        Fare::SetMousePos(x, y);
        EXPECT_EQ(CursorNow().x, x);
        EXPECT_EQ(CursorNow().y, y);
    }
    EXPECT_EQ(Fare::MousePos.x, 0) << "moving the cursor is no read";
}

TEST_F(CursorModules, MouseXAndMouseYReadTheCursorWithoutTouchingMousePos) {
    Fare::MousePos = {7, 9};
    ASSERT_TRUE(SetCursorPos(300, 150));
    EXPECT_EQ(FareÖğren::MouseX(), 300);
    EXPECT_EQ(FareÖğren::MouseY(), 150);
    // Each call reads afresh.
    ASSERT_TRUE(SetCursorPos(610, 420));
    EXPECT_EQ(FareÖğren::MouseY(), 420);
    EXPECT_EQ(FareÖğren::MouseX(), 610);
    EXPECT_EQ(Fare::MousePos.x, 7);
    EXPECT_EQ(Fare::MousePos.y, 9);
}

TEST_F(CursorModules, CursorHideAndShowStepTheDisplayCountDownAndUp) {
    const int start = DisplayCount();
    FareGösterGizle::CursorHide();
    EXPECT_EQ(DisplayCount(), start - 1);
    FareGösterGizle::CursorHide();
    EXPECT_EQ(DisplayCount(), start - 2);
    FareGösterGizle::CursorShow();
    FareGösterGizle::CursorShow();
    EXPECT_EQ(DisplayCount(), start);
    FareGösterGizle::CursorShow();
    EXPECT_EQ(DisplayCount(), start + 1);
    // From the start count, two hides give start - 2 and three shows give start + 1. This last
    // hide leaves the count as the test found it.
    FareGösterGizle::CursorHide();
}

}  // namespace
}  // namespace adapter_test
