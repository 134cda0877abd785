// The viewer's OpenGL set-up under its failure handler: an error in any step abandons the
// rest and shows the start-up error box, which tells the user where to report it; the
// process ends when the box is closed. Win32 adapter layer.
#pragma once

#include <functional>

namespace viewer {

void RunSetupOrShowStartupError(const std::function<void()>& setup);

}  // namespace viewer
