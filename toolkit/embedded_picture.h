// The pictures embedded in the program file: JPEGs as RCDATA, the icon as ICON.
// Win32 adapter layer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "toolkit/decoded_picture.h"

namespace toolkit {

// The bytes of an embedded RCDATA resource, as the program file holds them; empty when
// the resource is missing.
std::span<const std::uint8_t> EmbeddedData(int resource_id);

// Decodes an embedded JPEG; an empty picture when the resource is missing or unreadable.
DecodedPicture LoadEmbeddedPicture(int resource_id);

// The program icon at the given size in pixels (shared, never destroyed).
HICON LoadProgramIcon(int resource_id, int size);

}  // namespace toolkit
