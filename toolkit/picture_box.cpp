/*
 * Implements the picture box as a child window. The constructor only records the settings and
 * joins the container's list of boxes; the window itself comes later from Create, which the friend
 * Container can reach. Messages arrive through the shared trampoline at HandleMessage. Painting
 * copies the decoded picture from a cached DIB section, draws the labels and then raises Paint.
 * The position setters store the new value and call Place, and WM_NCDESTROY frees the bitmap and
 * clears the handle.
 */
#include "toolkit/picture_box.h"

#include "toolkit/application.h"
#include "toolkit/window_trampoline.h"

namespace toolkit {

namespace {

constexpr const wchar_t* kClassName = L"SaranthPictureBox";

// Bit 1 is Shift, 2 is Ctrl and 4 is Alt; GetKeyState is negative while a key is down, so holding
// Ctrl and Alt gives 6.
int ShiftState() {
    int shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
    if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
    if (GetKeyState(VK_MENU) < 0) shift |= 4;
    return shift;
}

// Bit 1 is left, 2 is right and 4 is middle, taken from the message's MK_ flags: left and middle
// down gives 5.
int MouseButtons(WPARAM wp) {
    int buttons = 0;
    if (wp & MK_LBUTTON) buttons |= 1;
    if (wp & MK_RBUTTON) buttons |= 2;
    if (wp & MK_MBUTTON) buttons |= 4;
    return buttons;
}

// Copies the 24-bit pixels, still bottom row first, into a new DIB section whose rows are padded
// to four bytes; nullptr when the section cannot be made.
HBITMAP MakeBitmap(const DecodedPicture& picture) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = picture.height;  // bottom row first, as decoded
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    const int source_row = picture.width * 3;
    // Rounds up to a multiple of four: a width of 217 gives 651 source bytes and 652 in the DIB,
    // which is why the copy goes row by row.
    const int dib_row = (source_row + 3) & ~3;
    for (int y = 0; y < picture.height; ++y) {
        CopyMemory(static_cast<BYTE*>(bits) + static_cast<size_t>(y) * dib_row,
                   picture.bgr.data() + static_cast<size_t>(y) * source_row, source_row);
    }
    return bitmap;
}

}  // namespace

// The box's own scale applies to its children; no window exists until Create.
PictureBox::PictureBox(Container& container, const PictureBoxSettings& settings)
    : Container(settings.scale),
      container_(container),
      settings_(settings),
      left_(settings.left),
      top_(settings.top),
      width_(settings.width),
      height_(settings.height),
      visible_(settings.visible),
      picture_(settings.picture_resource) {
    container.boxes_.push_back(this);
}

void PictureBox::Create() {
    // The static initialiser registers the class once per process. CS_OWNDC is what makes hDC
    // return the same context every time, which the pixel format, the rendering context and
    // SwapBuffers in Form1 depend on.
    static const ATOM registered = [] {
        WNDCLASSW wc = {};
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = WindowTrampoline<PictureBox>;
        wc.hInstance = Instance();
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        return RegisterClassW(&wc);
    }();
    (void)registered;

    DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (settings_.border) style |= WS_BORDER;  // a flat single line, one pixel wide
    if (visible_) style |= WS_VISIBLE;
    // this is passed as the creation parameter, so the trampoline sets window_ during WM_NCCREATE,
    // before CreateWindowExW returns.
    window_ = CreateWindowExW(0, kClassName, L"", style, container_.ToPixelsX(left_), container_.ToPixelsY(top_),
                              container_.ToPixelsX(width_), container_.ToPixelsY(height_), container_.hWnd(),
                              nullptr, Instance(), this);
    // Runs after the window exists, since a child box uses container_.hWnd() as its parent.
    CreateChildren();
}

HDC PictureBox::hDC() const { return GetDC(window_); }

void PictureBox::SetVisible(bool visible) {
    visible_ = visible;
    // SW_SHOWNA shows the window without activating it. Before Create, only visible_ changes, and
    // Create turns it into WS_VISIBLE.
    if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

void PictureBox::Place() {
    // Before Create the stored values wait and are used when the window is made.
    if (!window_) return;
    SetWindowPos(window_, nullptr, container_.ToPixelsX(left_), container_.ToPixelsY(top_),
                 container_.ToPixelsX(width_), container_.ToPixelsY(height_), SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureBox::SetLeft(float left) { left_ = left; Place(); }
void PictureBox::SetTop(float top) { top_ = top; Place(); }
void PictureBox::SetWidth(float width) { width_ = width; Place(); }
void PictureBox::SetHeight(float height) { height_ = height; Place(); }

// Sets all four values and then moves the window once, where the four setters would each call
// SetWindowPos.
void PictureBox::Move(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Place();
}

void PictureBox::SetFocus() { ::SetFocus(window_); }

// The picture is drawn at its own size from the corner, without stretching: a larger one is
// clipped, and a smaller one leaves the background that WM_ERASEBKGND painted.
void PictureBox::PaintWindow() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    const DecodedPicture& picture = picture_.Get();
    if (!picture.bgr.empty()) {
        // Get decodes on demand; the DIB is made on the first paint and kept until WM_NCDESTROY.
        if (!picture_bitmap_) picture_bitmap_ = MakeBitmap(picture);
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(memory, picture_bitmap_);
        BitBlt(dc, 0, 0, picture.width, picture.height, memory, 0, 0, SRCCOPY);
        // The old bitmap is put back before DeleteDC, so picture_bitmap_ is no longer selected and
        // stays usable for the next paint.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    DrawLabels(dc);
    // Paint runs last, inside BeginPaint and EndPaint, so what it draws lies over the picture and
    // the labels.
    if (OnPaint) OnPaint();
    EndPaint(window_, &ps);
}

LRESULT PictureBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = window_;
    switch (msg) {
    case WM_ERASEBKGND:
        // A box with a Paint event draws its whole surface itself (the OpenGL surface):
        // erasing first would only flicker.
        if (!OnPaint) {
            RECT r;
            GetClientRect(hwnd, &r);
            const HBRUSH brush = CreateSolidBrush(ResolveColour(settings_.background));
            FillRect(reinterpret_cast<HDC>(wp), &r, brush);
            DeleteObject(brush);
        }
        // Nonzero tells the system the background is done, even when nothing was filled.
        return 1;
    case WM_PAINT:
        PaintWindow();
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown) {
            // A handled key stops here; with no handler, the key goes on to DefWindowProc.
            OnKeyDown(static_cast<int>(wp), ShiftState());
            return 0;
        }
        break;
    case WM_SYSKEYDOWN:
        // NOTE: F10 and Alt combinations arrive as WM_SYSKEYDOWN; KeyDown sees them like
        // any key, and the default handling still follows, so that Alt+F4 and Alt+Space
        // keep working over the picture.
        if (OnKeyDown) OnKeyDown(static_cast<int>(wp), ShiftState());
        break;
    case WM_MOUSEMOVE:
        if (OnMouseMove) {
            // The cast to short keeps the negative coordinates that occur left of or above the
            // window; FromPixels turns them into the box's own scale.
            const auto x = static_cast<short>(LOWORD(lp));
            const auto y = static_cast<short>(HIWORD(lp));
            OnMouseMove(MouseButtons(wp), ShiftState(), FromPixelsX(x), FromPixelsY(y));
        }
        return 0;
    case WM_NCDESTROY:
        // Clearing window_ makes Place and SetVisible do nothing after the window is gone.
        if (picture_bitmap_) DeleteObject(picture_bitmap_);
        picture_bitmap_ = nullptr;
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace toolkit
