// Forms: showing loads first, the events of the first showing, the window data, the outer
// place and size in twips and the client area in the form's scale.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/adapter/test_stage.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace adapter_test {
namespace {

using toolkit::BorderStyle;
using toolkit::ScaleMode;
using Events = std::vector<std::string>;

// Leaves a zeroed rectangle when the window gives none.
RECT WindowRect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

using FormShowTest = ToolkitTest;

// on_load records whether the window already exists but is still hidden while Load runs.
TEST_F(FormShowTest, ShowLoadsTheHiddenWindowFirstThenResizesAndActivates) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    bool hidden_during_load = false;
    form.on_load = [&](RecordingForm& f) { hidden_during_load = f.hWnd() && !IsWindowVisible(f.hWnd()); };

    form.Show();

    ASSERT_TRUE(form.Loaded());
    EXPECT_TRUE(hidden_during_load);
    EXPECT_TRUE(IsWindowVisible(form.hWnd()));
    // A first showing raises one Resize between Load and Activate.
    EXPECT_EQ(form.Events(), (Events{"Load", "Resize", "Activate"}));
    EXPECT_EQ(GetActiveWindow(), form.hWnd());
}

TEST_F(FormShowTest, SizesGivenInsideLoadRaiseNoResize) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    // As the viewer's start-up does: no size first, then the whole place in one move.
    form.on_load = [](RecordingForm& f) {
        // None of these sizes, given inside Load, raises a Resize; the single Resize comes from
        // the showing. Pixel counts are multiplied by twips per pixel, so 30 pixels lands on pixel
        // 30 whatever that factor is.
        f.SetHeight(0);
        f.SetWidth(0);
        f.Move(30 * toolkit::TwipsPerPixelX(), 40 * toolkit::TwipsPerPixelY(), 320 * toolkit::TwipsPerPixelX(),
               240 * toolkit::TwipsPerPixelY());
    };

    form.Show();

    EXPECT_EQ(form.Events(), (Events{"Load", "Resize", "Activate"}));
    const RECT r = WindowRect(form.hWnd());
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(r.bottom - r.top, 240);
}

TEST_F(FormShowTest, LoadAloneKeepsTheWindowHiddenAndShowingLaterDoesNotLoadAgain) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));

    // Load alone creates the window but does not show it.
    form.Load();
    ASSERT_TRUE(form.Loaded());
    EXPECT_FALSE(IsWindowVisible(form.hWnd()));
    EXPECT_EQ(form.Events(), (Events{"Load"}));

    form.Show();
    form.Show();  // already visible: nothing more
    EXPECT_EQ(form.Events(), (Events{"Load", "Resize", "Activate"}));
}

TEST_F(FormShowTest, ResizeComesForSizeChangesOnceShown) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    form.Show();

    // 400 pixels, given in twips. Once the form is shown, each size change raises its own Resize.
    form.SetWidth(400 * toolkit::TwipsPerPixelX());

    EXPECT_EQ(form.Events(), (Events{"Load", "Resize", "Activate", "Resize"}));
}

// --- window data ---

struct BorderCase {
    const char* what;
    BorderStyle border;
    // Style bits that must all be set.
    DWORD required;
    // Style bits of which none may be set.
    DWORD forbidden;
};

class FormBorderTest : public ToolkitTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(FormBorderTest, StyleFollowsTheBorder) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200, GetParam().border));
    form.Show();

    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(form.hWnd(), GWL_STYLE));
    EXPECT_EQ(style & GetParam().required, GetParam().required);
    EXPECT_EQ(style & GetParam().forbidden, 0u);
}

// None makes a popup with no frame parts. FixedSingle makes a caption with a system menu, but no
// sizing frame and no minimise or maximise box.
INSTANTIATE_TEST_SUITE_P(
    Borders, FormBorderTest,
    ::testing::Values(
        BorderCase{"None", BorderStyle::None, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_SYSMENU},
        BorderCase{"FixedSingle", BorderStyle::FixedSingle, WS_CAPTION | WS_SYSMENU,
                   WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX}),
    [](const auto& info) { return std::string(info.param.what); });

using FormWindowDataTest = ToolkitTest;

TEST_F(FormWindowDataTest, CaptionKeepsItsTurkishLetters) {
    toolkit::FormSettings settings = FormAt(20, 20, 300, 200, BorderStyle::FixedSingle);
    // Turkish letters outside ASCII, read back through the wide API to show that none is lost on
    // the way.
    settings.caption = L"Saranth Ekran Koruyucusu - \u0130\u00e7 \u015e\u0131\u011f \u00c7\u00f6\u00fc";
    RecordingForm& form = MakeForm("A", settings);
    form.Show();

    wchar_t text[128] = {};
    GetWindowTextW(form.hWnd(), text, 128);
    EXPECT_EQ(std::wstring(text), settings.caption);
}

