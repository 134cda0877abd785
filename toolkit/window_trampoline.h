// The window procedure shared by the toolkit's window classes: it finds the object,
// stored in GWLP_USERDATA on WM_NCCREATE, and hands it the message. Messages that come
// before that go to DefWindowProc. Win32 adapter layer.
#pragma once

#include <windows.h>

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
    return object->HandleMessage(msg, wp, lp);
}

}  // namespace toolkit
