#include "viewer/form1.h"

#include <windows.h>

#include "resources/resource_ids.h"
#include "shell/window_title.h"
#include "toolkit/application.h"
#include "toolkit/message_box.h"
#include "toolkit/screen.h"
#include "viewer/drawing_state.h"
#include "viewer/fare.h"
#include "viewer/gl_inicializace.h"
#include "viewer/box_layout.h"
#include "viewer/key_isle.h"
#include "viewer/notice_timer.h"
#include "viewer/startup_error_box.h"
#include "viewer/stop_sequence.h"
#include "viewer/texture_loader.h"
#include "viewer/wheel_zoom.h"

namespace viewer {

namespace {

toolkit::FormSettings WindowData() {
    toolkit::FormSettings s;
    s.caption = shell::WindowTitleWide;
    s.border = toolkit::BorderStyle::None;
    s.scale = toolkit::ScaleMode::Pixels;
    s.maximised = true;
    s.show_in_taskbar = false;
    s.icon_resource = IDI_PROGRAM_ICON;
    s.width = 12000;
    s.height = 7665;
    return s;
}

toolkit::PictureBoxSettings Box(float left, float top, float width, float height, bool border, bool visible,
                                int picture) {
    toolkit::PictureBoxSettings s;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.border = border;
    s.visible = visible;
    s.picture_resource = picture;
    return s;
}

toolkit::LabelSettings KeyHint() {
    toolkit::LabelSettings s;
    s.left = 0;
    s.top = 8;
    s.caption = L"F1 = Yard\u0131m - F10 \u00C7\u0131k\u0131\u015F";
    s.charset = TURKISH_CHARSET;
    return s;
}

}  // namespace

Form1& DefaultForm1() {
    static Form1 form1;
    return form1;
}

Form1::Form1()
    : toolkit::Form(WindowData()),
      Timer1(*this, 1, true),
      Picture2(*this, Box(0, 352, 652, 292, true, false, IDR_KEY_CHART)),
      Picture1(*this, Box(0, 0, 800, 511, false, true, 0)),
      Timer2(*this, 5000, true),
      Foto_Orta_Mesaj(Picture1, Box(0, 256, 610, 80, true, false, IDR_NOTICE_MEDIUM)),
      Foto_Dusuk_Mesaj(Picture1, Box(0, 160, 610, 80, true, false, IDR_NOTICE_LOW)),
      Foto_Kucuk(Picture1, Box(224, 32, 177, 121, true, false, IDR_PHOTOGRAPH_SMALL)),
      Foto_Buyuk(Picture1, Box(0, 0, 217, 153, true, false, IDR_PHOTOGRAPH_LARGE)),
      Label1(*this, KeyHint()) {
    Picture1.OnPaint = [this] { pipeline_.PaintRoutine(); };
    Timer1.OnTimer = [this] { heartbeat_.Timer1_Timer(); };
    Timer2.OnTimer = [this] { viewer::Timer2_Timer(*this); };
    // Every picture box takes keys and turns the view alike: the shift state and the
    // event's own position play no part.
    for (toolkit::PictureBox* box :
         {&Picture1, &Picture2, &Foto_Buyuk, &Foto_Kucuk, &Foto_Orta_Mesaj, &Foto_Dusuk_Mesaj}) {
        box->OnKeyDown = [this](int key_code, int) { key_isle(static_cast<std::int16_t>(key_code)); };
        box->OnMouseMove = [this](int, int, float, float) {
            mouse_look_.MouseMove(Fare::MousePos.x, Fare::MousePos.y);
        };
    }
}

void Form1::Form_Load() {
    // The photograph that the loader nearly always chooses, and the notice that goes with
    // it, decode on worker threads while the pixel format and the rendering context are
    // made; the loader waits for the photograph only when it needs the pixels.
    Foto_Buyuk.DecodePictureInBackground();
    Foto_Orta_Mesaj.DecodePictureInBackground();
    SetHeight(0);
    SetWidth(0);
    state_.EyeX = 0;
    state_.EyeY = 0;
    state_.EyeZ = 18;
    state_.FieldOfView = 100;
    opengl_ayarlar1();
    GLinicializace::HookWheel(Picture1.hWnd(), [this](std::int32_t wParam) { scroll_move(wParam); });
    toolkit::SetTaskVisible(false);
    ShowCursor(FALSE);
    Move(0, 0, toolkit::ScreenWidthTwips(), toolkit::ScreenHeightTwips());
}

void Form1::opengl_ayarlar1() {
    RunSetupOrShowStartupError([this] {
        if (state_.SphereScale == 0) state_.SphereScale = 0.6f;
        state_.RotationX = 0;
        state_.RotationY = 0;
        state_.RotationZ = 0;
        GLinicializace::SetupPixelFormat(Picture1.hDC());
        const HGLRC context = wglCreateContext(Picture1.hDC());
        wglMakeCurrent(Picture1.hDC(), context);
        SetDrawingState();
        LoadGLTextures();
    });
}

bool Form1::LoadGLTextures() {
    // Where the small photograph is chosen, the large one that Form_Load set decoding is
    // never used: its 12 MB go as soon as its worker has ended.
    const Photographs photographs([this]() -> toolkit::DecodedPicture& { return Foto_Kucuk.Picture(); },
                                  [this]() -> toolkit::DecodedPicture& { return Foto_Buyuk.Picture(); },
                                  [this] { Foto_Buyuk.ReleasePicture(); });
    return viewer::LoadGLTextures(photographs, *this, DefaultTemporaryFolder(), TextureNames);
}

void Form1::Form_Resize() {
    Picture1.SetWidth(ScaleWidth());
    Picture1.SetHeight(ScaleHeight());
    pipeline_.FullRedraw();
    // The first frame is drawn: the key chart decodes now, out of the way, so that F1
    // finds it ready.
    Picture2.DecodePictureInBackground();
    for (toolkit::PictureBox* notice : {&Foto_Dusuk_Mesaj, &Foto_Orta_Mesaj}) {
        const BoxPlace place = CentredNoticePlace(ScaleWidth(), ScaleHeight());
        notice->SetLeft(place.left);
        notice->SetTop(place.top);
        notice->SetWidth(place.width);
        notice->SetHeight(place.height);
    }
}

void Form1::Form_Activate() {
    SetWindowPos(hWnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FocusSurface();
}

void Form1::Form_Deactivate() { StopViewer(*this); }
void Form1::Form_Unload(int&) { StopViewer(*this); }
void Form1::Form_Terminate() { StopViewer(*this); }

void Form1::scroll_move(std::int32_t wParam) { viewer::scroll_move(state_, pipeline_, wParam); }

void Form1::key_isle(std::int16_t KeyCode) { viewer::key_isle(KeyCode, state_, pipeline_, *this); }

// NOTE: SetFocus on a child of a window that is not active activates that window again,
// which would hide a switch to another program from the window watch: the focus is only
// given while this window is the active one.
void Form1::FocusSurface() {
    if (GetActiveWindow() == hWnd()) Picture1.SetFocus();
}

std::uintptr_t Form1::ActiveWindow() { return reinterpret_cast<std::uintptr_t>(GetActiveWindow()); }
bool Form1::MessageBoxOpen() { return toolkit::MessageBoxOpen(); }

void Form1::EndProcessAtOnce() { toolkit::EndProcess(0); }
void Form1::UnhookWheelFromSurface() { GLinicializace::UnhookWheel(Picture1.hWnd()); }
void Form1::ShowCursorOnce() { ShowCursor(TRUE); }

void Form1::SwapSurfaceBuffers() { SwapBuffers(Picture1.hDC()); }
float Form1::SurfaceScaleWidth() { return Picture1.ScaleWidth(); }
float Form1::SurfaceScaleHeight() { return Picture1.ScaleHeight(); }
void Form1::SetCursorPosition(std::int32_t x, std::int32_t y) { SetCursorPos(x, y); }
void Form1::ReadMousePos() { Fare::ReadMousePos(); }

toolkit::PictureBox& Form1::NoticeBox(NoticePicture notice) {
    return notice == NoticePicture::LowQuality ? Foto_Dusuk_Mesaj : Foto_Orta_Mesaj;
}

void Form1::ShowNotice(NoticePicture notice) { NoticeBox(notice).SetVisible(true); }
void Form1::HideNotice(NoticePicture notice) { NoticeBox(notice).SetVisible(false); }
void Form1::SwitchNoticeTimerOff() { Timer2.SetEnabled(false); }
void Form1::SwitchTourTimerOn() { Timer1.SetEnabled(true); }

float Form1::FormClientWidth() { return ScaleWidth(); }
float Form1::FormClientHeight() { return ScaleHeight(); }
bool Form1::KeyChartVisible() { return Picture2.Visible(); }

void Form1::ShowKeyChart(const BoxPlace& place) {
    Picture2.SetLeft(place.left);
    Picture2.SetTop(place.top);
    Picture2.SetWidth(place.width);
    Picture2.SetHeight(place.height);
    Picture2.SetVisible(true);
}

void Form1::HideKeyChart() { Picture2.SetVisible(false); }

}  // namespace viewer
