#include "toolkit/message_box.h"

#include "toolkit/application.h"

namespace toolkit {

int MsgBox(const std::wstring& text, UINT style, const wchar_t* title) {
    return MessageBoxW(nullptr, text.c_str(), title ? title : kApplicationTitle, style | MB_SETFOREGROUND);
}

}  // namespace toolkit
