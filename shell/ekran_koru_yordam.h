// Module EkranKoruYordam: the program's start-up, which reads the screen-saver command
// line and opens what it asks for, with the single-instance test and the password change.
// Win32 adapter layer.
#pragma once

#include <cstdint>

namespace EkranKoruYordam {

extern std::int16_t TwipsPerPixelX;
extern std::int16_t TwipsPerPixelY;
extern std::int32_t PreviewHost;  // the host's window handle from "/P" or "/A"

void Main();
bool NotRunning(const char* title);
void ChangePassword();

}  // namespace EkranKoruYordam
