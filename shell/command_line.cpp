/*
 * Splits a screen-saver command line using plain strings and no platform calls. ArgumentText drops
 * the program's name, SwitchOf upper-cases the first two characters of what is left, ModeOf maps
 * them to a Mode, and ReadHostHandle reads the number after them.
 */
#include "shell/command_line.h"

#include "toolkit/vb_numeric.h"

namespace shell {

std::string ArgumentText(std::string_view line) {
    // A quoted name ends at its closing quote, whatever follows it; an unquoted one at
    // the first blank.
    std::size_t i = 0;
    if (!line.empty() && line[0] == '"') {
        const std::size_t close = line.find('"', 1);
        // An unclosed quote makes the whole line the name and leaves no argument text. For
        // example, "C:\a b.scr" /p 1234 stops after the closing quote, skips the blank and gives
        // /p 1234.
        i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return std::string(line.substr(i));
}

std::string SwitchOf(std::string_view argument_text) {
    // substr stops at the end of the text, so a lone "/" becomes a one-character switch that
    // ModeOf turns into None.
    std::string s(argument_text.substr(0, 2));
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s.empty() ? "/S" : s;
}

Mode ModeOf(std::string_view s) {
    if (s == "/C") return Mode::Settings;
    if (s == "/S") return Mode::Run;
    if (s == "/P") return Mode::Preview;
    if (s == "/A") return Mode::ChangePassword;
    return Mode::None;
}

std::int32_t ReadHostHandle(std::string_view argument_text) {
    // For "/P 1234" the reading is given " 1234".
    const std::string_view rest = argument_text.size() > 2 ? argument_text.substr(2) : std::string_view();
    return vb::ToInt32(vb::NumericReading(rest));
}

}  // namespace shell
