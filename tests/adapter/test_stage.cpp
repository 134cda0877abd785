/*
 * Builds the shared stage for the adapter tests. Each RecordingForm event goes first into the
 * form's own list, then, prefixed with the form's name, into the one process-wide Journal, and
 * after that on_event may react. JournalOf filters that journal by event. ToolkitTest hands out
 * forms, boxes, labels and timers that KeepForProgram holds until the program exits, and it
 * unloads its own forms in TearDown. PumpUntil and PumpPending drive this thread's messages, while
 * WindowPixels and PictureColour turn window captures and decoded pictures into COLORREF values.
 */
#include "tests/adapter/test_stage.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace adapter_test {

namespace {

// Kept until the program ends; see ToolkitTest.
template <class T, class... Args>
T& KeepForProgram(Args&&... args) {
    // There is one vector for each T. References stay valid as it grows, because only the
    // unique_ptrs move and the objects they own do not.
    static std::vector<std::unique_ptr<T>> kept;
    kept.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return *kept.back();
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> JournalOf(std::initializer_list<const char*> events) {
    std::vector<std::string> found;
    for (const std::string& entry : Journal()) {
        // The event is what follows the first dot, so "A.Load" gives "Load". An entry without a
        // dot is compared whole, because npos + 1 wraps to 0.
        const std::string event = entry.substr(entry.find('.') + 1);
        if (std::any_of(events.begin(), events.end(), [&](const char* e) { return event == e; })) {
            found.push_back(entry);
        }
    }
    return found;
}

RecordingForm::RecordingForm(std::string name, const toolkit::FormSettings& settings)
    : toolkit::Form(settings), name_(std::move(name)) {}

void RecordingForm::Form_Load() {
    Record("Load");
    // on_load runs after "Load" is recorded, so it already sees that event in Events().
    if (on_load) on_load(*this);
}
void RecordingForm::Form_Resize() { Record("Resize"); }
void RecordingForm::Form_Activate() { Record("Activate"); }
void RecordingForm::Form_Deactivate() { Record("Deactivate"); }
void RecordingForm::Form_Unload(int& cancel) {
    Record("Unload");
    // The test's value becomes the answer; the unload tests treat any nonzero value as a refusal.
    cancel = cancel_unload;
}
void RecordingForm::Form_Terminate() { Record("Terminate"); }

void RecordingForm::Record(const char* event) {
    events_.emplace_back(event);
    Journal().push_back(name_ + "." + event);
    // on_event comes last, so it sees both the form's list and the journal already updated.
    if (on_event) on_event(*this);
}

toolkit::FormSettings FormAt(int left, int top, int width, int height, toolkit::BorderStyle border,
                             toolkit::ScaleMode scale) {
    toolkit::FormSettings settings;
    settings.caption = L"toolkit test";
    settings.border = border;
    settings.scale = scale;
    // Pixels times twips per pixel: at 15 twips per pixel, a left of 20 gives 300.
    settings.left = static_cast<float>(left) * toolkit::TwipsPerPixelX();
    settings.top = static_cast<float>(top) * toolkit::TwipsPerPixelY();
    settings.width = static_cast<float>(width) * toolkit::TwipsPerPixelX();
    settings.height = static_cast<float>(height) * toolkit::TwipsPerPixelY();
    return settings;
}

bool PumpUntil(const std::function<bool()>& condition, DWORD bound_ms) {
    const ULONGLONG deadline = GetTickCount64() + bound_ms;
    for (;;) {
        if (condition()) return true;
        PumpPending();
        // The condition is checked both before and after pumping, so a condition that is already
        // true, or that pumping makes true, returns without waiting.
        if (condition()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        // The wait ends early when input arrives, and never lasts past 50 ms, so the deadline is
        // checked at least that often. With 120 ms left, the wait is 50 ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 50)),
                                  QS_ALLINPUT);
    }
}

void PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is taken off the queue but not dispatched, so it cannot end a later
        // RunMessageLoop.
        if (msg.message == WM_QUIT) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

WindowPixels::WindowPixels(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return;
    const HDC window_dc = GetWindowDC(window);
    const HDC memory = CreateCompatibleDC(window_dc);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, window_dc, 0, 0, SRCCOPY);
    // Makes sure the blit has reached the DIB bits before they are copied.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(first, first + static_cast<size_t>(width_) * height_);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(window, window_dc);
    DeleteObject(bitmap);
}

COLORREF WindowPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const std::uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    // Each 32-bit pixel is 0x00RRGGBB and is repacked into COLORREF order: 0x00112233 gives
    // RGB(0x11, 0x22, 0x33).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

COLORREF PictureColour(const toolkit::DecodedPicture& picture, int x, int y) {
    // Rows are stored bottom-up at 3 bytes per pixel, with no padding assumed. For width 4 and
    // height 2, (1, 0) starts at byte ((2-1-0)*4+1)*3 = 15.
    const std::uint8_t* p =
        picture.bgr.data() + (static_cast<size_t>(picture.height - 1 - y) * picture.width + x) * 3;
    return RGB(p[2], p[1], p[0]);
}

void ToolkitTest::SetUp() {
    // Messages left from earlier are dispatched before the journal is cleared, so their events
    // cannot appear in this test.
    PumpPending();
    Journal().clear();
}

void ToolkitTest::TearDown() {
    for (RecordingForm* form : forms_) {
        // Resetting these means no unload can be refused, and no callback that captured this
        // test's locals runs after the test.
        form->cancel_unload = 0;
        form->on_event = nullptr;
        form->Unload();
    }
    toolkit::SetTaskVisible(true);
    PumpPending();
}

RecordingForm& ToolkitTest::MakeForm(const std::string& name, const toolkit::FormSettings& settings) {
    RecordingForm& form = KeepForProgram<RecordingForm>(name, settings);
    // Only forms are remembered per test. Boxes, labels and timers live on with their containers
    // and are not touched in TearDown.
    forms_.push_back(&form);
    return form;
}

toolkit::PictureBox& ToolkitTest::MakeBox(toolkit::Container& container,
                                          const toolkit::PictureBoxSettings& settings) {
    return KeepForProgram<toolkit::PictureBox>(container, settings);
}

toolkit::Label& ToolkitTest::MakeLabel(toolkit::Container& container, const toolkit::LabelSettings& settings) {
    return KeepForProgram<toolkit::Label>(container, settings);
}

toolkit::Timer& ToolkitTest::MakeTimer(toolkit::Form& form, UINT interval_ms, bool enabled) {
    return KeepForProgram<toolkit::Timer>(form, interval_ms, enabled);
}

}  // namespace adapter_test
