#include "toolkit/runtime_error_report.h"

#include <string>

#include "toolkit/application.h"
#include "toolkit/message_box.h"
#include "toolkit/vb_numeric.h"

namespace toolkit {

void ReportUnhandledErrorAndEnd(const std::exception& error) {
    // The error numbers are those that users of such programs know from their reports.
    const bool overflow = dynamic_cast<const vb::OverflowError*>(&error) != nullptr;
    const unsigned number = overflow ? 6 : 5;
    std::wstring text = L"Run-time error '" + std::to_wstring(number) + L"':\n\n";
    if (overflow) {
        text += L"Overflow";
    } else {
        const std::string what = error.what();
        text += std::wstring(what.begin(), what.end());
    }
    MsgBox(text, MB_OK | MB_ICONHAND);
    EndProcess(number);
}

}  // namespace toolkit
