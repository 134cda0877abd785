/*
 * Checks the installer's path helpers. WrittenSystemDirectory turns a buffer, and the length a
 * system-directory call reported, into a path, or into nothing when that length shows failure or a
 * path too long for the buffer. ScreenSaverCopy pairs the program file with its target in the
 * system directory.
 */
#include "shell/installation_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WrittenSystemDirectory, OnlyAPathThatFitTheBuffer) {
    // This path fills every character of the buffer but the last one, which holds the terminator.
    const std::string longest(shell::kSystemDirectoryBufferSize - 1, 'd');
    std::string buffer = "C:\\windows\\system32";
    buffer.resize(shell::kSystemDirectoryBufferSize, '\0');
    EXPECT_EQ(shell::WrittenSystemDirectory(buffer.data(), 19), "C:\\windows\\system32");
    EXPECT_EQ(shell::WrittenSystemDirectory(longest.c_str(), 144), longest);
    // A reported length of 0 gives no path, even though the buffer still holds text.
    EXPECT_EQ(shell::WrittenSystemDirectory(buffer.data(), 0), std::nullopt);    // the call failed
    EXPECT_EQ(shell::WrittenSystemDirectory(buffer.data(), 146), std::nullopt);  // the size a longer path needs
}

TEST(ScreenSaverCopy, FromTheProgramsFolderToTheSystemDirectory) {
    // The source always takes the program's base name with ".exe", whatever extension it ran under
    // and in whatever case. The target takes the same base name with ".scr" in the system
    // directory. Only the last dot counts as the extension, so dots in folders and in names
    // survive.
    const struct { const wchar_t* program_file; const wchar_t* source; const wchar_t* target; } cases[] = {
        {L"C:\\Program Files\\Saranth\\saranth.exe", L"C:\\Program Files\\Saranth\\saranth.exe",
         L"C:\\windows\\system32\\saranth.scr"},
        // Run as a screen saver, the program still copies the file with ".exe".
        {L"D:\\savers\\saranth.scr", L"D:\\savers\\saranth.exe", L"C:\\windows\\system32\\saranth.scr"},
        {L"C:\\saranth.scr", L"C:\\\\saranth.exe", L"C:\\windows\\system32\\saranth.scr"},
        {L"C:\\a.b\\my.saver.scr", L"C:\\a.b\\my.saver.exe", L"C:\\windows\\system32\\my.saver.scr"},
        {L"\\\\host\\share\\Saranth.SCR", L"\\\\host\\share\\Saranth.exe", L"C:\\windows\\system32\\Saranth.scr"},
    };
    for (const auto& c : cases) {
        // The system directory is passed without a trailing backslash, and the target still gets
        // exactly one separator.
        const shell::InstallationCopy copy = shell::ScreenSaverCopy(c.program_file, L"C:\\windows\\system32");
        EXPECT_EQ(copy.source, c.source);
        EXPECT_EQ(copy.target, c.target);
    }
}

}  // namespace
