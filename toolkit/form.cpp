#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/embedded_picture.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"
#include "toolkit/window_trampoline.h"

namespace toolkit {

namespace {

constexpr const wchar_t* kClassName = L"SaranthForm";

DWORD StyleFor(BorderStyle border) {
    if (border == BorderStyle::None) return WS_POPUP | WS_CLIPCHILDREN;
    return WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;  // fixed single: no maximise, no minimise
}

}  // namespace

Form::Form(const FormSettings& settings) : Container(settings.scale), settings_(settings) {}

void Form::Load() {
    if (Loaded()) return;
    static const ATOM registered = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = WindowTrampoline<Form>;
        wc.hInstance = Instance();
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        return RegisterClassW(&wc);
    }();
    (void)registered;

    const DWORD style = StyleFor(settings_.border);
    int x = TwipsToPixelsX(settings_.left), y = TwipsToPixelsY(settings_.top);
    int w = TwipsToPixelsX(settings_.width), h = TwipsToPixelsY(settings_.height);
    if (settings_.client_width > 0 && settings_.client_height > 0) {
        RECT outer = {0, 0, TwipsToPixelsX(settings_.client_width), TwipsToPixelsY(settings_.client_height)};
        AdjustWindowRectEx(&outer, style, FALSE, 0);
        w = outer.right - outer.left;
        h = outer.bottom - outer.top;
    }
    if (settings_.centred) {
        x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    }
    // Out of the task bar: owned by the hidden application window.
    const HWND owner = settings_.show_in_taskbar ? nullptr : ApplicationWindow();
    CreateWindowExW(0, kClassName, settings_.caption.c_str(), style, x, y, w, h, owner, nullptr,
                    Instance(), this);
    if (!window_) return;
    if (settings_.icon_resource != 0) {
        SendMessageW(window_, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(LoadProgramIcon(settings_.icon_resource, GetSystemMetrics(SM_CXICON))));
        SendMessageW(window_, WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(LoadProgramIcon(settings_.icon_resource, GetSystemMetrics(SM_CXSMICON))));
    }
    CreateChildren();
    for (Timer* timer : timers_) timer->Start();
    RegisterLoaded(*this);
    ApplyTaskVisibility();
    Form_Load();
}

void Form::Show() {
    Load();
    if (!Loaded() || IsWindowVisible(window_)) return;
    showing_ = true;
    activate_pending_ = false;
    resized_while_showing_ = false;
    ShowWindow(window_, settings_.maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    showing_ = false;
    // The first showing always lays out the form, then activates it.
    if (!resized_while_showing_) Form_Resize();
    if (activate_pending_) RaiseActivate();
}

void Form::Unload() {
    if (!Loaded()) return;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) return;
    for (Timer* timer : timers_) timer->Stop();
    unloading_ = true;
    DestroyWindow(window_);
    unloading_ = false;
}

void Form::Move(float left, float top, float width, float height) {
    SetWindowPos(window_, nullptr, TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                 TwipsToPixelsY(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetWidth(float width) {
    RECT r;
    GetWindowRect(window_, &r);
    SetWindowPos(window_, nullptr, 0, 0, TwipsToPixelsX(width), r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetHeight(float height) {
    RECT r;
    GetWindowRect(window_, &r);
    SetWindowPos(window_, nullptr, 0, 0, r.right - r.left, TwipsToPixelsY(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ApplyTaskVisibility() {
    if (!window_) return;
    // Tool windows do not show in the task list.
    const LONG_PTR ex = GetWindowLongPtrW(window_, GWL_EXSTYLE);
    const LONG_PTR wanted = TaskVisible() ? (ex & ~WS_EX_TOOLWINDOW) : (ex | WS_EX_TOOLWINDOW);
    if (wanted != ex) SetWindowLongPtrW(window_, GWL_EXSTYLE, wanted);
}

void Form::RaiseActivate() {
    if (ActiveForm() == this) return;
    SetActiveForm(this);
    Form_Activate();
}

void Form::PaintWindow() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    DrawLabels(dc);
    EndPaint(window_, &ps);
}

LRESULT Form::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = window_;
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        const HBRUSH brush = CreateSolidBrush(ResolveColour(settings_.background));
        FillRect(reinterpret_cast<HDC>(wp), &r, brush);
        DeleteObject(brush);
        return 1;
    }
    case WM_PAINT:
        PaintWindow();
        return 0;
    case WM_SIZE:
        // Sizes given while the form is still hidden (inside Load) raise no Resize.
        if (IsWindowVisible(hwnd)) {
            resized_while_showing_ = true;
            Form_Resize();
        }
        return 0;
    case WM_GETMINMAXINFO:
        if (settings_.border == BorderStyle::None) {
            // A borderless form maximised covers the whole screen, task bar included.
            auto* info = reinterpret_cast<MINMAXINFO*>(lp);
            info->ptMaxPosition = {0, 0};
            info->ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE) {
            // The default handling gives the form itself the focus; it goes first, so that
            // a focus that Activate gives to a control stays there.
            const LRESULT result = DefWindowProcW(hwnd, msg, wp, lp);
            if (showing_) {
                activate_pending_ = true;
            } else {
                RaiseActivate();
            }
            return result;
        } else {
            // Destroying the active form hands activation on; the form being unloaded
            // has had its Unload and raises nothing more but Terminate.
            Form* other = LoadedFormOf(reinterpret_cast<HWND>(lp));
            if (other && other != this && !unloading_) Form_Deactivate();
        }
        break;
    case WM_TIMER:
        // A late tick of a timer switched off, or an id that is not ours, does nothing.
        for (Timer* timer : timers_) {
            if (timer->Id() == static_cast<UINT_PTR>(wp) && timer->Enabled() && timer->OnTimer) {
                timer->OnTimer();
                break;
            }
        }
        return 0;
    case WM_CLOSE:
        Unload();
        return 0;
    case WM_NCDESTROY:
        window_ = nullptr;
        RegisterUnloaded(*this);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace toolkit
