#include "toolkit/message_box.h"

#include "toolkit/application.h"

namespace toolkit {

namespace {

// Boxes open on the user-interface thread: a handler that the modal loop of one box
// dispatches may open another.
int open_boxes = 0;

}  // namespace

int MsgBox(const std::wstring& text, UINT style, const wchar_t* title) {
    ++open_boxes;
    const int answer =
        MessageBoxW(nullptr, text.c_str(), title ? title : kApplicationTitle, style | MB_SETFOREGROUND);
    --open_boxes;
    return answer;
}

bool MessageBoxOpen() { return open_boxes > 0; }

}  // namespace toolkit
