/*
 * Builds the preview window and moves its picture into the host's preview pane. Default keeps the
 * one instance that PreviewProc reaches. Form_Load hooks the picture's procedure, sizes the
 * picture to the pane and reparents it. Timer1 (400) unloads the window once the pane is gone or
 * the picture has been given back, and Form_Unload removes the hook. PreviewHost and
 * TwipsPerPixelX/Y must be set in EkranKoruYordam before Load.
 */
#include "shell/frm_onizleme.h"

#include <windows.h>

#include <cstdint>

#include "resources/resource_ids.h"
#include "shell/ekran_koru_yordam.h"
#include "shell/ekran_koru_yordam_preview.h"
#include "shell/host_window.h"
#include "shell/window_title.h"

namespace shell {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr float kLargePoints = 14.25f;
constexpr float kSmallPoints = 9.75f;

const toolkit::FormSettings kWindowData{
    .caption = WindowTitleWide,
    .border = toolkit::BorderStyle::None,
    .scale = toolkit::ScaleMode::Twips,
    .background = kBlack,
    .icon_resource = IDI_PROGRAM_ICON,
    .width = 2295,
    .height = 1800,
};

// The Load event gives it the host pane's place and size.
const toolkit::PictureBoxSettings kPreviewPicture{
    .left = 120,
    .top = 0,
    .width = 2055,
    .height = 1680,
    .scale = toolkit::ScaleMode::Twips,
    .background = kBlack,
};

// All labels share one typeface and the Turkish character set. They differ only in place, caption,
// size, weight, colour and slant.
toolkit::LabelSettings Text(float left, float top, const wchar_t* caption, float points, int weight,
                            COLORREF colour, bool italic = false) {
    return {.left = left,
            .top = top,
            .caption = caption,
            .font_name = L"Times New Roman",
            .font_points = points,
            .weight = weight,
            .italic = italic,
            .charset = TURKISH_CHARSET,
            .colour = colour};
}

}  // namespace

FrmÖnizleme& FrmÖnizleme::Default() {
    static FrmÖnizleme form;
    return form;
}

FrmÖnizleme::FrmÖnizleme()
    : toolkit::Form(kWindowData),
      Timer1(*this, 400, true),
      Picture1(*this, kPreviewPicture),
      Label1{{
          {Picture1, Text(480, 0, L"Saranth", kLargePoints, FW_NORMAL, kWhite)},
          {Picture1, Text(480, 240, L"", kLargePoints, FW_NORMAL, kWhite)},
          {*this, Text(0, 0, L"", kLargePoints, FW_BOLD, kWhite, true)},
          {Picture1, Text(480, 720, L"Ekran Koruyucu", kSmallPoints, FW_NORMAL, kWhite)},
          {Picture1, Text(240, 1320, L"www.saranth.example", kLargePoints, FW_BOLD, kRed)},
          {Picture1, Text(600, 960, L"( Ver.1.0.0.3 )", kSmallPoints, FW_NORMAL, kWhite)},
      }} {
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void FrmÖnizleme::Form_Load() {
    using namespace EkranKoruYordam;
    // The hook goes in before the reparenting, so a WM_CLOSE the host sends to its new child
    // already meets PreviewProc.
    HookPreview(Picture1.hWnd());
    GetClientRect(AsWindow(PreviewHost), &PreviewHostRect);
    // The pane's pixels in the twips of the window data; the toolkit turns them back.
    const std::int32_t width = (PreviewHostRect.right - PreviewHostRect.left) * std::int32_t{TwipsPerPixelX};
    const std::int32_t height = (PreviewHostRect.bottom - PreviewHostRect.top) * std::int32_t{TwipsPerPixelY};
    Picture1.Move(0, 0, static_cast<float>(width), static_cast<float>(height));
    SetParent(Picture1.hWnd(), AsWindow(PreviewHost));
    PreviewEmbedded = true;
}

void FrmÖnizleme::Timer1_Timer() {
    using namespace EkranKoruYordam;
    // Either test ends the preview: the host has destroyed its pane, or PreviewProc has taken the
    // picture back on WM_CLOSE.
    if (!IsWindow(AsWindow(PreviewHost)) || !PreviewEmbedded) Unload();
}

// Puts the picture's own procedure back and clears PrevPreviewProc, after which PreviewProc
// answers 0 without passing anything on.
void FrmÖnizleme::Form_Unload(int&) { EkranKoruYordam::UnhookPreview(Picture1.hWnd()); }

}  // namespace shell
