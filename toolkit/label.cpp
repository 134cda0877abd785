/*
 * Each label registers with its container when it is made, and it draws its caption in that
 * container's units whenever the container paints. A new font is made from the label's settings
 * for each draw. The font, background mode and text colour of the device context are put back
 * after each draw.
 */
#include "toolkit/label.h"

namespace toolkit {

Label::Label(Container& container, const LabelSettings& settings) : settings_(settings) {
    container.labels_.push_back(this);
}

HFONT Label::MakeFont(HDC dc) const {
    // Points become a negative character height at the device's DPI, and hundredths keep
    // fractional sizes: 8.25 pt at 96 DPI gives -MulDiv(825, 96, 7200) = -11.
    const int height = -MulDiv(static_cast<int>(settings_.font_points * 100 + 0.5f), GetDeviceCaps(dc, LOGPIXELSY),
                               72 * 100);
    return CreateFontW(height, 0, 0, 0, settings_.weight, settings_.italic, FALSE, FALSE, settings_.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       settings_.font_name.c_str());
}

LOGFONTW Label::FontForTesting() const {
    const HDC screen = GetDC(nullptr);
    const HFONT font = MakeFont(screen);
    ReleaseDC(nullptr, screen);
    LOGFONTW facts = {};
    GetObjectW(font, sizeof facts, &facts);
    DeleteObject(font);
    return facts;
}

void Label::Draw(HDC dc, const Container& container) const {
    if (settings_.caption.empty()) return;
    const HFONT font = MakeFont(dc);
    const HGDIOBJ previous = SelectObject(dc, font);
    // With a transparent mode, the form's erased background shows around the glyphs.
    const int previous_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previous_colour = SetTextColor(dc, settings_.colour);
    TextOutW(dc, container.ToPixelsX(settings_.left), container.ToPixelsY(settings_.top), settings_.caption.c_str(),
             static_cast<int>(settings_.caption.size()));
    SetTextColor(dc, previous_colour);
    SetBkMode(dc, previous_mode);
    SelectObject(dc, previous);
    DeleteObject(font);
}

}  // namespace toolkit
