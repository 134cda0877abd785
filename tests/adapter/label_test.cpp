// Labels: no window of their own; their container draws the text in the label's colour at
// the label's place, on a transparent background.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/adapter/test_stage.h"

namespace adapter_test {
namespace {

using toolkit::ScaleMode;

constexpr COLORREF kBackground = RGB(0, 0, 160);
constexpr COLORREF kText = RGB(255, 255, 0);

struct LabelCase {
    const char* what;
    bool in_picture_box;
    ScaleMode scale;
    float left, top;     // container units
    int pixel_left, pixel_top;
};

class LabelTest : public ToolkitTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, ContainerDrawsTheTextInTheLabelsColourOnItsOwnBackground) {
    const LabelCase& c = GetParam();
    toolkit::FormSettings form_settings = FormAt(20, 20, 300, 120, toolkit::BorderStyle::None, c.scale);
    form_settings.background = kBackground;
    RecordingForm& form = MakeForm("A", form_settings);
    toolkit::Container* container = &form;
    if (c.in_picture_box) {
        toolkit::PictureBoxSettings box_settings;
        box_settings.scale = c.scale;
        box_settings.background = kBackground;
        box_settings.width = form.FromPixelsX(300);  // the whole form
        box_settings.height = form.FromPixelsY(120);
        container = &MakeBox(form, box_settings);
    }
    toolkit::LabelSettings settings;
    settings.left = c.left;
    settings.top = c.top;
    settings.caption = L"F1 = Yard\u0131m - F10 \u00c7\u0131k\u0131\u015f";
    settings.colour = kText;
    MakeLabel(*container, settings);
    form.Show();
    UpdateWindow(container->hWnd());
    ASSERT_EQ(ChildWindowFromPoint(container->hWnd(), POINT{c.pixel_left + 5, c.pixel_top + 5}), container->hWnd())
        << "the label has a window";

    const WindowPixels pixels(container->hWnd());
    int text = 0, background = 0, other = 0;
    RECT ink = {pixels.Width(), pixels.Height(), -1, -1};
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const COLORREF seen = pixels.At(x, y);
            if (seen == kText) {
                ++text;
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x),
                       std::max<LONG>(ink.bottom, y)};
            } else if (seen == kBackground) {
                ++background;
            } else {
                ++other;  // smoothed glyph edges, or an opaque text background
            }
        }
    }
    ASSERT_GT(text, 40) << "no text in the label's colour";
    // The ink starts at the label's place (glyphs keep a little space above and to the left).
    EXPECT_GE(ink.left, c.pixel_left);
    EXPECT_LE(ink.left, c.pixel_left + 4);
    EXPECT_GE(ink.top, c.pixel_top);
    EXPECT_LE(ink.top, c.pixel_top + 8);
    EXPECT_GT(ink.right - ink.left, 60) << "the whole caption was drawn";
    EXPECT_LT(ink.bottom - ink.top, 20) << "one line of 8-point text";
    // Transparent: what lies between the glyphs is the container's background, not a box
    // of another colour behind the text.
    EXPECT_LE(other, text);
    int filled_between = 0;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            const COLORREF seen = pixels.At(x, y);
            filled_between += seen != kText && seen != kBackground;
        }
    }
    EXPECT_LT(filled_between, (ink.right - ink.left + 1) * (ink.bottom - ink.top + 1) / 2);
}

INSTANTIATE_TEST_SUITE_P(Places, LabelTest,
                         ::testing::Values(LabelCase{"OnAPixelForm", false, ScaleMode::Pixels, 12, 30, 12, 30},
                                           LabelCase{"OnATwipsForm", false, ScaleMode::Twips, 180, 450, 12, 30},
                                           LabelCase{"InATwipsPictureBox", true, ScaleMode::Twips, 112.5f, 120, 8,
                                                     8}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace adapter_test
