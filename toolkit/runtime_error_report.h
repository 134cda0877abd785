// The report of an error that nothing handles: a message box in the platform's words,
// then the end of the process with a non-zero code. Win32 adapter layer.
#pragma once

#include <exception>

namespace toolkit {

[[noreturn]] void ReportUnhandledErrorAndEnd(const std::exception& error);

}  // namespace toolkit
