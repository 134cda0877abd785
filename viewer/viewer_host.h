// What the viewer asks of its window and of the system. Layers: the portable viewer
// code (view state, drawing pipeline, texture loader) calls only this; Form1
// implements it over Win32, and tests implement it with a recording fake.
#pragma once

namespace viewer {

enum class NoticePicture { LowQuality, MediumQuality };

struct ViewerHost {
    virtual void SwapSurfaceBuffers() = 0;  // present the frame drawn on Picture1
    virtual float SurfaceScaleWidth() = 0;  // Picture1's size in pixels
    virtual float SurfaceScaleHeight() = 0;
    virtual void ShowNotice(NoticePicture notice) = 0;
    // The orderly end of the viewer: hook taken away, cursor shown, process ended.
    [[noreturn]] virtual void StopViewer() = 0;

protected:
    ~ViewerHost() = default;
};

}  // namespace viewer
