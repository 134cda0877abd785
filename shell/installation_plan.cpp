/*
 * Works out the paths of the screen-saver copy from plain strings. WrittenSystemDirectory accepts
 * the answered length only from 1 up to one less than the buffer size. ScreenSaverCopy splits the
 * program's full file name into folder and name and builds the ".exe" source and ".scr" target
 * from them.
 */
#include "shell/installation_plan.h"

namespace shell {

std::optional<std::string> WrittenSystemDirectory(const char* buffer, unsigned length) {
    if (length == 0 || length >= kSystemDirectoryBufferSize) return std::nullopt;
    return std::string(buffer, length);
}

namespace {

std::wstring_view ProgramFolder(std::wstring_view program_file) {
    const std::size_t separator = program_file.find_last_of(L"\\/");
    if (separator == std::wstring_view::npos) return {};
    const std::wstring_view folder = program_file.substr(0, separator);
    // "C:" names the drive's current folder; the root keeps its separator.
    if (folder.size() == 2 && folder[1] == L':') return program_file.substr(0, separator + 1);
    return folder;
}

std::wstring_view ProgramName(std::wstring_view program_file) {
    const std::size_t separator = program_file.find_last_of(L"\\/");
    const std::wstring_view file_name =
        separator == std::wstring_view::npos ? program_file : program_file.substr(separator + 1);
    // With no full stop, npos keeps the whole name; "s.v2.exe" gives "s.v2".
    return file_name.substr(0, file_name.find_last_of(L'.'));
}

}  // namespace

InstallationCopy ScreenSaverCopy(std::wstring_view program_file, std::wstring_view system_directory) {
    const std::wstring name(ProgramName(program_file));
    return {std::wstring(ProgramFolder(program_file)) + L"\\" + name + L".exe",
            std::wstring(system_directory) + L"\\" + name + L".scr"};
}

}  // namespace shell
