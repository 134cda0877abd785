// The toolkit's message box: wide text, so Turkish letters show whatever the ANSI code
// page; the application title when no title is given. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <string>

namespace toolkit {

int MsgBox(const std::wstring& text, UINT style = MB_OK, const wchar_t* title = nullptr);

// Whether a box of MsgBox is open now. Its modal loop goes on dispatching the program's
// messages, timer events among them; handlers that must wait for the answer ask this.
// User-interface thread only.
bool MessageBoxOpen();

}  // namespace toolkit
