// Module FareÖğren: the cursor's coordinates, read afresh by each call into a point of
// the module's own, never into Fare's MousePos. Win32 adapter layer.
#pragma once

#include <cstdint>

namespace FareÖğren {

std::int32_t MouseX();  // screen pixels
std::int32_t MouseY();

}  // namespace FareÖğren
