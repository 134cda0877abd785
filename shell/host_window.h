// The host's window handle as the command line gives it: a signed 32-bit number.
// Win32 adapter layer.
#pragma once

#include <windows.h>

#include <cstdint>

namespace shell {

// Window handles fit 32 bits and are sign-extended to the pointer's width.
inline HWND AsWindow(std::int32_t handle) { return reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle)); }

}  // namespace shell