TEST_F(FormWindowDataTest, OutOfTheTaskBarMeansOwnedByTheHiddenApplicationWindow) {
    toolkit::FormSettings hidden_from_task_bar = FormAt(20, 20, 300, 200);
    hidden_from_task_bar.show_in_taskbar = false;
    RecordingForm& out = MakeForm("Out", hidden_from_task_bar);
    RecordingForm& in = MakeForm("In", FormAt(340, 20, 300, 200));
    out.Show();
    in.Show();

    // A form kept out of the task bar is owned by the hidden application window. A default form
    // has no owner.
    EXPECT_EQ(GetWindow(out.hWnd(), GW_OWNER), toolkit::ApplicationWindow());
    EXPECT_EQ(GetWindow(in.hWnd(), GW_OWNER), nullptr);
    EXPECT_FALSE(IsWindowVisible(toolkit::ApplicationWindow()));
}

TEST_F(FormWindowDataTest, TaskListVisibilityReachesFormsLoadedBeforeAndAfter) {
    RecordingForm& before = MakeForm("Before", FormAt(20, 20, 300, 200));
    before.Show();
    const auto tool_window = [](const RecordingForm& f) {
        return (GetWindowLongPtrW(f.hWnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    };
    ASSERT_FALSE(tool_window(before));

    // Turned off after Before is shown. Forms already loaded and forms loaded later both become
    // tool windows, and turning it back on clears both.
    toolkit::SetTaskVisible(false);
    RecordingForm& after = MakeForm("After", FormAt(340, 20, 300, 200));
    after.Show();
    EXPECT_TRUE(tool_window(before));
    EXPECT_TRUE(tool_window(after));

    toolkit::SetTaskVisible(true);
    EXPECT_FALSE(tool_window(before));
    EXPECT_FALSE(tool_window(after));
}

TEST_F(FormWindowDataTest, MaximisedBorderlessFormCoversTheScreen) {
    toolkit::FormSettings settings = FormAt(20, 20, 300, 200);
    settings.maximised = true;
    RecordingForm& form = MakeForm("A", settings);
    form.Show();

    // Maximised, the borderless form covers the whole primary screen exactly, from 0, 0.
    EXPECT_TRUE(IsZoomed(form.hWnd()));
    const RECT r = WindowRect(form.hWnd());
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(FormWindowDataTest, CentredFormStartsInTheMiddleOfTheScreen) {
    toolkit::FormSettings settings = FormAt(0, 0, 300, 201, BorderStyle::FixedSingle);
    settings.centred = true;
    RecordingForm& form = MakeForm("A", settings);
    form.Show();

    const RECT r = WindowRect(form.hWnd());
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 201);
    // The middle comes from integer halving: on a 768-pixel-high screen, the odd height 201 gives
    // top (768 - 201) / 2 = 283.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 300) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 201) / 2);
}

// A client size in the window data gives that client area, whatever the border adds around it.
TEST_F(FormWindowDataTest, ClientSizeGivesTheClientAreaAndTheOuterSizeFollows) {
    for (const BorderStyle border : {BorderStyle::None, BorderStyle::FixedSingle}) {
        SCOPED_TRACE(border == BorderStyle::None ? "None" : "FixedSingle");
        toolkit::FormSettings settings = FormAt(0, 0, 50, 50, border);
        settings.client_width = 9750;  // 650 x 241 pixels at 15 twips per pixel
        settings.client_height = 3615;
        settings.centred = true;
        RecordingForm& form = MakeForm("A", settings);
        form.Show();

        RECT client;
        GetClientRect(form.hWnd(), &client);
        EXPECT_EQ(client.right, 650);
        EXPECT_EQ(client.bottom, 241);
        const RECT r = WindowRect(form.hWnd());
        // Borderless, the outer size equals the client size. With a border, only the extra height
        // for the title bar is checked.
        if (border == BorderStyle::None) {
            EXPECT_EQ(r.right - r.left, 650);
            EXPECT_EQ(r.bottom - r.top, 241);
        } else {
            EXPECT_GT(r.bottom - r.top, 241) << "no room for the title bar";
        }
        // Centring uses the outer size that the client size produced, not the 50 by 50 given to
        // FormAt.
        EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
        EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);
        // Unloaded so that each border's form is measured on its own.
        form.Unload();
    }
}

TEST_F(FormWindowDataTest, BackgroundColourFillsTheClientArea) {
    toolkit::FormSettings settings = FormAt(20, 20, 300, 200);
    settings.background = RGB(10, 120, 200);
    RecordingForm& form = MakeForm("A", settings);
    form.Show();
    // Paints now, so that the pixels are read after the background is drawn.
    UpdateWindow(form.hWnd());

    const WindowPixels pixels(form.hWnd());
    // Two opposite corners and the middle of the 300 by 200 client area.
    for (const POINT p : {POINT{0, 0}, POINT{150, 100}, POINT{299, 199}}) {
        EXPECT_EQ(pixels.At(p.x, p.y), RGB(10, 120, 200)) << "at " << p.x << ", " << p.y;
    }
}

// --- place, size and scale ---

struct MoveCase {
    const char* what;
    float left, top, width, height;  // twips
    RECT expected;                   // pixels: left, top, right, bottom
};

class FormMoveTest : public ToolkitTest, public ::testing::WithParamInterface<MoveCase> {};

// The expected rectangles take 15 twips to the pixel.
TEST_P(FormMoveTest, MoveTakesTwips) {
    const MoveCase& c = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(0, 0, 50, 50));
    form.Show();

    form.Move(c.left, c.top, c.width, c.height);

    // Width and height are rounded apart from left and top. For example, 4492.5 twips is 299.5
    // pixels, rounded to 300, so right is 8 + 300 = 308. Rounding the right edge itself would give
    // 4605 / 15 = 307.
    const RECT r = WindowRect(form.hWnd());
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
}

