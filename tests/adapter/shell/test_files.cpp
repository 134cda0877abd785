/*
 * Helpers that locate the test program and the system directory, and read or write a whole file as
 * bytes.
 */
#include "tests/adapter/shell/test_files.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace adapter_test {

std::wstring ProgramFile() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, length);
}

std::wstring ProgramFolder() {
    const std::wstring file = ProgramFile();
    // Keeps what comes before the last backslash, so C:\t\run.exe gives C:\t.
    return file.substr(0, file.find_last_of(L'\\'));
}

std::wstring SystemDirectoryFile(const std::wstring& name) {
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    return std::wstring(directory, length) + L"\\" + name;
}

// Any attributes count, so a directory path also gives true.
bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string FileBytes(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    // A stream that failed to open yields no characters, which makes an unreadable file come back
    // empty.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    // The temporary stream truncates, writes and closes by the end of the statement.
    std::ofstream(std::filesystem::path(path), std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace adapter_test
