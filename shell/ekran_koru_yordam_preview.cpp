#include "shell/ekran_koru_yordam_preview.h"

#include "shell/frm_onizleme.h"

namespace EkranKoruYordam {

RECT PreviewHostRect = {0, 0, 0, 0};
bool PreviewEmbedded = false;
WNDPROC PrevPreviewProc = nullptr;

// NOTE: the procedure is pointer-sized on 64-bit Windows (GWLP_WNDPROC), and the wide
// calls keep the toolkit's Unicode window from having its messages turned into ANSI.
void HookPreview(HWND hwnd) {
    PrevPreviewProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PreviewProc)));
}

void UnhookPreview(HWND hwnd) {
    if (!PrevPreviewProc) return;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PrevPreviewProc));
    PrevPreviewProc = nullptr;
}

LRESULT CALLBACK PreviewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!PrevPreviewProc) return 0;
    if (msg == WM_CLOSE) {
        // The host is done with the preview: the picture goes back under its own hidden
        // window instead of being destroyed, and the timer ends the program.
        shell::FrmÖnizleme& form = shell::FrmÖnizleme::Default();
        SetParent(form.Picture1.hWnd(), form.hWnd());
        PreviewEmbedded = false;
        return 0;
    }
    return CallWindowProcW(PrevPreviewProc, hwnd, msg, wp, lp);
}

}  // namespace EkranKoruYordam
