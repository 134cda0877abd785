// A viewer host that records what the viewer asked of its window.
#pragma once

#include <functional>
#include <vector>

#include "viewer/viewer_host.h"

namespace testing_support {

// What StopViewer throws in place of ending the process.
struct ViewerStopped {};

class RecordingViewerHost final : public viewer::ViewerHost {
public:
    RecordingViewerHost(float width = 0, float height = 0) : width_(width), height_(height) {}

    void SwapSurfaceBuffers() override {
        ++swaps;
        if (on_swap) on_swap();
    }
    float SurfaceScaleWidth() override { return width_; }
    float SurfaceScaleHeight() override { return height_; }
    void ShowNotice(viewer::NoticePicture notice) override { notices.push_back(notice); }
    [[noreturn]] void StopViewer() override {
        ++stops;
        throw ViewerStopped{};
    }

    int swaps = 0;
    int stops = 0;
    std::function<void()> on_swap;  // sees each presented frame
    std::vector<viewer::NoticePicture> notices;

private:
    float width_, height_;
};

}  // namespace testing_support
