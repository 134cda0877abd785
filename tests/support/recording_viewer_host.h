// A viewer host that records what the viewer asked of its window.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "viewer/viewer_host.h"

namespace testing_support {

// What EndProcessAtOnce throws in place of ending the process.
struct ProcessEnded {};

// The steps of an end of the viewer, as the host was asked for them.
enum class EndStep { UnhookWheel, ShowCursor, EndProcess };

// For GoogleTest's messages.
inline void PrintTo(EndStep step, std::ostream* out) {
    *out << (step == EndStep::UnhookWheel ? "unhook the wheel"
             : step == EndStep::ShowCursor ? "show the cursor"
                                           : "end the process");
}

// A point in screen pixels, as the fake cursor and its MousePos hold it.
struct FakePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const FakePoint&) const = default;
};

class RecordingViewerHost final : public viewer::ViewerHost {
public:
    // The form's client area is the surface's size unless a test sets it apart.
    RecordingViewerHost(float width = 0, float height = 0)
        : client_width(width), client_height(height), width_(width), height_(height) {}

    void SwapSurfaceBuffers() override {
        ++swaps;
        if (on_swap) on_swap();
    }
    float SurfaceScaleWidth() override { return width_; }
    float SurfaceScaleHeight() override { return height_; }
    void ShowNotice(viewer::NoticePicture notice) override {
        notices.push_back(notice);
        visible_notices.insert(notice);
        if (on_notice) on_notice();
    }
    void HideNotice(viewer::NoticePicture notice) override { visible_notices.erase(notice); }
    void SwitchNoticeTimerOff() override { notice_timer_on = false; }
    void SwitchTourTimerOn() override { tour_timer_on = true; }
    float FormClientWidth() override { return client_width; }
    float FormClientHeight() override { return client_height; }
    bool KeyChartVisible() override { return chart_visible; }
    void ShowKeyChart(const viewer::BoxPlace& place) override {
        chart_places.push_back(place);
        chart_visible = true;
    }
    void HideKeyChart() override { chart_visible = false; }
    void FocusSurface() override { ++focus_requests; }
    std::uintptr_t ActiveWindow() override {
        ++active_window_queries;
        return active_window;
    }
    bool MessageBoxOpen() override { return message_box_open; }
    [[noreturn]] void EndProcessAtOnce() override {
        ++immediate_ends;
        end_steps.push_back(EndStep::EndProcess);
        throw ProcessEnded{};
    }
    void UnhookWheelFromSurface() override { end_steps.push_back(EndStep::UnhookWheel); }
    void ShowCursorOnce() override { end_steps.push_back(EndStep::ShowCursor); }
    void SetCursorPosition(std::int32_t x, std::int32_t y) override {
        cursor_moves.push_back({x, y});
        if (cursor_follows_moves) cursor = {x, y};
    }
    void ReadMousePos() override {
        ++mouse_reads;
        mouse_pos = cursor;
    }

    int swaps = 0;
    int immediate_ends = 0;
    std::vector<EndStep> end_steps;
    int focus_requests = 0;
    int active_window_queries = 0;
    std::uintptr_t active_window = 0;  // what ActiveWindow answers
    bool message_box_open = false;     // what MessageBoxOpen answers
    std::function<void()> on_swap;     // sees each presented frame
    std::vector<viewer::NoticePicture> notices;  // each showing of a notice
    std::function<void()> on_notice;             // runs as each notice is shown
    std::set<viewer::NoticePicture> visible_notices;
    bool notice_timer_on = true;  // both timers run from the window's creation
    bool tour_timer_on = true;
    float client_width, client_height;
    bool chart_visible = false;
    std::vector<viewer::BoxPlace> chart_places;  // each showing of the key chart

    // The fake screen and cursor: MousePos is what the viewer passes to the mouse look.
    FakePoint cursor;
    bool cursor_follows_moves = true;  // false: a system that does not move the cursor
    FakePoint mouse_pos;
    std::vector<FakePoint> cursor_moves;
    int mouse_reads = 0;

private:
    float width_, height_;
};

}  // namespace testing_support
