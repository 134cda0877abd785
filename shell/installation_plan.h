// Where the installation as a screen saver copies from and to: the program's own file,
// found by its folder and name with ".exe", to the system directory under the same name
// with ".scr". Portable: no platform headers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The size of the buffer that the system directory is read into, in characters.
inline constexpr unsigned kSystemDirectoryBufferSize = 145;

// The path that GetSystemDirectoryA wrote into a buffer of kSystemDirectoryBufferSize
// characters, given the length it answered; none when it wrote no path (0 for a failure,
// or the larger size that a longer path would need).
std::optional<std::string> WrittenSystemDirectory(const char* buffer, unsigned length);

struct InstallationCopy {
    std::wstring source;
    std::wstring target;
};

// The program folder with "\", the program name and ".exe" as the source; the system
// directory with "\", the program name and ".scr" as the target. The folder and the name
// are taken from the program's full file name: the folder keeps its separator only at the
// root of a drive, and the name loses what follows its last full stop.
InstallationCopy ScreenSaverCopy(std::wstring_view program_file, std::wstring_view system_directory);

}  // namespace shell
