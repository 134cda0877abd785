// Picture boxes: a device context of their own, stacking order, the one-pixel border and
// the picture drawn from the inner corner and cut off, placement in the container's
// units, visibility, and the KeyDown, MouseMove and Paint events.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "tests/adapter/adapter_picture_ids.h"
#include "tests/adapter/test_stage.h"
#include "toolkit/embedded_picture.h"
#include "toolkit/screen.h"

namespace adapter_test {
namespace {

using toolkit::PictureBox;
using toolkit::PictureBoxSettings;
using toolkit::ScaleMode;

// Fills in only the place and size; every other field keeps PictureBoxSettings' default.
PictureBoxSettings BoxAt(float left, float top, float width, float height) {
    PictureBoxSettings settings;
    settings.left = left;
    settings.top = top;
    settings.width = width;
    settings.height = height;
    return settings;
}

// The box's window rectangle in its container's client pixels.
RECT PlaceInContainer(const PictureBox& box) {
    RECT r;
    GetWindowRect(box.hWnd(), &r);
    // MapWindowPoints treats the RECT as two POINTs and converts both corners from screen
    // coordinates to the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(box.hWnd()), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

using PictureBoxTest = ToolkitTest;

TEST_F(PictureBoxTest, DeviceContextIsTheSameForTheLifeOfTheWindow) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBox& box = MakeBox(form, BoxAt(0, 0, 200, 100));
    form.Show();

    const HDC first = box.hDC();
    ASSERT_NE(first, nullptr);
    // WindowFromDC shows that the handle belongs to the box's own window, not to the form.
    EXPECT_EQ(WindowFromDC(first), box.hWnd());
    EXPECT_EQ(box.hDC(), first);
    // The same HDC is expected after a forced repaint and after a resize, so a caller may keep the
    // handle for the life of the window.
    InvalidateRect(box.hWnd(), nullptr, TRUE);
    UpdateWindow(box.hWnd());
    box.SetHeight(120);
    EXPECT_EQ(box.hDC(), first);
}

TEST_F(PictureBoxTest, FirstListedBoxIsOnTopOfTheStackingOrder) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    // Three overlapping boxes; the point (60, 60) lies in all of them.
    PictureBox& top = MakeBox(form, BoxAt(0, 0, 100, 100));
    PictureBox& middle = MakeBox(form, BoxAt(40, 40, 100, 100));
    PictureBox& bottom = MakeBox(form, BoxAt(20, 20, 100, 100));
    // Two children of middle check the same ordering one level down.
    PictureBox& inner_top = MakeBox(middle, BoxAt(0, 0, 50, 50));
    PictureBox& inner_bottom = MakeBox(middle, BoxAt(10, 10, 50, 50));
    form.Show();

    // GW_CHILD gives the topmost child and each GW_HWNDNEXT the one below it, so the box created
    // first is expected on top and the one created last at the bottom.
    EXPECT_EQ(GetWindow(form.hWnd(), GW_CHILD), top.hWnd());
    EXPECT_EQ(GetWindow(top.hWnd(), GW_HWNDNEXT), middle.hWnd());
    EXPECT_EQ(GetWindow(middle.hWnd(), GW_HWNDNEXT), bottom.hWnd());
    EXPECT_EQ(GetWindow(bottom.hWnd(), GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(middle.hWnd(), GW_CHILD), inner_top.hWnd());
    EXPECT_EQ(GetWindow(inner_top.hWnd(), GW_HWNDNEXT), inner_bottom.hWnd());

    // (60, 60) lies inside top, which has no children, so WindowFromPoint reports top itself.
    POINT p = {60, 60};
    ClientToScreen(form.hWnd(), &p);
    EXPECT_EQ(WindowFromPoint(p), top.hWnd());
    // Relative to middle, (130, 130) is (90, 90). That is outside both of middle's children, which
    // end at 50 and 60, so middle itself is reported.
    p = {130, 130};  // in middle and bottom, not in top
    ClientToScreen(form.hWnd(), &p);
    EXPECT_EQ(WindowFromPoint(p), middle.hWnd());
}

// --- border and picture ---

struct PictureCase {
    const char* what;
    int width, height;  // the box's outer size, pixels
};

class PictureBoxPictureTest : public ToolkitTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureBoxPictureTest, BorderIsOnePixelAndThePictureStartsAtTheInnerCorner) {
    const PictureCase& c = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(0, 0, 700, 200));
    PictureBoxSettings settings = BoxAt(5, 5, static_cast<float>(c.width), static_cast<float>(c.height));
    settings.border = true;
    settings.background = RGB(0, 200, 0);
    settings.picture_resource = IDR_ADAPTER_PICTURE;
    PictureBox& box = MakeBox(form, settings);
    form.Show();
    UpdateWindow(box.hWnd());

