// The window procedure shared by the toolkit's window classes: it finds the object,
// stored in GWLP_USERDATA on WM_NCCREATE, and hands it the message. Messages that come
// before that go to DefWindowProc. An error that a handler lets out ends here, with the
// report of an unhandled error. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <exception>

#include "toolkit/runtime_error_report.h"

namespace toolkit {

// T has a member window_ and a member HandleMessage(UINT, WPARAM, LPARAM), and is
// passed as the creation parameter of CreateWindowEx.
template <typename T>
LRESULT CALLBACK WindowTrampoline(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* object = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        object->window_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!object) return DefWindowProcW(hwnd, msg, wp, lp);
    try {
        return object->HandleMessage(msg, wp, lp);
    } catch (const std::exception& error) {
        // NOTE: the system's own frames lie between here and the message loop, and
        // 64-bit Windows does not promise to let an exception pass through them (sent
        // messages above all): it is reported at this boundary, never unwound further.
        ReportUnhandledErrorAndEnd(error);
    }
}

}  // namespace toolkit
