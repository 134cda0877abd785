/*
 * A form timer joins its form's list when constructed. It runs only while the form has a window,
 * the timer is enabled and its interval is above zero.
 */
#include "toolkit/timer.h"

#include "toolkit/form.h"

namespace toolkit {

Timer::Timer(Form& form, UINT interval_ms, bool enabled) : form_(form), interval_ms_(interval_ms), enabled_(enabled) {
    form.timers_.push_back(this);
}

void Timer::SetEnabled(bool enabled) {
    // An unchanged state does nothing, so enabling twice does not restart the interval.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) Start(); else Stop();
}

void Timer::Start() {
    // The object's address is the timer id, so no two live timers share one.
    if (form_.hWnd() && enabled_ && interval_ms_ > 0) SetTimer(form_.hWnd(), Id(), interval_ms_, nullptr);
}

void Timer::Stop() {
    if (form_.hWnd()) KillTimer(form_.hWnd(), Id());
}

}  // namespace toolkit
