// shell_tests: the shell's adapter tests; started with kInstallSwitch it is instead a
// program that installs itself as a screen saver and answers by its exit code.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <exception>

#include "tests/adapter/shell/installing_program.h"
#include "viewer/form1.h"

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], adapter_test::kInstallSwitch) == 0) {
        try {
            viewer::DefaultForm1().ekran_koruyucu_yap();
            return adapter_test::kInstalled;
        } catch (const std::exception&) {
            return adapter_test::kInstallationFailed;
        }
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
