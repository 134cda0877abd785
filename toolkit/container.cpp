/*
 * Converts between a container's units and pixels according to its scale mode, measures the client
 * area in those units, and creates the child picture boxes and draws the windowless labels for the
 * forms and boxes built on Container. Twips go through the screen's conversions. Pixel units are
 * rounded half to even, so 2.5 gives 2 and 3.5 gives 4.
 */
#include "toolkit/container.h"

#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/screen.h"
#include "toolkit/vb_numeric.h"

namespace toolkit {

COLORREF ResolveColour(Colour colour) {
    // A set high bit marks a system colour index held in the low byte, so 0x80000005 resolves to
    // GetSysColor(5); any other value is used as an RGB COLORREF.
    if (colour & 0x80000000u) return GetSysColor(static_cast<int>(colour & 0xFFu));
    return colour;
}

int Container::ToPixelsX(float units) const {
    return scale_ == ScaleMode::Twips ? TwipsToPixelsX(units) : static_cast<int>(vb::RoundHalfEven(units));
}

int Container::ToPixelsY(float units) const {
    return scale_ == ScaleMode::Twips ? TwipsToPixelsY(units) : static_cast<int>(vb::RoundHalfEven(units));
}

float Container::FromPixelsX(int pixels) const {
    return scale_ == ScaleMode::Twips ? static_cast<float>(pixels) * TwipsPerPixelX() : static_cast<float>(pixels);
}

float Container::FromPixelsY(int pixels) const {
    return scale_ == ScaleMode::Twips ? static_cast<float>(pixels) * TwipsPerPixelY() : static_cast<float>(pixels);
}

float Container::ScaleWidth() const {
    RECT r = {};
    GetClientRect(hWnd(), &r);
    return FromPixelsX(r.right - r.left);
}

float Container::ScaleHeight() const {
    RECT r = {};
    GetClientRect(hWnd(), &r);
    return FromPixelsY(r.bottom - r.top);
}

void Container::CreateChildren() {
    for (PictureBox* box : boxes_) {
        box->Create();
        // Each new child goes below the ones made before it: the first listed is on top.
        SetWindowPos(box->hWnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Container::DrawLabels(HDC dc) const {
    for (const Label* label : labels_) label->Draw(dc, *this);
}

}  // namespace toolkit
