// A timer of a form: an interval in milliseconds, on or off, and its Timer event.
// Win32 adapter layer.
#pragma once

#include <windows.h>

#include <functional>

namespace toolkit {

class Form;

class Timer {
public:
    Timer(Form& form, UINT interval_ms, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    friend class Form;
    void Start();
    void Stop();
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

    Form& form_;
    UINT interval_ms_;
    bool enabled_;
};

}  // namespace toolkit
