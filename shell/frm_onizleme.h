// FrmÖnizleme, the preview window: loaded and never shown. Its Picture1, a black panel
// with the product's name, version and web address, goes into the host's preview pane
// when the window loads; Timer1 unloads the window once the pane is gone or the picture
// has been given back, and with no window left the program ends. Win32 adapter layer.
#pragma once

#include <array>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/timer.h"

namespace shell {

class FrmÖnizleme final : public toolkit::Form {
public:
    // The program's one preview window: PreviewProc, a plain window procedure, finds it here.
    static FrmÖnizleme& Default();

    toolkit::Timer Timer1;
    toolkit::PictureBox Picture1;
    std::array<toolkit::Label, 6> Label1;  // element 2 on the window itself, the rest on Picture1

private:
    FrmÖnizleme();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Timer1_Timer();
};

}  // namespace shell
