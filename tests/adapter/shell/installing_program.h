// The test program started as a program that installs itself as a screen saver: the switch
// that makes it one and the exit codes by which it answers. Win32 adapter layer (tests).
#pragma once

namespace adapter_test {

inline constexpr const wchar_t* kInstallSwitch = L"--install-as-screen-saver";
inline constexpr int kInstalled = 0;
inline constexpr int kInstallationFailed = 3;

}  // namespace adapter_test
