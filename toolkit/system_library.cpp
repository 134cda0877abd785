/*
 * Loads a system library by file name, searching the system directory only.
 */
#include "toolkit/system_library.h"

namespace toolkit {

HMODULE LoadSystemLibrary(const wchar_t* file_name) {
    return LoadLibraryExW(file_name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace toolkit
