// The OpenGL state that the whole viewer draws with, set once on the new context.
#pragma once

namespace viewer {

// Opaque black clear colour, clear depth 1, flat shading, depth test, 2D texturing.
// Lighting and everything else keep OpenGL's initial values.
void SetDrawingState();

}  // namespace viewer
