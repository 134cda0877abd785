#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/screen_saver_password.h"
#include "tests/adapter/shell/test_files.h"
#include "viewer/form1.h"

namespace {

using adapter_test::FileExists;

const std::wstring& SystemPasswordLibrary() {
    static const std::wstring path = adapter_test::SystemDirectoryFile(L"password.cpl");
    return path;
}

// The system's password library for one test: a stand-in from the build put into the
// system directory, and taken out again at the end.
class StandInPasswordLibrary {
public:
    explicit StandInPasswordLibrary(const wchar_t* stand_in) {
        const std::wstring source = adapter_test::ProgramFolder() + L"\\fake_password\\" + stand_in;
        placed_ = CopyFileW(source.c_str(), SystemPasswordLibrary().c_str(), FALSE) != FALSE;
    }
    ~StandInPasswordLibrary() { DeleteFileW(SystemPasswordLibrary().c_str()); }
    bool Placed() const { return placed_; }

private:
    bool placed_ = false;
};

void ExpectViewerWindowLoadedHidden() {
    viewer::Form1& form1 = viewer::DefaultForm1();
    ASSERT_TRUE(form1.Loaded());
    EXPECT_TRUE(IsWindow(form1.hWnd()));
    EXPECT_FALSE(IsWindowVisible(form1.hWnd()));
}

// First of the password tests: the viewer window is not loaded before it.
TEST(VerifyPassword, WithoutTheSystemLibraryLoadsTheViewerHiddenAndVerifiesNothing) {
    ASSERT_FALSE(viewer::DefaultForm1().Loaded());
    ASSERT_FALSE(FileExists(SystemPasswordLibrary()));
    // A library with the check waits beside the program, as a planted file would.
    ASSERT_TRUE(FileExists(adapter_test::ProgramFolder() + L"\\password.cpl"));
    EXPECT_FALSE(EkranKoruYordam::VerifyPassword());
    ExpectViewerWindowLoadedHidden();
}

TEST(VerifyPassword, TheSystemLibrarysCheckAnswersForTheViewerWindow) {
    {
        const StandInPasswordLibrary without_check(L"password_without_check.cpl");
        ASSERT_TRUE(without_check.Placed());
        EXPECT_FALSE(EkranKoruYordam::VerifyPassword());
    }
    {
        const StandInPasswordLibrary verifying(L"password_verifying.cpl");
        ASSERT_TRUE(verifying.Placed());
        EXPECT_TRUE(EkranKoruYordam::VerifyPassword());
        EXPECT_TRUE(EkranKoruYordam::VerifyPassword());
    }
    EXPECT_FALSE(FileExists(SystemPasswordLibrary())) << "the stand-in stayed in the system directory";
    ExpectViewerWindowLoadedHidden();
}

}  // namespace