    const toolkit::DecodedPicture& picture = box.Picture();
    // 610 by 80 is the size of the embedded picture, and the pixel loops below compare against
    // that decoded picture.
    ASSERT_EQ(picture.width, 610) << "the embedded picture did not decode";
    ASSERT_EQ(picture.height, 80);
    EXPECT_NE(GetWindowLongPtrW(box.hWnd(), GWL_STYLE) & WS_BORDER, 0);
    RECT client;
    GetClientRect(box.hWnd(), &client);
    // A one-pixel WS_BORDER takes one pixel from each side, so the client area is 2 smaller each
    // way: a 300 by 50 box has a 298 by 48 client area.
    EXPECT_EQ(client.right, c.width - 2);
    EXPECT_EQ(client.bottom, c.height - 2);

    const WindowPixels pixels(box.hWnd());
    ASSERT_EQ(pixels.Width(), c.width);
    ASSERT_EQ(pixels.Height(), c.height);
    // Read at run time because the border colour follows the system colours.
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    int wrong_border = 0, wrong_picture = 0, wrong_background = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const COLORREF seen = pixels.At(x, y);
            // The client area starts one pixel in, so window pixel (1, 1) shows picture pixel (0,
            // 0). On the border px and py can be -1, but the first branch takes those pixels
            // before px and py are used.
            const int px = x - 1, py = y - 1;  // the picture's pixel here
            if (x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1) {
                wrong_border += seen != frame;
            } else if (px < picture.width && py < picture.height) {
                wrong_picture += seen != PictureColour(picture, px, py);
            } else {
                wrong_background += seen != RGB(0, 200, 0);
            }
        }
    }
    // Mismatches are counted rather than asserted pixel by pixel, so one wrong area gives three
    // failures instead of thousands.
    EXPECT_EQ(wrong_border, 0);
    EXPECT_EQ(wrong_picture, 0);
    EXPECT_EQ(wrong_background, 0);
}

// The sizes bracket the 610 by 80 picture. 300 by 50 cuts it off both ways, 650 by 100 leaves
// background to the right and below, and 612 by 82 leaves an inner area of exactly 610 by 80.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureBoxPictureTest,
                         ::testing::Values(PictureCase{"CutOffBothWays", 300, 50},
                                           PictureCase{"LargerThanThePicture", 650, 100},
                                           PictureCase{"InnerAreaExactlyThePicture", 612, 82}),
                         [](const auto& info) { return std::string(info.param.what); });

// A box hidden at first, shown later, as the key chart is: its picture decodes when the
// box is first painted or ahead of that on a worker thread, and shows the same either way.
class PictureBoxShownLaterTest : public ToolkitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PictureBoxShownLaterTest, ShowsItsPictureWhetherDecodedAheadOrAtThePaint) {
    const bool decoded_ahead = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(0, 0, 700, 200));
    PictureBoxSettings settings = BoxAt(5, 5, 612, 82);
    settings.border = true;
    settings.visible = false;
    settings.background = RGB(0, 200, 0);
    settings.picture_resource = IDR_ADAPTER_PICTURE;
    PictureBox& box = MakeBox(form, settings);
    form.Show();
    if (decoded_ahead) box.DecodePictureInBackground();
    box.SetVisible(true);
    // UpdateWindow delivers the pending paint now, so the pixels read below are the first painted
    // state whichever way the decode went.
    UpdateWindow(box.hWnd());

    const WindowPixels pixels(box.hWnd());
    // The reference is decoded separately rather than read from the box, so a wrong decode in the
    // box cannot match itself.
    const toolkit::DecodedPicture expected = toolkit::LoadEmbeddedPicture(IDR_ADAPTER_PICTURE);
    ASSERT_EQ(expected.width, 610);
    int wrong = 0;
    for (int y = 0; y < expected.height; ++y) {
        // Offset by one for the border. Only the 610 by 80 picture area is compared, which the 612
        // by 82 box holds exactly inside its border.
        for (int x = 0; x < expected.width; ++x) wrong += pixels.At(x + 1, y + 1) != PictureColour(expected, x, y);
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Decoding, PictureBoxShownLaterTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Ahead" : "AtThePaint"); });

TEST_F(PictureBoxTest, MissingPictureResourceLeavesTheBoxEmpty) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBoxSettings settings = BoxAt(0, 0, 100, 50);
    // The test relies on no resource having id 4242. The box then keeps an empty picture of width
    // 0 and paints only its background.
    settings.picture_resource = 4242;
    settings.background = RGB(200, 0, 0);
    PictureBox& box = MakeBox(form, settings);
    form.Show();
    UpdateWindow(box.hWnd());

    EXPECT_EQ(box.Picture().width, 0);
    // (50, 25) is the centre of the 100 by 50 box.
    EXPECT_EQ(WindowPixels(box.hWnd()).At(50, 25), RGB(200, 0, 0));
}

