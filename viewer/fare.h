// Module Fare: the viewer's record of the cursor position and the calls that read and
// move the system cursor. Win32 adapter layer.
#pragma once

#include <cstdint>

namespace Fare {

// A point in screen pixels with the layout of the system's POINT, x then y.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The cursor position that the mouse look works from; (0, 0) until the first read.
inline ScreenPoint MousePos;

// The cursor's position into MousePos; a failed read leaves it as it stands.
void ReadMousePos();
// Moves the system cursor to x, y in screen pixels.
void SetMousePos(std::int32_t x, std::int32_t y);

}  // namespace Fare
