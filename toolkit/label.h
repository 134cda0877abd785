// A label without a window of its own: text drawn by its container on a transparent
// background, left aligned, sized to its text. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/container.h"

namespace toolkit {

struct LabelSettings {
    float left = 0, top = 0;  // in the container's units
    std::wstring caption;
    std::wstring font_name = L"MS Sans Serif";
    float font_points = 8.25f;
    int weight = FW_NORMAL;
    bool italic = false;
    BYTE charset = DEFAULT_CHARSET;
    COLORREF colour = RGB(0, 0, 0);
};

class Label {
public:
    Label(Container& container, const LabelSettings& settings);
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    // The font that Draw selects, made as on the screen's device context; the label keeps none.
    LOGFONTW FontForTesting() const;

private:
    friend class Container;
    void Draw(HDC dc, const Container& container) const;
    HFONT MakeFont(HDC dc) const;  // the caller deletes it

    LabelSettings settings_;
};

}  // namespace toolkit
