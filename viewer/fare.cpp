/*
 * Reads the cursor position into MousePos by treating it as a POINT, and moves the system cursor.
 */
#include "viewer/fare.h"

#include <windows.h>

#include <bit>
#include <cstddef>

namespace Fare {

// Both bit_cast calls need identical layouts; this assert stops the build if the two ever differ.
static_assert(sizeof(ScreenPoint) == sizeof(POINT) && offsetof(ScreenPoint, x) == offsetof(POINT, x) &&
                  offsetof(ScreenPoint, y) == offsetof(POINT, y),
              "MousePos is filled by GetCursorPos as a POINT");

void ReadMousePos() {
    // Starting from MousePos keeps the old value when GetCursorPos fails.
    POINT point = std::bit_cast<POINT>(MousePos);
    GetCursorPos(&point);
    MousePos = std::bit_cast<ScreenPoint>(point);
}

void SetMousePos(std::int32_t x, std::int32_t y) { SetCursorPos(x, y); }

}  // namespace Fare
