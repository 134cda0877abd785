/*
 * Through the host, hides both notices, stops Timer2, starts the tour timer and focuses the
 * surface.
 */
#include "viewer/notice_timer.h"

namespace viewer {

void Timer2_Timer(ViewerHost& host) {
    host.HideNotice(NoticePicture::MediumQuality);
    host.HideNotice(NoticePicture::LowQuality);
    host.SwitchNoticeTimerOff();
    host.SwitchTourTimerOn();
    host.FocusSurface();
}

}  // namespace viewer
