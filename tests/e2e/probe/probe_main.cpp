// saranth_probe COMMAND [key=value ...]: see probe_commands.cpp for the commands.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "tests/e2e/probe/probe_commands.h"

int wmain(int argc, wchar_t** argv) {
    const probe::Command* command = nullptr;
    if (argc >= 2) {
        // Every entry is compared, and the last match is kept.
        for (const probe::Command* c = probe::Commands(); c->name; ++c) {
            if (std::wcscmp(argv[1], c->name) == 0) command = c;
        }
    }
    // A missing or unknown command prints the usage of every command and exits with 2, the same
    // code as bad arguments.
    if (!command) {
        std::fprintf(stderr, "usage: saranth_probe COMMAND [key=value ...]\n");
        for (const probe::Command* c = probe::Commands(); c->name; ++c) std::fprintf(stderr, "  %s\n", c->usage);
        return 2;
    }
    probe::Arguments args;
    for (int i = 2; i < argc; ++i) {
        const std::wstring argument = argv[i];
        // The split is at the first '=', so a value may itself hold '=': "line=a=b" gives key
        // "line" and value "a=b".
        const size_t equals = argument.find(L'=');
        if (equals == std::wstring::npos) {
            std::fwprintf(stderr, L"saranth_probe: %ls is not key=value\n", argv[i]);
            return 2;
        }
        // When a key repeats, the later value replaces the earlier one.
        args[argument.substr(0, equals)] = argument.substr(equals + 1);
    }
    return command->run(args);
}
