// The viewer stop sequence, the orderly end of the viewer: the close events of Form1 and
// the keys that leave the viewer run it. The window watch ends the process without it.
// Portable: the steps go through ViewerHost.
#pragma once

#include "viewer/viewer_host.h"

namespace viewer {

// Takes the wheel hook away, shows the cursor once, and ends the process at once: it does
// not return, and nothing after it runs.
void StopViewer(ViewerHost& host);

}  // namespace viewer
