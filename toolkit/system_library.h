// Loading a library of the system at run time, for functions that a current system may lack.
// Win32 adapter layer.
#pragma once

#include <windows.h>

namespace toolkit {

// The library of that file name from the system directory only, never from the program's
// own folder or the current directory, where a planted file of the same name could wait.
// nullptr when the system has no such library.
HMODULE LoadSystemLibrary(const wchar_t* file_name);

}  // namespace toolkit
