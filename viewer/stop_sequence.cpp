/*
 * Runs the three stop steps in order; the last never returns.
 */
#include "viewer/stop_sequence.h"

namespace viewer {

void StopViewer(ViewerHost& host) {
    host.UnhookWheelFromSurface();
    host.ShowCursorOnce();
    host.EndProcessAtOnce();
}

}  // namespace viewer
