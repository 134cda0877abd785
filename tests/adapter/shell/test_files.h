// Files that the shell's adapter tests look at: the test program's own folder, the system
// directory, whole-file reading and writing. Win32 adapter layer (tests).
#pragma once

#include <string>

namespace adapter_test {

std::wstring ProgramFile();
std::wstring ProgramFolder();
std::wstring SystemDirectoryFile(const std::wstring& name);
bool FileExists(const std::wstring& path);
std::string FileBytes(const std::wstring& path);  // empty when it cannot be read
void WriteFileBytes(const std::wstring& path, const std::string& bytes);

}  // namespace adapter_test
