/*
 * Sends EmitSphere's quad strips straight to OpenGL immediate mode through a sink whose calls map
 * one to one onto gl calls.
 */
#include "viewer/sphere.h"

#include "viewer/gl_headers.h"

namespace viewer {

namespace {

struct ImmediateModeSink {
    // One glBegin per latitude band; EndStrip closes it.
    void BeginStrip() { glBegin(GL_QUAD_STRIP); }
    void Colour(float r, float g, float b) { glColor3f(r, g, b); }
    void TexCoord(float s, float t) { glTexCoord2f(s, t); }
    void Vertex(float x, float y, float z) { glVertex3f(x, y, z); }
    void EndStrip() { glEnd(); }
};

}  // namespace

void Objekt() {
    ImmediateModeSink sink;
    EmitSphere(sink);
}

}  // namespace viewer
