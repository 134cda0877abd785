/*
 * Each call moves the system's cursor display counter one step; the cursor shows while the counter
 * is zero or more.
 */
#include "viewer/fare_goster_gizle.h"

#include <windows.h>

namespace FareGösterGizle {

void CursorHide() { ShowCursor(FALSE); }
void CursorShow() { ShowCursor(TRUE); }

}  // namespace FareGösterGizle
