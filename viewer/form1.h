// Form1, the viewer's one window: full screen, borderless, topmost, out of the task bar,
// with the OpenGL surface Picture1, the key chart, the notice pictures and the two sizes
// of the panorama photograph. Win32 adapter layer; it implements the viewer's host port.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/timer.h"
#include "viewer/drawing_pipeline.h"
#include "viewer/mouse_look.h"
#include "viewer/tour.h"
#include "viewer/view_state.h"
#include "viewer/viewer_host.h"

namespace viewer {

class Form1 final : public toolkit::Form, private ViewerHost {
public:
    Form1();

    void opengl_ayarlar1();
    bool LoadGLTextures();
    void key_isle(std::int16_t KeyCode);
    // One step of the wheel's zoom, given the wheel message's wParam.
    void scroll_move(std::int32_t wParam);

    // Copies the program's file into the system directory as a screen saver; a failed
    // copy is thrown to the caller.
    void ekran_koruyucu_yap();

private:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;
    void Form_Terminate() override;

    void SwapSurfaceBuffers() override;
    float SurfaceScaleWidth() override;
    float SurfaceScaleHeight() override;
    void ShowNotice(NoticePicture notice) override;
    void HideNotice(NoticePicture notice) override;
    void SwitchNoticeTimerOff() override;
    void SwitchTourTimerOn() override;
    float FormClientWidth() override;
    float FormClientHeight() override;
    bool KeyChartVisible() override;
    void ShowKeyChart(const BoxPlace& place) override;
    void HideKeyChart() override;
    void FocusSurface() override;
    std::uintptr_t ActiveWindow() override;
    bool MessageBoxOpen() override;
    [[noreturn]] void EndProcessAtOnce() override;
    void UnhookWheelFromSurface() override;
    void ShowCursorOnce() override;
    void SetCursorPosition(std::int32_t x, std::int32_t y) override;
    void ReadMousePos() override;
    toolkit::PictureBox& NoticeBox(NoticePicture notice);

    ViewState state_;
    DrawingPipeline pipeline_{state_, *this};
    MouseLook mouse_look_{state_, pipeline_, *this};
    ViewerHeartbeat heartbeat_{state_, pipeline_, *this};
    std::array<unsigned, 2> TextureNames{};

    // Controls, each container's from the top of the stacking order down.
    toolkit::Timer Timer1;
    toolkit::PictureBox Picture2;
    toolkit::PictureBox Picture1;
    toolkit::Timer Timer2;
    toolkit::PictureBox Foto_Orta_Mesaj;
    toolkit::PictureBox Foto_Dusuk_Mesaj;
    toolkit::PictureBox Foto_Kucuk;
    toolkit::PictureBox Foto_Buyuk;
    toolkit::Label Label1;
};

// The program's one viewer window, made on first use.
Form1& DefaultForm1();

}  // namespace viewer
