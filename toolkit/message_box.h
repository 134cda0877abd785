// The toolkit's message box: wide text, so Turkish letters show whatever the ANSI code
// page; the application title when no title is given. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <string>

namespace toolkit {

int MsgBox(const std::wstring& text, UINT style = MB_OK, const wchar_t* title = nullptr);

}  // namespace toolkit
