// Form1's installation of the program as a screen saver of the system. A method of the
// viewer window by the program's design, kept here with the shell that it serves.
// Win32 adapter layer.
#include <windows.h>

#include <array>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "shell/installation_plan.h"
#include "viewer/form1.h"

namespace {

std::wstring SystemDirectory() {
    std::array<char, shell::kSystemDirectoryBufferSize> buffer{};
    const UINT length = GetSystemDirectoryA(buffer.data(), shell::kSystemDirectoryBufferSize);
    // A target made of nothing would put the copy wherever the current folder is.
    const std::optional<std::string> directory = shell::WrittenSystemDirectory(buffer.data(), length);
    if (!directory) throw std::runtime_error("The system directory is not known");
    const int wide_length = MultiByteToWideChar(CP_ACP, 0, directory->data(), static_cast<int>(directory->size()),
                                                nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, directory->data(), static_cast<int>(directory->size()), wide.data(), wide_length);
    return wide;
}

std::wstring ProgramFile() {
    // NOTE: a path may exceed MAX_PATH; the call cuts it and says so by filling the buffer.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
        if (length < path.size()) return std::wstring(path.data(), length);
        path.resize(path.size() * 2);
    }
}

}  // namespace

namespace viewer {

void Form1::ekran_koruyucu_yap() {
    const std::wstring directory = SystemDirectory();
    const shell::InstallationCopy copy = shell::ScreenSaverCopy(ProgramFile(), directory);
    if (!CopyFileW(copy.source.c_str(), copy.target.c_str(), FALSE)) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "File copy");
    }
}

}  // namespace viewer
