/*
 * Sets the viewer's fixed OpenGL state on the context current on this thread.
 */
#include "viewer/drawing_state.h"

#include "viewer/gl_headers.h"

namespace viewer {

void SetDrawingState() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glShadeModel(GL_FLAT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

}  // namespace viewer
