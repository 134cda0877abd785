// The screen-saver command line: which mode the host asks for, and the window
// handle that "/P" and "/A" carry. Portable: no platform headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

enum class Mode { Settings, Run, Preview, ChangePassword, None };

// The argument text: the command line after the program's name and the blanks behind it.
std::string ArgumentText(std::string_view full_command_line);

// The first two characters of the argument text in upper case; "/S" when empty.
std::string SwitchOf(std::string_view argument_text);

// "/C", "/S", "/P" and "/A" in that order, by exact equality; anything else is None.
Mode ModeOf(std::string_view switch_text);

// The host handle behind the switch: the numeric reading of the text after the first
// two characters, rounded half to even. Throws vb::OverflowError outside 32 bits.
std::int32_t ReadHostHandle(std::string_view argument_text);

}  // namespace shell
