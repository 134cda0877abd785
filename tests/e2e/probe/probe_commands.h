// The probe's commands. Each reads key=value arguments, prints JSON lines and returns
// the process exit code: 0 done, 1 not found within the bound, 2 bad arguments ("start"
// ends with the exit code of the program it started).
#pragma once

#include <map>
#include <string>

namespace probe {

using Arguments = std::map<std::wstring, std::wstring>;

struct Command {
    const wchar_t* name;
    const char* usage;
    int (*run)(const Arguments& args);
};

// The table of commands, ended by an entry whose name is null.
const Command* Commands();

}  // namespace probe
