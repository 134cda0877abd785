// The Timer event of Timer2: five seconds after the window is loaded the notice has been
// read and is hidden for good. Portable: the window is reached through ViewerHost.
#pragma once

#include "viewer/viewer_host.h"

namespace viewer {

// Hides both notices, whichever the texture loader showed, and switches Timer2 off so
// that it comes once; Timer1 is switched on, which it already is, and Picture1 gets the
// keyboard focus.
void Timer2_Timer(ViewerHost& host);

}  // namespace viewer
