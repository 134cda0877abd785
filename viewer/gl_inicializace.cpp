#include "viewer/gl_inicializace.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/message_box.h"
#include "toolkit/vb_numeric.h"
#include "viewer/palette_ramp.h"
#include "viewer/pixel_format_request.h"

namespace GLinicializace {

WNDPROC PrevWheelProc = nullptr;

namespace {

WheelZoom wheel_zoom;

// A zoom that fails must not keep the message from the procedure behind.
void ZoomDroppingFailure(WPARAM wParam) {
    try {
        // The low 32 bits hold the message's value: the distance in the high word.
        wheel_zoom(static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam)));
    } catch (...) {
    }
}

}  // namespace

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == viewer::kPixelFormatDescriptorSize);

// The request's bytes go into the platform's structure as they are: each field must lie
// where the platform has it, with its width.
#define SARANTH_SAME_FIELD(member, field)                                              \
    static_assert(offsetof(PIXELFORMATDESCRIPTOR, member) == viewer::field.offset && \
                  sizeof(PIXELFORMATDESCRIPTOR::member) == viewer::field.size)
SARANTH_SAME_FIELD(nSize, kFieldSize);
SARANTH_SAME_FIELD(nVersion, kFieldVersion);
SARANTH_SAME_FIELD(dwFlags, kFieldFlags);
SARANTH_SAME_FIELD(iPixelType, kFieldPixelType);
SARANTH_SAME_FIELD(cColorBits, kFieldColorBits);
SARANTH_SAME_FIELD(cDepthBits, kFieldDepthBits);
SARANTH_SAME_FIELD(iLayerType, kFieldLayerType);
#undef SARANTH_SAME_FIELD
static_assert(PFD_DOUBLEBUFFER == viewer::kPfdDoubleBuffer && PFD_SUPPORT_OPENGL == viewer::kPfdSupportOpenGL &&
              PFD_NEED_PALETTE == viewer::kPfdNeedPalette && PFD_TYPE_RGBA == 0 && PFD_MAIN_PLANE == 0);

void SetupPixelFormat(HDC dc) {
    PIXELFORMATDESCRIPTOR descriptor;
    const auto bytes = viewer::PixelFormatRequestBytes();
    std::memcpy(&descriptor, bytes.data(), bytes.size());
    // The format number is held in 16 bits; one that does not fit is an error for the caller.
    const std::int16_t format = vb::ToInt16(ChoosePixelFormat(dc, &descriptor));
    if (format == 0) FatalError(L"Could not retrieve pixel format!");
    SetPixelFormat(dc, format, &descriptor);
}

void FatalError(const std::wstring& message) {
    toolkit::MsgBox(L"Fatal Error: " + message, MB_OK | MB_ICONHAND,
                    (std::wstring(L"Fatal Error In ") + toolkit::kApplicationTitle).c_str());
    toolkit::EndProcess(1);
}

void SetupPalette(HDC dc) {
    PIXELFORMATDESCRIPTOR descriptor = {};
    DescribePixelFormat(dc, GetPixelFormat(dc), sizeof descriptor, &descriptor);
    const auto ramp = viewer::GreyRampFor(descriptor.dwFlags, descriptor.cColorBits);
    if (!ramp) return;

    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[256];
    } record = {};
    record.version = ramp->version;
    record.count = static_cast<WORD>(ramp->entry_count);
    for (int i = 0; i < 256; ++i) {
        record.entries[i] = {ramp->entries[i][0], ramp->entries[i][1], ramp->entries[i][2], ramp->entries[i][3]};
    }
    const HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&record));
    if (palette) {
        // Kept selected for the life of the device context; the end of the process frees it.
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
}

void HookWheel(HWND window, WheelZoom zoom) {
    wheel_zoom = std::move(zoom);
    PrevWheelProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WheelProc)));
}

void UnhookWheel(HWND window) {
    if (!PrevWheelProc) return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PrevWheelProc));
}

LRESULT CALLBACK WheelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL && wheel_zoom) ZoomDroppingFailure(wParam);
    try {
        return CallWindowProcW(PrevWheelProc, window, message, wParam, lParam);
    } catch (...) {
        return 0;  // no failure may unwind into the system's dispatch
    }
}

}  // namespace GLinicializace
