#include "viewer/mouse_look.h"

#include <exception>

#include "toolkit/vb_numeric.h"

namespace viewer {

namespace {

constexpr double kPixelsPerDegree = 8.0;
constexpr double kEdgeMargin = 5.0;  // pixels

// The angle turned by the travel from last to now, stored back in single precision.
float Turned(float angle, float last, std::int32_t now) {
    return static_cast<float>(static_cast<double>(angle) - (static_cast<double>(last) - now) / kPixelsPerDegree);
}

bool NearEdge(std::int32_t position, float extent) {
    return position < kEdgeMargin || position > static_cast<double>(extent) - kEdgeMargin;
}

}  // namespace

void MouseLook::MouseMove(std::int32_t& mouse_x, std::int32_t& mouse_y) {
    // A failed step is passed over here, in one place: the movement still holds the tour off.
    try {
        opengl_hareket(mouse_x, mouse_y);
    } catch (const std::exception&) {
    }
    state_.TourTick = 0;
}

void MouseLook::opengl_hareket(std::int32_t& x, std::int32_t& y) {
    state_.RotationY = Turned(state_.RotationY, LastMouseX, x);
    state_.RotationX = Turned(state_.RotationX, LastMouseY, y);
    if (NearEdge(x, host_.FormClientWidth())) Recentre(x, y);
    // The y test sees what the x test left: a corner is recentred once.
    if (NearEdge(y, host_.FormClientHeight())) Recentre(x, y);
    // The jump to the centre is no travel: the next step measures from where this one left the cursor.
    LastMouseX = static_cast<float>(x);
    LastMouseY = static_cast<float>(y);
    pipeline_.QuickRedraw();
    host_.ReadMousePos();
}

void MouseLook::Recentre(std::int32_t& x, std::int32_t& y) {
    // The size is read afresh for each move, as for each test.
    const std::int32_t centre_x = vb::ToInt32(static_cast<double>(host_.FormClientWidth()) / 2);
    const std::int32_t centre_y = vb::ToInt32(static_cast<double>(host_.FormClientHeight()) / 2);
    host_.SetCursorPosition(centre_x, centre_y);
    x = centre_x;
    y = centre_y;
}

}  // namespace viewer
