// A picture box: a child window with a device context of its own for its whole life,
// an optional flat one-pixel border, a background colour, an embedded picture drawn at
// its own size from the inner top-left corner (the rest cut off), its own scale for
// its children, and the KeyDown, MouseMove and Paint events. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <functional>

#include "toolkit/container.h"
#include "toolkit/decoded_picture.h"
#include "toolkit/deferred_picture.h"

namespace toolkit {

struct PictureBoxSettings {
    float left = 0, top = 0, width = 0, height = 0;  // in the container's units
    bool border = false;
    bool visible = true;
    ScaleMode scale = ScaleMode::Pixels;
    Colour background = kSystemWindowColour;
    int picture_resource = 0;  // an embedded JPEG, or 0 for none
};

class PictureBox final : public Container {
public:
    PictureBox(Container& container, const PictureBoxSettings& settings);

    HWND hWnd() const override { return window_; }
    // The same handle for the life of the window (class with CS_OWNDC).
    HDC hDC() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float left);
    void SetTop(float top);
    void SetWidth(float width);
    void SetHeight(float height);
    void Move(float left, float top, float width, float height);

    void SetFocus();

    // The embedded picture, decoded when first asked for or painted, or ahead of that
    // on a worker thread once DecodePictureInBackground has been called.
    DecodedPicture& Picture() { return picture_.Get(); }
    void DecodePictureInBackground() { picture_.DecodeInBackground(); }
    // Frees the decoded picture of a box whose picture will not be used, without waiting
    // for a decode on the worker, which drops its result when it ends; asked for again,
    // it decodes anew.
    void ReleasePicture() { picture_.Release(); }

    std::function<void(int key_code, int shift)> OnKeyDown;
    std::function<void(int button, int shift, float x, float y)> OnMouseMove;
    std::function<void()> OnPaint;

private:
    friend class Container;

    void Create();
    void Place();
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    void PaintWindow();
    template <typename T>
    friend LRESULT CALLBACK WindowTrampoline(HWND, UINT, WPARAM, LPARAM);

    Container& container_;
    PictureBoxSettings settings_;
    float left_, top_, width_, height_;
    bool visible_;
    HWND window_ = nullptr;
    DeferredPicture picture_;
    HBITMAP picture_bitmap_ = nullptr;  // made on first paint; photographs never drawn never get one
};

}  // namespace toolkit
