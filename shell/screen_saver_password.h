// Module EkranKoruYordam, continued: the registry reading and the system's screen-saver
// password, offered for a password check before the viewer stops. Win32 adapter layer.
#pragma once

#include <cstdint>
#include <string>

namespace EkranKoruYordam {

// The data of one registry value as text: a DWORD as its number with at least three
// digits, anything else as its bytes in the ANSI code page, less the last one. The empty
// text on any failure, and for a root key that is not one of the seven predefined ones.
std::string ReadRegistryString(std::int32_t root_key, const std::string& subkey, const std::string& value_name);

// Whether the current user has switched the screen-saver password on.
bool PasswordEnabled();

// The system's password check for the viewer window, loaded first when it is not.
// False (not verified) where the system has no such check.
bool VerifyPassword();

}  // namespace EkranKoruYordam
