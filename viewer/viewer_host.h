// What the viewer asks of its window and of the system. Layers: the portable viewer
// code (view state, drawing pipeline, texture loader, tour) calls only this; Form1
// implements it over Win32, and tests implement it with a recording fake.
#pragma once

#include <cstdint>

#include "viewer/box_layout.h"

namespace viewer {

enum class NoticePicture { LowQuality, MediumQuality };

struct ViewerHost {
    virtual void SwapSurfaceBuffers() = 0;  // present the frame drawn on Picture1
    virtual float SurfaceScaleWidth() = 0;  // Picture1's size in pixels
    virtual float SurfaceScaleHeight() = 0;
    virtual void ShowNotice(NoticePicture notice) = 0;
    virtual void HideNotice(NoticePicture notice) = 0;
    // Timer2, the notices' timer, and Timer1, the heartbeat's.
    virtual void SwitchNoticeTimerOff() = 0;
    virtual void SwitchTourTimerOn() = 0;
    virtual float FormClientWidth() = 0;  // Form1's client area in pixels
    virtual float FormClientHeight() = 0;
    virtual bool KeyChartVisible() = 0;
    // Places the key chart (left, top, width, height, in that order), then shows it.
    virtual void ShowKeyChart(const BoxPlace& place) = 0;
    virtual void HideKeyChart() = 0;
    // The keyboard focus to Picture1, where the wheel's messages go.
    virtual void FocusSurface() = 0;
    // The active window of the viewer's thread; 0 while another program is active.
    virtual std::uintptr_t ActiveWindow() = 0;
    // Whether one of the program's own message boxes (an error report) is open: its modal
    // loop goes on dispatching timer events while it waits for the user.
    virtual bool MessageBoxOpen() = 0;
    // The immediate end of the process, with nothing else done.
    [[noreturn]] virtual void EndProcessAtOnce() = 0;
    // The steps of the orderly end (viewer/stop_sequence.h) before the end itself: Picture1
    // gets back the window procedure that the wheel hook replaced; the cursor that the
    // start-up hid is shown once.
    virtual void UnhookWheelFromSurface() = 0;
    virtual void ShowCursorOnce() = 0;
    // The mouse look's cursor: moved to a screen position (Form1 covers the screen from its
    // top-left corner, so its client size is the screen's), and its position read into MousePos.
    virtual void SetCursorPosition(std::int32_t x, std::int32_t y) = 0;
    virtual void ReadMousePos() = 0;

protected:
    ~ViewerHost() = default;
};

}  // namespace viewer