// Twips to pixels round half to even: 7.5 px to 8, 2.5 px to 2 (at 15 twips to the pixel).
INSTANTIATE_TEST_SUITE_P(
    Places, FormMoveTest,
    ::testing::Values(MoveCase{"whole pixels", 150, 300, 4500, 3000, {10, 20, 310, 220}},
                      MoveCase{"half pixels", 112.5f, 37.5f, 4492.5f, 3007.5f, {8, 2, 8 + 300, 2 + 200}},
                      MoveCase{"under half a pixel", 7, 8, 1507, 1493, {0, 1, 100, 1 + 100}}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores, so spaces become
        // underscores.
        std::string name = info.param.what;
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(FormMoveTest, SetWidthAndSetHeightChangeOnlyTheirSide) {
    RecordingForm& form = MakeForm("A", FormAt(30, 40, 300, 200));
    form.Show();

    // 1500 twips is 100 pixels at 15 twips per pixel, as these expectations take it. Left, top and
    // height stay as they were.
    form.SetWidth(1500);
    RECT r = WindowRect(form.hWnd());
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 200);

    // 750 twips is 50 pixels, and the width set before stays.
    form.SetHeight(750);
    r = WindowRect(form.hWnd());
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 50);
}

struct ScaleCase {
    const char* what;
    ScaleMode scale;
    BorderStyle border;
};

class FormScaleTest : public ToolkitTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FormScaleTest, ScaleWidthAndHeightMeasureTheClientAreaInTheFormsScale) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200, GetParam().border, GetParam().scale));
    form.Show();

    RECT client;
    GetClientRect(form.hWnd(), &client);
    // Borderless, the client area is the whole 300 by 200 window. With a border, the frame and
    // caption take some of it.
    if (GetParam().border == BorderStyle::None) {
        ASSERT_EQ(client.right, 300);
        ASSERT_EQ(client.bottom, 200);
    } else {
        ASSERT_LT(client.right, 300);
        ASSERT_LT(client.bottom, 200);
    }
    const bool twips = GetParam().scale == ScaleMode::Twips;
    // In twips, the client width is pixels times twips per pixel: 300 x 15 = 4500 for a borderless
    // form at 15. In pixels, it is the pixel count itself.
    EXPECT_FLOAT_EQ(form.ScaleWidth(), static_cast<float>(client.right) * (twips ? toolkit::TwipsPerPixelX() : 1));
    EXPECT_FLOAT_EQ(form.ScaleHeight(), static_cast<float>(client.bottom) * (twips ? toolkit::TwipsPerPixelY() : 1));
}

INSTANTIATE_TEST_SUITE_P(Scales, FormScaleTest,
                         ::testing::Values(ScaleCase{"PixelsBorderless", ScaleMode::Pixels, BorderStyle::None},
                                           ScaleCase{"TwipsBorderless", ScaleMode::Twips, BorderStyle::None},
                                           ScaleCase{"PixelsFixedSingle", ScaleMode::Pixels, BorderStyle::FixedSingle},
                                           ScaleCase{"TwipsFixedSingle", ScaleMode::Twips, BorderStyle::FixedSingle}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace adapter_test
