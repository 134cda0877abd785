#include "shell/ekran_koru_yordam.h"

#include <windows.h>

#include <cstdint>
#include <exception>

#include "shell/command_line.h"
#include "shell/frm_ayarlar.h"
#include "shell/frm_onizleme.h"
#include "shell/host_window.h"
#include "shell/window_title.h"
#include "toolkit/application.h"
#include "toolkit/runtime_error_report.h"
#include "toolkit/screen.h"
#include "toolkit/system_library.h"
#include "toolkit/vb_numeric.h"
#include "viewer/form1.h"

namespace EkranKoruYordam {

namespace {

constexpr const wchar_t* kStartingViewerName = L"Local\\Saranth Ekran Koruyucusu starting";

std::string ArgumentText() { return shell::ArgumentText(GetCommandLineA()); }

}  // namespace

bool NotRunning(const char* title) { return FindWindowA(nullptr, title) == nullptr; }

void ChangePassword() {
    PreviewHost = shell::ReadHostHandle(ArgumentText());
    // NOTE: current systems may lack the old password functions; without them the
    // change does nothing, as a cancelled dialog would.
    using PwdChangePasswordA = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
    const HMODULE mpr = toolkit::LoadSystemLibrary(L"mpr.dll");
    if (!mpr) return;
    const auto change = reinterpret_cast<PwdChangePasswordA>(
        reinterpret_cast<void*>(GetProcAddress(mpr, "PwdChangePasswordA")));
    if (change) change("SCRSAVE", shell::AsWindow(PreviewHost), 0, nullptr);
}

void Main() {
    TwipsPerPixelX = vb::ToInt16(toolkit::TwipsPerPixelX());
    TwipsPerPixelY = vb::ToInt16(toolkit::TwipsPerPixelY());
    const std::string argument_text = ArgumentText();
    switch (shell::ModeOf(shell::SwitchOf(argument_text))) {
    case shell::Mode::Settings: {
        static shell::FrmAyarlar frmAyarlar;
        frmAyarlar.Show();
        break;
    }
    case shell::Mode::Run: {
        // NOTE: a host may start two "/S" in the same instant; both would pass the title
        // test before either window exists. The one that makes this name first holds it
        // from the test until its window exists; the other opens nothing.
        const HANDLE starting = CreateMutexW(nullptr, FALSE, kStartingViewerName);
        if (starting && GetLastError() == ERROR_ALREADY_EXISTS) {
            CloseHandle(starting);
            return;
        }
        if (NotRunning(shell::WindowTitle)) {
            viewer::DefaultForm1().Show();
        }
        if (starting) CloseHandle(starting);
        break;
    }
    case shell::Mode::Preview:
        PreviewHost = shell::ReadHostHandle(argument_text);
        shell::FrmÖnizleme::Default().Load();
        break;
    case shell::Mode::ChangePassword:
        ChangePassword();
        break;
    case shell::Mode::None:
        break;
    }
}

}  // namespace EkranKoruYordam

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        EkranKoruYordam::Main();
        toolkit::RunMessageLoop();
    } catch (const std::exception& error) {
        toolkit::ReportUnhandledErrorAndEnd(error);
    }
    return 0;
}
