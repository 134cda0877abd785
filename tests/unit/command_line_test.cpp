/*
 * Pins down how a screen saver command line is read. ArgumentText drops the program name, quoted
 * or not, and the blanks after it. SwitchOf upper-cases the first two characters of what remains,
 * and an empty text counts as "/S". ModeOf turns that switch into a Mode. ReadHostHandle reads the
 * rest as a 32-bit number.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "toolkit/vb_numeric.h"

namespace {

using shell::Mode;

TEST(ArgumentText, DropsTheProgramNameAndTheBlanksBehindIt) {
    // An unterminated quote swallows the whole line. A closing quote ends the name even with no
    // blank after it. An unquoted name runs to the first blank, so "C:\x\saranth.scr/p 1234"
    // leaves only "1234". Trailing blanks are kept.
    const struct { const char* line; const char* args; } cases[] = {
        {"saranth.scr /S", "/S"},
        {"\"C:\\Program Files\\saranth.scr\"   /p 1234", "/p 1234"},
        {"\"C:\\a b\\saranth.scr\"", ""},
        {"saranth.scr", ""},
        {"saranth.scr \t/c:123 ", "/c:123 "},
        {"\"unterminated /S", ""},
        {"\"C:\\x\\saranth.scr\"/p 1234", "/p 1234"},
        {"\"C:\\x\\saranth.scr\"/S", "/S"},
        {"C:\\x\\saranth.scr/p 1234", "1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::ArgumentText(c.line), c.args) << c.line;
}

TEST(Switch, FirstTwoCharactersInUpperCaseChooseTheMode) {
    // Only a slash followed by S, C, P or A picks a mode. A dash, a leading blank or a reversed
    // pair gives Mode::None.
    const struct { const char* args; const char* switch_text; Mode mode; } cases[] = {
        {"", "/S", Mode::Run},
        {"/S", "/S", Mode::Run},
        {"/s", "/S", Mode::Run},
        {"/S:123", "/S", Mode::Run},
        {"/c:4567", "/C", Mode::Settings},
        {"/C", "/C", Mode::Settings},
        {"/p 1234", "/P", Mode::Preview},
        {"/a 99", "/A", Mode::ChangePassword},
        {"-S", "-S", Mode::None},
        {"x", "X", Mode::None},
        {"/", "/", Mode::None},
        {"/Q", "/Q", Mode::None},
        {"S/", "S/", Mode::None},
        {" /S", " /", Mode::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::SwitchOf(c.args), c.switch_text) << c.args;
        EXPECT_EQ(shell::ModeOf(shell::SwitchOf(c.args)), c.mode) << c.args;
    }
}

TEST(HostHandle, NumericReadingOfTheRestRoundedHalfToEven) {
    // The text after the two switch characters is read as a number. Blanks inside it are ignored
    // ("/P12 34" gives 1234), a colon gives 0, an exponent is accepted, and halves go to the even
    // neighbour (12.5 gives 12, 13.5 gives 14).
    const struct { const char* args; std::int32_t handle; } cases[] = {
        {"/P 1234", 1234}, {"/P1234", 1234}, {"/P12 34", 1234}, {"/P:1234", 0}, {"/P", 0},
        {"/P12.5", 12}, {"/P13.5", 14}, {"/P-7", -7}, {"/P1e3", 1000}, {"/A 2147483647", 2147483647},
        {"/P -2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::ReadHostHandle(c.args), c.handle) << c.args;
}

TEST(HostHandle, NumberOutsideThirtyTwoBitsOverflows) {
    // One past either 32-bit limit, or 1e10, throws vb::OverflowError instead of wrapping.
    for (const char* args : {"/P 2147483648", "/P 99999999999", "/A -2147483649", "/P1e10"}) {
        EXPECT_THROW(shell::ReadHostHandle(args), vb::OverflowError) << args;
    }
}

}  // namespace
