// FrmAyarlar, the settings window: there is nothing to set, so it shows the key chart in
// a small fixed window in the middle of the screen until the user closes it. It is window
// data alone and handles no event. Win32 adapter layer.
#pragma once

#include "toolkit/form.h"
#include "toolkit/picture_box.h"

namespace shell {

class FrmAyarlar final : public toolkit::Form {
public:
    FrmAyarlar();

    toolkit::PictureBox Picture1;
};

}  // namespace shell
