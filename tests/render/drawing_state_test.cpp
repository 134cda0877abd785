/*
 * Checks, on an 8 × 8 in-memory OpenGL context, the state viewer::SetDrawingState leaves behind:
 * an opaque black clear colour, a clear depth of 1, flat shading, depth test and 2D texturing on
 * and lighting off. It also checks that the depth function and face culling, which it does not
 * set, keep their initial values.
 */
#include "viewer/drawing_state.h"

#include <gtest/gtest.h>

#include "tests/support/osmesa_context.h"
#include "viewer/gl_headers.h"

namespace {

TEST(DrawingState, LeavesTheStateTheViewerDrawsWith) {
    testing_support::OsMesaContext context(8, 8);
    viewer::SetDrawingState();

    // Filled with -1 so that a query that wrote nothing could not pass as the expected zeros.
    GLfloat clear_colour[4] = {-1, -1, -1, -1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_colour);
    EXPECT_EQ(clear_colour[0], 0.0f);
    EXPECT_EQ(clear_colour[1], 0.0f);
    EXPECT_EQ(clear_colour[2], 0.0f);
    EXPECT_EQ(clear_colour[3], 1.0f);
    GLdouble clear_depth = -1;
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clear_depth);
    EXPECT_EQ(clear_depth, 1.0);
    GLint shade = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_EQ(shade, GL_FLAT);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    // What is not set keeps OpenGL's initial values.
    GLint depth_func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depth_func);
    EXPECT_EQ(depth_func, GL_LESS);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    // Any call above that OpenGL rejected would leave its error recorded here.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
