// The two ways the viewer puts a changed view on the screen, as the tour, the keys, the
// mouse and the wheel ask for them. Portable: the drawing pipeline implements it over
// OpenGL; tests record the calls.
#pragma once

namespace viewer {

struct ViewRedraws {
    virtual void FullRedraw() = 0;   // for a new field of view: modelview, viewport, projection
    virtual void QuickRedraw() = 0;  // for new rotations or scale: modelview only

protected:
    ~ViewRedraws() = default;
};

}  // namespace viewer