// --- placement ---

struct PlaceCase {
    const char* what;
    ScaleMode container_scale;
    float left, top, width, height;  // container units
    // Right and bottom are the rounded left plus the rounded size, not the rounded far edge. In
    // the twips half-pixel case, 112.5 + 22.5 = 135 twips would round to 9, but 8 + 2 = 10 is
    // expected.
    RECT expected;                   // pixels: left, top, right, bottom
};

// At 15 twips to the pixel; half pixels round to even: 7.5 to 8, 2.5 to 2, 1.5 to 2.
const PlaceCase kPlaceCases[] = {
    {"twips, whole pixels", ScaleMode::Twips, 150, 300, 1500, 750, {10, 20, 110, 70}},
    {"twips, half pixels", ScaleMode::Twips, 112.5f, 37.5f, 22.5f, 52.5f, {8, 2, 8 + 2, 2 + 4}},
    {"pixels, whole", ScaleMode::Pixels, 10, 20, 100, 50, {10, 20, 110, 70}},
    {"pixels, half", ScaleMode::Pixels, 2.5f, 3.5f, 10.5f, 11.5f, {2, 4, 2 + 10, 4 + 12}},
};

void ExpectPlace(const PictureBox& box, const PlaceCase& c) {
    // Adds the case name to every failure inside, since this one function checks every case.
    SCOPED_TRACE(c.what);
    const RECT r = PlaceInContainer(box);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
}

TEST_F(PictureBoxTest, PlacementFromTheWindowDataIsInTheContainersUnits) {
    // One form per scale, and one picture box per scale inside a pixel form, so that the
    // box's scale, not the form's, places the box's own children.
    RecordingForm& twips_form = MakeForm("Twips", FormAt(20, 20, 300, 200, toolkit::BorderStyle::None,
                                                           ScaleMode::Twips));
    RecordingForm& pixel_form = MakeForm("Pixels", FormAt(340, 20, 300, 200));
    // twips_box is placed in pixels because its container is the pixel form, but it has a twips
    // scale of its own. The twips cases placed in it must therefore land by its scale.
    PictureBoxSettings twips_holder = BoxAt(150, 0, 140, 190);
    twips_holder.scale = ScaleMode::Twips;
    PictureBox& twips_box = MakeBox(pixel_form, twips_holder);
    PictureBox& pixel_box = MakeBox(pixel_form, BoxAt(0, 0, 140, 190));

    std::vector<std::pair<PictureBox*, const PlaceCase*>> placed;
    for (const PlaceCase& c : kPlaceCases) {
        const bool twips = c.container_scale == ScaleMode::Twips;
        const PictureBoxSettings settings = BoxAt(c.left, c.top, c.width, c.height);
        // Each case is placed twice: once in a form and once in a picture box of its scale, with
        // the same expected pixels. The cast gives both arms of the conditional the same type.
        placed.emplace_back(&MakeBox(twips ? static_cast<toolkit::Container&>(twips_form) : pixel_form, settings),
                            &c);
        placed.emplace_back(&MakeBox(twips ? twips_box : pixel_box, settings), &c);
    }
    twips_form.Show();
    pixel_form.Show();

    for (const auto& [box, c] : placed) ExpectPlace(*box, *c);
}

