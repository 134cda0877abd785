// Module FareGösterGizle: one step down or up of the system's cursor display count.
// Win32 adapter layer.
#pragma once

namespace FareGösterGizle {

void CursorHide();
void CursorShow();

}  // namespace FareGösterGizle
