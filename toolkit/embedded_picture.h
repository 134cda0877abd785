// The pictures embedded in the program file: JPEGs as RCDATA, the icon as ICON.
// Win32 adapter layer.
#pragma once

#include <windows.h>

#include "toolkit/decoded_picture.h"

namespace toolkit {

// Decodes an embedded JPEG; an empty picture when the resource is missing or unreadable.
DecodedPicture LoadEmbeddedPicture(int resource_id);

// The program icon at the given size in pixels (shared, never destroyed).
HICON LoadProgramIcon(int resource_id, int size);

}  // namespace toolkit
