// The registry reading's own rules, apart from the registry: which root keys it accepts and
// how the data of a value becomes text. Portable: no platform headers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace shell {

// The seven predefined root keys, HKEY_CLASSES_ROOT (0x80000000) to HKEY_DYN_DATA
// (0x80000006), held as signed 32-bit numbers.
bool IsPredefinedRootKey(std::int32_t root_key);

inline constexpr std::uint32_t kRegistryValueBufferSize = 255;
inline constexpr std::uint32_t kRegistryDwordType = 4;  // REG_DWORD
using RegistryValueBuffer = std::array<unsigned char, kRegistryValueBufferSize>;

// A blank-filled buffer, as the query expects it.
RegistryValueBuffer BlankRegistryValueBuffer();

// The text of a value that the query put into `buffer`: `type` is its registry type and
// `size` the number of data bytes. A DWORD reads as its unsigned value held in single
// precision and formatted "000"; any other type as its bytes, one character each. The text
// is cut to size - 1 characters (a string loses its closing NUL); no bytes give no text.
std::string RegistryValueText(std::uint32_t type, const RegistryValueBuffer& buffer, std::uint32_t size);

}  // namespace shell
