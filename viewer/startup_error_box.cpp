#include "viewer/startup_error_box.h"

#include <windows.h>

#include <exception>
#include <string>

#include "toolkit/application.h"
#include "toolkit/message_box.h"

namespace viewer {

namespace {

// Where users may report a start-up failure.
constexpr const wchar_t* kSupportTelephone = L"0 850 555 72 68";

}  // namespace

void RunSetupOrShowStartupError(const std::function<void()>& setup) {
    try {
        setup();
    } catch (const std::exception&) {
        // No title of its own: the box shows the application title.
        toolkit::MsgBox(std::wstring(L"Hata Olu\u015Ftu - ") + kSupportTelephone +
                        L" Telefona bildire bildirebilirsiniz?");
        toolkit::EndProcess(1);
    }
}

}  // namespace viewer