TEST_F(PictureBoxTest, PlacementSettersAndMoveAreInTheContainersUnits) {
    RecordingForm& twips_form = MakeForm("Twips", FormAt(20, 20, 300, 200, toolkit::BorderStyle::None,
                                                           ScaleMode::Twips));
    RecordingForm& pixel_form = MakeForm("Pixels", FormAt(340, 20, 300, 200));
    PictureBox& in_twips = MakeBox(twips_form, BoxAt(0, 0, 15, 15));
    PictureBox& in_pixels = MakeBox(pixel_form, BoxAt(0, 0, 1, 1));
    twips_form.Show();
    pixel_form.Show();

    for (const bool by_move : {false, true}) {
        for (const PlaceCase& c : kPlaceCases) {
            SCOPED_TRACE(by_move ? "Move" : "setters");
            PictureBox& box = c.container_scale == ScaleMode::Twips ? in_twips : in_pixels;
            // Each case starts from a 1 by 1 reset. A setter that did nothing would then leave the
            // box at the reset place and fail, instead of passing on the previous case's values.
            box.Move(0, 0, 1, 1);
            if (by_move) {
                box.Move(c.left, c.top, c.width, c.height);
            } else {
                box.SetLeft(c.left);
                box.SetTop(c.top);
                box.SetWidth(c.width);
                box.SetHeight(c.height);
            }
            ExpectPlace(box, c);
            // The getters must return the values given, not values read back from the rounded
            // pixels: 112.5 twips, not 120 (8 pixels at 15 twips each).
            EXPECT_FLOAT_EQ(box.Left(), c.left);
            EXPECT_FLOAT_EQ(box.Top(), c.top);
            EXPECT_FLOAT_EQ(box.Width(), c.width);
            EXPECT_FLOAT_EQ(box.Height(), c.height);
        }
    }
}

TEST_F(PictureBoxTest, ScaleWidthAndHeightAreInTheBoxsOwnScale) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBoxSettings twips = BoxAt(0, 0, 100, 50);
    twips.scale = ScaleMode::Twips;
    PictureBoxSettings bordered_pixels = BoxAt(0, 60, 100, 50);
    bordered_pixels.border = true;
    PictureBox& twips_box = MakeBox(form, twips);
    PictureBox& pixel_box = MakeBox(form, bordered_pixels);
    form.Show();

    // twips_box has no border, so all of its 100 by 50 pixels count. At 15 twips a pixel that is
    // 1500 by 750.
    EXPECT_FLOAT_EQ(twips_box.ScaleWidth(), 100 * toolkit::TwipsPerPixelX());
    EXPECT_FLOAT_EQ(twips_box.ScaleHeight(), 50 * toolkit::TwipsPerPixelY());
    EXPECT_FLOAT_EQ(pixel_box.ScaleWidth(), 98);  // inside the border
    EXPECT_FLOAT_EQ(pixel_box.ScaleHeight(), 48);
}

// --- visibility ---

TEST_F(PictureBoxTest, SetVisibleShowsAndHidesWithoutActivating) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBoxSettings settings = BoxAt(10, 10, 100, 50);
    settings.visible = false;
    PictureBox& box = MakeBox(form, settings);
    PictureBox& other = MakeBox(form, BoxAt(150, 10, 100, 50));
    form.Show();
    // Focus goes to another box first, so the focus check after SetVisible shows whether showing
    // box took the focus.
    other.SetFocus();

    EXPECT_FALSE(IsWindowVisible(box.hWnd()));
    EXPECT_FALSE(box.Visible());
    box.SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(box.hWnd()));
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(GetFocus(), other.hWnd());
    box.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(box.hWnd()));
    EXPECT_FALSE(box.Visible());
}

// --- events ---

struct KeyCase {
    const char* what;
    UINT message;
    int key;
    std::vector<int> held;  // virtual keys held down
    int shift;              // 1 Shift, 2 Ctrl, 4 Alt
};

class PictureBoxKeyTest : public ToolkitTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Puts back the keyboard state that HoldKeys saved, because SetKeyboardState changes this
    // thread's state for the tests that follow.
    void TearDown() override {
        SetKeyboardState(saved_keys_.data());
        ToolkitTest::TearDown();
    }
    // Sets the high bit (0x80, the down flag) of each held key in this thread's keyboard state, so
    // GetKeyState on this thread reports those keys as down without any real input.
    void HoldKeys(const std::vector<int>& keys) {
        GetKeyboardState(saved_keys_.data());
        std::array<BYTE, 256> state = saved_keys_;
        for (int key : keys) state[key] |= 0x80;
        SetKeyboardState(state.data());
    }

private:
    std::array<BYTE, 256> saved_keys_{};
};

