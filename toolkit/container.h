// What forms and picture boxes share as containers: a window, a scale (twips or
// pixels) in which their children are placed, child picture boxes in stacking order
// (top first), and windowless labels that the container draws. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <vector>

namespace toolkit {

class PictureBox;
class Label;

enum class ScaleMode { Twips, Pixels };

// Colours as the window data gives them: an RGB value, or a system colour index with
// the high bit set (0x80000005 is the system's window colour).
using Colour = DWORD;
inline constexpr Colour kSystemWindowColour = 0x80000005;
COLORREF ResolveColour(Colour colour);

class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    virtual HWND hWnd() const = 0;
    ScaleMode Scale() const { return scale_; }

    // Container units to pixels and back.
    int ToPixelsX(float units) const;
    int ToPixelsY(float units) const;
    float FromPixelsX(int pixels) const;
    float FromPixelsY(int pixels) const;

    // The client area in the container's own units.
    float ScaleWidth() const;
    float ScaleHeight() const;

protected:
    explicit Container(ScaleMode scale) : scale_(scale) {}
    ~Container() = default;

    void CreateChildren();
    void DrawLabels(HDC dc) const;

private:
    friend class PictureBox;
    friend class Label;

    ScaleMode scale_;
    std::vector<PictureBox*> boxes_;  // stacking order, top first
    std::vector<Label*> labels_;
};

}  // namespace toolkit
