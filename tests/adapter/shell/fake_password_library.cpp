// A stand-in for the system's password control-panel library. Built with
// WITH_VERIFY_SCREEN_SAVE_PWD it verifies the password for the viewer window, known by its
// title, and for no other; built without, it lacks the check, as some systems' library does.
#include <windows.h>

#include <cstring>

#include "shell/window_title.h"

#ifdef WITH_VERIFY_SCREEN_SAVE_PWD
extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND window) {
    char title[64] = {};
    GetWindowTextA(window, title, sizeof title);
    return std::strcmp(title, shell::WindowTitle) == 0;
}
#endif

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
