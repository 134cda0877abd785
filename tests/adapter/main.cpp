// toolkit_tests: the window toolkit's adapter tests; started with kOtherProgramSwitch it is
// instead the other program that the activation tests switch to, and with kChildSwitch
// the child program of a test that watches a process end.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>

#include "tests/adapter/child_program.h"
#include "tests/adapter/other_program.h"

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wcscmp(argv[1], adapter_test::kOtherProgramSwitch) == 0) {
        return adapter_test::RunOtherProgram(argv[2]);
    }
    if (argc == 3 && std::wcscmp(argv[1], adapter_test::kChildSwitch) == 0) {
        return adapter_test::RunChildScenario(argv[2]);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
