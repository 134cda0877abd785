// What the adapter tests share: forms that record their events, toolkit objects kept for
// the life of the test program, bounded message pumping, and pixels read back from real
// windows. Win32 adapter layer (tests).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/timer.h"

namespace adapter_test {

// The events of every form as they came, each "<form name>.<event>".
std::vector<std::string>& Journal();
// The journal's entries for the given events only, in order.
std::vector<std::string> JournalOf(std::initializer_list<const char*> events);

class RecordingForm final : public toolkit::Form {
public:
    RecordingForm(std::string name, const toolkit::FormSettings& settings);

    const std::string& Name() const { return name_; }
    // This form's own events ("Load", "Resize", ...), kept across tests like the form itself.
    const std::vector<std::string>& Events() const { return events_; }

    int cancel_unload = 0;                         // what Form_Unload answers
    std::function<void(RecordingForm&)> on_load;   // runs inside Form_Load
    std::function<void(RecordingForm&)> on_event;  // runs after any event is recorded

private:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;
    void Form_Terminate() override;
    void Record(const char* event);

    std::string name_;
    std::vector<std::string> events_;
};

// Outer place and size given in pixels, turned into the twips the form data takes.
toolkit::FormSettings FormAt(int left, int top, int width, int height,
                             toolkit::BorderStyle border = toolkit::BorderStyle::None,
                             toolkit::ScaleMode scale = toolkit::ScaleMode::Pixels);

// Dispatches this thread's messages until condition() holds or the bound passes; returns
// condition(). A WM_QUIT met on the way is dropped: only RunMessageLoop may act on it.
bool PumpUntil(const std::function<bool()>& condition, DWORD bound_ms = 10000);
// Dispatches what is queued now, WM_QUIT included.
void PumpPending();

// A window's pixels, non-client area included, as 0x00RRGGBB.
class WindowPixels {
public:
    explicit WindowPixels(HWND window);
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const;  // as a COLORREF, comparable with RGB() and GetSysColor()

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The colour of a decoded picture at (x, y), y counted from the top.
COLORREF PictureColour(const toolkit::DecodedPicture& picture, int x, int y);

// Each test starts with no form loaded and an empty journal; whatever forms it made are
// unloaded when it ends, and what that leaves in the queue (the WM_QUIT too) is drained.
//
// Form objects live for the whole test program, as the program's own forms do: the
// application raises Terminate, when its message loop ends, for every form ever loaded.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingForm& MakeForm(const std::string& name, const toolkit::FormSettings& settings);
    toolkit::PictureBox& MakeBox(toolkit::Container& container, const toolkit::PictureBoxSettings& settings);
    toolkit::Label& MakeLabel(toolkit::Container& container, const toolkit::LabelSettings& settings);
    toolkit::Timer& MakeTimer(toolkit::Form& form, UINT interval_ms, bool enabled);

private:
    std::vector<RecordingForm*> forms_;
};

}  // namespace adapter_test