TEST_P(PictureBoxKeyTest, KeyDownGetsTheKeyCodeAndShiftState) {
    const KeyCase& c = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBox& box = MakeBox(form, BoxAt(0, 0, 200, 100));
    std::vector<std::pair<int, int>> keys;
    box.OnKeyDown = [&](int key, int shift) { keys.emplace_back(key, shift); };
    form.Show();
    HoldKeys(c.held);

    // SendMessage calls the window procedure directly, so the handler has run by the time it
    // returns. An lParam of 1 is a repeat count of one.
    const LRESULT result = SendMessageW(box.hWnd(), c.message, static_cast<WPARAM>(c.key), 1);

    // A result of zero means the box reports the message as handled.
    EXPECT_EQ(result, 0);
    // Exactly one KeyDown is expected, carrying the key and the mask built from the held keys:
    // Shift plus Ctrl with Escape gives 1 + 2 = 3.
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{c.key, c.shift}}));
    box.OnKeyDown = nullptr;
}

// NOTE: F10 and Alt combinations come as WM_SYSKEYDOWN; they are keys like any other.
INSTANTIATE_TEST_SUITE_P(
    Keys, PictureBoxKeyTest,
    ::testing::Values(KeyCase{"Letter", WM_KEYDOWN, 'A', {}, 0},
                      KeyCase{"ShiftArrow", WM_KEYDOWN, VK_LEFT, {VK_SHIFT}, 1},
                      KeyCase{"ShiftCtrlEscape", WM_KEYDOWN, VK_ESCAPE, {VK_SHIFT, VK_CONTROL}, 3},
                      KeyCase{"F1", WM_KEYDOWN, VK_F1, {}, 0},
                      KeyCase{"F10", WM_SYSKEYDOWN, VK_F10, {}, 0},
                      KeyCase{"AltX", WM_SYSKEYDOWN, 'X', {VK_MENU}, 4}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PictureBoxTest, PressingF10ReachesKeyDownOfTheFocusedBox) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBox& box = MakeBox(form, BoxAt(0, 0, 200, 100));
    std::vector<int> keys;
    box.OnKeyDown = [&](int key, int) { keys.push_back(key); };
    form.Show();
    box.SetFocus();
    ASSERT_EQ(GetFocus(), box.hWnd());

    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_KEYBOARD;
    press[0].ki.wVk = press[1].ki.wVk = VK_F10;
    press[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // Real input goes through this thread's queue, so the key arrives only while PumpUntil
    // dispatches messages.
    ASSERT_EQ(SendInput(1, &press[0], sizeof(INPUT)), 1u);
    const bool arrived = PumpUntil([&] { return !keys.empty(); });
    // The key-up is sent and pumped until GetKeyState is no longer negative (high bit clear), so
    // F10 is not left down for later tests.
    SendInput(1, &press[1], sizeof(INPUT));
    PumpUntil([] { return GetKeyState(VK_F10) >= 0; });

    EXPECT_TRUE(arrived);
    EXPECT_EQ(keys, (std::vector<int>{VK_F10}));
    box.OnKeyDown = nullptr;
}

TEST_F(PictureBoxTest, AltF4OverABoxReachesKeyDownAndStillClosesTheForm) {
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBox& box = MakeBox(form, BoxAt(0, 0, 200, 100));
    std::vector<int> keys;
    box.OnKeyDown = [&](int key, int) { keys.push_back(key); };
    form.Show();

    // The default handling of Alt+F4 asks the top-level window to close (WM_SYSCOMMAND
    // with SC_CLOSE, then WM_CLOSE): the form unloads.
    constexpr LPARAM kAltDown = LPARAM{1} << 29;
    // Bit 29 of lParam is the context code that says Alt is held, as a real Alt+F4 would carry.
    SendMessageW(box.hWnd(), WM_SYSKEYDOWN, VK_F4, 1 | kAltDown);
    // The test pumps until the form records Unload rather than relying on the close finishing
    // inside SendMessage.
    const bool closed = PumpUntil([&] {
        const auto& events = form.Events();
        return std::find(events.begin(), events.end(), "Unload") != events.end();
    });

    // The box's handler sees F4 exactly once, even though the default handling then closes the
    // form.
    EXPECT_EQ(keys, (std::vector<int>{VK_F4}));
    EXPECT_TRUE(closed) << "Alt+F4 over the picture box did not close its form";
    box.OnKeyDown = nullptr;
}

struct MouseCase {
    const char* what;
    ScaleMode scale;
    short x, y;
    WPARAM keys;
    int button;
    float expected_x, expected_y;
};

class PictureBoxMouseTest : public ToolkitTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(PictureBoxMouseTest, MouseMoveGivesButtonsAndThePlaceInTheBoxsScale) {
    const MouseCase& c = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBoxSettings settings = BoxAt(0, 0, 200, 100);
    settings.scale = c.scale;
    PictureBox& box = MakeBox(form, settings);
    std::vector<std::tuple<int, float, float>> moves;
    box.OnMouseMove = [&](int button, int, float x, float y) { moves.emplace_back(button, x, y); };
    form.Show();

    // MAKELPARAM packs x and y as 16-bit words, so -3 travels as 0xFFFD. The box must read the
    // coordinates back as signed values to report -45 twips in the last case.
    SendMessageW(box.hWnd(), WM_MOUSEMOVE, c.keys,
                 MAKELPARAM(static_cast<WORD>(c.x), static_cast<WORD>(c.y)));

    ASSERT_EQ(moves.size(), 1u);
    // Buttons arrive as a 1, 2, 4 mask for left, right and middle: MK_RBUTTON | MK_MBUTTON becomes
    // 6.
    EXPECT_EQ(std::get<0>(moves[0]), c.button);
    EXPECT_FLOAT_EQ(std::get<1>(moves[0]), c.expected_x);
    EXPECT_FLOAT_EQ(std::get<2>(moves[0]), c.expected_y);
    box.OnMouseMove = nullptr;
}

// The twips expectations assume 15 twips a pixel: (10, 20) gives (150, 300) and (-3, -4) gives
// (-45, -60).
INSTANTIATE_TEST_SUITE_P(
    Moves, PictureBoxMouseTest,
    ::testing::Values(MouseCase{"PixelsLeftButton", ScaleMode::Pixels, 10, 20, MK_LBUTTON, 1, 10, 20},
                      MouseCase{"TwipsRightAndMiddle", ScaleMode::Twips, 10, 20, MK_RBUTTON | MK_MBUTTON, 6, 150,
                                300},
                      MouseCase{"PixelsNoButton", ScaleMode::Pixels, 0, 99, 0, 0, 0, 99},
                      MouseCase{"TwipsOutsideLeftAndAbove", ScaleMode::Twips, -3, -4, MK_LBUTTON, 1, -45, -60}),
    [](const auto& info) { return std::string(info.param.what); });

struct PaintCase {
    const char* what;
    bool paint_handler;
    COLORREF after_repaint;  // what the box shows after it was painted over and repainted
};

class PictureBoxPaintTest : public ToolkitTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PictureBoxPaintTest, PaintEventComesWithWmPaintAndReplacesTheBackgroundErase) {
    const PaintCase& c = GetParam();
    RecordingForm& form = MakeForm("A", FormAt(20, 20, 300, 200));
    PictureBoxSettings settings = BoxAt(0, 0, 200, 100);
    settings.background = RGB(200, 0, 0);
    PictureBox& box = MakeBox(form, settings);
    int paints = 0;
    if (c.paint_handler) box.OnPaint = [&] { ++paints; };
    form.Show();
    UpdateWindow(box.hWnd());
    // Reset after the first paint, so only the repaint below is counted.
    paints = 0;

    // Draw straight into the window, as OpenGL does, then ask for a repaint with erase.
    const RECT all = {0, 0, 200, 100};
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // Drawing through the box's own DC bypasses WM_PAINT, leaving blue that only an erase would
    // cover.
    FillRect(box.hDC(), &all, blue);
    DeleteObject(blue);
    // Passing TRUE asks for a background erase with the paint; UpdateWindow then delivers both at
    // once.
    InvalidateRect(box.hWnd(), nullptr, TRUE);
    UpdateWindow(box.hWnd());

    EXPECT_EQ(paints, c.paint_handler ? 1 : 0);
    // With a Paint handler the blue must remain, so the background erase was skipped. Without one,
    // the erase paints the red background over it.
    EXPECT_EQ(GetPixel(box.hDC(), 100, 50), c.after_repaint);
    box.OnPaint = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Handlers, PictureBoxPaintTest,
                         ::testing::Values(PaintCase{"WithPaintEvent", true, RGB(0, 0, 255)},
                                           PaintCase{"WithoutPaintEvent", false, RGB(200, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace adapter_test
