#include "shell/screen_saver_password.h"

#include <windows.h>

#include "shell/registry_value.h"
#include "toolkit/system_library.h"
#include "toolkit/vb_numeric.h"
#include "viewer/form1.h"

namespace EkranKoruYordam {

namespace {

HKEY AsRootKey(std::int32_t root_key) {
    // The predefined keys are sign-extended to the pointer's width, as the headers define them.
    return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(root_key));
}

constexpr std::int32_t kCurrentUser = INT32_MIN + 1;  // HKEY_CURRENT_USER

}  // namespace

std::string ReadRegistryString(std::int32_t root_key, const std::string& subkey, const std::string& value_name) {
    if (!shell::IsPredefinedRootKey(root_key)) return {};
    HKEY key = nullptr;
    if (RegOpenKeyExA(AsRootKey(root_key), subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    shell::RegistryValueBuffer buffer = shell::BlankRegistryValueBuffer();
    DWORD size = shell::kRegistryValueBufferSize;
    DWORD type = 0;
    std::string text;
    if (RegQueryValueExA(key, value_name.c_str(), nullptr, &type, buffer.data(), &size) == ERROR_SUCCESS) {
        text = shell::RegistryValueText(type, buffer, size);
    }
    RegCloseKey(key);
    return text;
}

bool PasswordEnabled() {
    return vb::NumericReading(ReadRegistryString(kCurrentUser, "Control Panel\\Desktop", "ScreenSaveUsePassword")) != 0;
}

bool VerifyPassword() {
    viewer::Form1& form1 = viewer::DefaultForm1();
    if (!form1.Loaded()) form1.Load();
    // NOTE: current systems and wine have no password.cpl, or one without the check; then
    // the password counts as not verified.
    const HMODULE library = toolkit::LoadSystemLibrary(L"password.cpl");
    if (!library) return false;
    using VerifyScreenSavePwd = BOOL(WINAPI*)(HWND);
    const auto verify = reinterpret_cast<VerifyScreenSavePwd>(
        reinterpret_cast<void*>(GetProcAddress(library, "VerifyScreenSavePwd")));
    const bool verified = verify && verify(form1.hWnd()) != FALSE;
    FreeLibrary(library);
    return verified;
}

}  // namespace EkranKoruYordam
