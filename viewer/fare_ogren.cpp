#include "viewer/fare_ogren.h"

#include <windows.h>

namespace FareÖğren {

namespace {

POINT point{};  // a failed read leaves it as it stands

}  // namespace

std::int32_t MouseX() {
    GetCursorPos(&point);
    return point.x;
}

std::int32_t MouseY() {
    GetCursorPos(&point);
    return point.y;
}

}  // namespace FareÖğren
