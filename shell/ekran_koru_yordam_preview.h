// Module EkranKoruYordam, its part for the preview in the host's pane: the window
// procedure that sits in front of the preview picture's own and gives the picture back
// when the host sends it WM_CLOSE. Win32 adapter layer.
#pragma once

#include <windows.h>

namespace EkranKoruYordam {

extern RECT PreviewHostRect;      // the host pane's client rectangle, pixels
extern bool PreviewEmbedded;      // the preview picture sits in the host pane
extern WNDPROC PrevPreviewProc;   // the picture's own procedure while PreviewProc replaces it; null: none

void HookPreview(HWND hwnd);
void UnhookPreview(HWND hwnd);
LRESULT CALLBACK PreviewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace EkranKoruYordam
