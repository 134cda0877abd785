/*
 * Builds the settings window from fixed data alone. It has a fixed single border, a white
 * background, a client area measured in twips, and a picture box filled from the key chart
 * resource.
 */
#include "shell/frm_ayarlar.h"

#include <windows.h>

#include "resources/resource_ids.h"
#include "shell/window_title.h"

namespace shell {

namespace {

const toolkit::FormSettings kWindowData{
    .caption = WindowTitleWide,
    .border = toolkit::BorderStyle::FixedSingle,
    .scale = toolkit::ScaleMode::Twips,
    .centred = true,
    .background = RGB(255, 255, 255),
    .icon_resource = IDI_PROGRAM_ICON,
    .client_width = 9750,
    .client_height = 3615,
};

// 15 twips narrower than the window: a one-pixel white strip shows at its right.
const toolkit::PictureBoxSettings kKeyChart{
    .left = 0,
    .top = 0,
    .width = 9735,
    .height = 3615,
    .border = true,
    .scale = toolkit::ScaleMode::Twips,
    .background = toolkit::kSystemWindowColour,
    .picture_resource = IDR_KEY_CHART,
};

}  // namespace

// The Form base is built before Picture1, so the window exists when the picture box takes it as
// its owner.
FrmAyarlar::FrmAyarlar() : toolkit::Form(kWindowData), Picture1(*this, kKeyChart) {}

}  // namespace shell
