// The preview window in a host pane of the test's own, in one process, so that the pane's
// pixels can be read: the picture is put into the pane over its whole client area, shows
// the labels, gives itself back on WM_CLOSE, passes every other message on to its own
// procedure, and has that procedure back when the window unloads.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "shell/ekran_koru_yordam.h"
#include "shell/ekran_koru_yordam_preview.h"
#include "shell/frm_onizleme.h"
#include "tests/adapter/test_stage.h"
#include "toolkit/screen.h"
#include "toolkit/vb_numeric.h"

namespace adapter_test {
namespace {

using shell::FrmÖnizleme;

constexpr int kPaneWidth = 152, kPaneHeight = 112;
constexpr COLORREF kPaneColour = RGB(0, 128, 128);  // shows wherever the picture leaves the pane uncovered
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
constexpr DWORD kWatchBoundMs = 5000;  // the watch ticks every 400 ms

// A host window with one child, the pane, as the system's display settings make them.
class HostPane {
public:
    HostPane() {
        static const ATOM registered = [] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = CreateSolidBrush(kPaneColour);
            wc.lpszClassName = L"SaranthTestPane";
            return RegisterClassW(&wc);
        }();
        host_ = CreateWindowExW(0, L"SaranthTestPane", L"host", WS_POPUP, 40, 40, kPaneWidth + 40, kPaneHeight + 40,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        (void)registered;
        pane_ = CreateWindowExW(0, L"SaranthTestPane", L"", WS_CHILD | WS_VISIBLE, 20, 20, kPaneWidth,
                                kPaneHeight, host_, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(host_, SW_SHOWNOACTIVATE);
    }
    HostPane(const HostPane&) = delete;
    HostPane& operator=(const HostPane&) = delete;
    ~HostPane() { DestroyHost(); }

    HWND Pane() const { return pane_; }
    void DestroyHost() {
        if (IsWindow(host_)) DestroyWindow(host_);
    }

private:
    HWND host_ = nullptr;
    HWND pane_ = nullptr;
};

std::int32_t HandleNumber(HWND window) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)); }

// The module's state as a fresh "/P" start leaves it, with the given host.
void StartAsPreviewOf(HWND host) {
    EkranKoruYordam::TwipsPerPixelX = vb::ToInt16(toolkit::TwipsPerPixelX());
    EkranKoruYordam::TwipsPerPixelY = vb::ToInt16(toolkit::TwipsPerPixelY());
    EkranKoruYordam::PreviewHost = HandleNumber(host);
    EkranKoruYordam::PreviewHostRect = {};
    EkranKoruYordam::PreviewEmbedded = false;
    FrmÖnizleme::Default().Load();
}

WNDPROC OwnProcedure(HWND picture) { return reinterpret_cast<WNDPROC>(GetClassLongPtrW(picture, GCLP_WNDPROC)); }
WNDPROC CurrentProcedure(HWND picture) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(picture, GWLP_WNDPROC));
}

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        PumpPending();
        ASSERT_EQ(toolkit::TwipsPerPixelX(), 15.0f) << "these cases are for a screen of 96 dots per inch";
        StartAsPreviewOf(pane_.Pane());
    }

    // Ends as the program does: the picture taken back, then the watch unloads the window.
    void TearDown() override {
        if (form_.Loaded()) {
            SendMessageW(form_.Picture1.hWnd(), WM_CLOSE, 0, 0);
            form_.Unload();
        }
        pane_.DestroyHost();
        PumpPending();
    }

    FrmÖnizleme& form_ = FrmÖnizleme::Default();
    HostPane pane_;
};

TEST_F(PreviewTest, PictureBecomesAChildOfThePaneOverItsWholeClientArea) {
    const HWND picture = form_.Picture1.hWnd();
    ASSERT_TRUE(form_.Loaded());
    EXPECT_EQ(GetParent(picture), pane_.Pane());
    RECT pane_client;
    GetClientRect(pane_.Pane(), &pane_client);
    MapWindowPoints(pane_.Pane(), nullptr, reinterpret_cast<POINT*>(&pane_client), 2);
    RECT placed;
    GetWindowRect(picture, &placed);
    EXPECT_TRUE(EqualRect(&placed, &pane_client))
        << placed.left << "," << placed.top << " " << placed.right - placed.left << "x" << placed.bottom - placed.top;
    EXPECT_EQ(form_.Picture1.Width(), 2280.0f);  // 152 x 112 pixels at 15 twips per pixel
    EXPECT_EQ(form_.Picture1.Height(), 1680.0f);
    EXPECT_TRUE(IsWindowVisible(picture));
    EXPECT_FALSE(IsWindowVisible(form_.hWnd())) << "the preview window itself was shown";
    EXPECT_TRUE(EkranKoruYordam::PreviewEmbedded);
    EXPECT_EQ(CurrentProcedure(picture), &EkranKoruYordam::PreviewProc);
    EXPECT_EQ(EkranKoruYordam::PrevPreviewProc, OwnProcedure(picture));
}

// The ink of one label: the pixels of its colour in the rows from its top to the next label's.
struct LabelInk {
    const char* text;
    int left, top, bottom;  // pixels in the picture at 15 twips per pixel; bottom exclusive
    COLORREF colour;
    int min_width;
};

constexpr LabelInk kLabels[] = {
    {"Saranth", 32, 0, 24, kWhite, 50},
    {"Ekran Koruyucu", 32, 48, 64, kWhite, 70},
    {"( Ver.1.0.0.3 )", 40, 64, 80, kWhite, 70},
    {"the web address", 16, 88, kPaneHeight, kRed, 100},
};

TEST_F(PreviewTest, PaneShowsWhiteTextOnBlackAndTheRedAddressAtTheLabelsPlaces) {
    RedrawWindow(pane_.Pane(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const WindowPixels pixels(pane_.Pane());
    ASSERT_EQ(pixels.Width(), kPaneWidth);
    ASSERT_EQ(pixels.Height(), kPaneHeight);

    int uncovered = 0;
    for (int y = 0; y < kPaneHeight; ++y) {
        for (int x = 0; x < kPaneWidth; ++x) uncovered += pixels.At(x, y) == kPaneColour;
    }
    EXPECT_EQ(uncovered, 0) << "the pane shows beside the picture";

    for (const LabelInk& label : kLabels) {
        SCOPED_TRACE(label.text);
        RECT ink = {kPaneWidth, kPaneHeight, -1, -1};
        int count = 0;
        for (int y = label.top; y < label.bottom; ++y) {
            for (int x = 0; x < kPaneWidth; ++x) {
                if (pixels.At(x, y) != label.colour) continue;
                ++count;
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x),
                       std::max<LONG>(ink.bottom, y)};
            }
        }
        ASSERT_GT(count, 30) << "no text in the label's colour";
        // Glyphs keep a little space above and to the left of the label's place.
        EXPECT_GE(ink.left, label.left);
        EXPECT_LE(ink.left, label.left + 4);
        EXPECT_GE(ink.top, label.top);
        EXPECT_LE(ink.top, label.top + 8);
        EXPECT_GT(ink.right - ink.left, label.min_width);
    }
    // Between the lines, and left of all of them, the panel is black.
    for (const RECT& black : {RECT{0, 24, kPaneWidth, 48}, RECT{0, 0, 16, kPaneHeight}}) {
        int other = 0;
        for (int y = black.top; y < black.bottom; ++y) {
            for (int x = black.left; x < black.right; ++x) other += pixels.At(x, y) != kBlack;
        }
        EXPECT_EQ(other, 0) << "not black in " << black.left << "," << black.top << "-" << black.right << ","
                            << black.bottom;
    }
}

// The font of every element of Label1: the pixels above do not tell a face or a weight apart.
struct LabelFont {
    int element;
    const wchar_t* face;
    float points;
    LONG weight;
    bool italic;
    BYTE charset;
};

constexpr LabelFont kLabelFonts[] = {
    {0, L"Times New Roman", 14.25f, FW_NORMAL, false, TURKISH_CHARSET},
    {1, L"Times New Roman", 14.25f, FW_NORMAL, false, TURKISH_CHARSET},
    {2, L"Times New Roman", 14.25f, FW_BOLD, true, TURKISH_CHARSET},
    {3, L"Times New Roman", 9.75f, FW_NORMAL, false, TURKISH_CHARSET},
    {4, L"Times New Roman", 14.25f, FW_BOLD, false, TURKISH_CHARSET},
    {5, L"Times New Roman", 9.75f, FW_NORMAL, false, TURKISH_CHARSET},
};

TEST_F(PreviewTest, LabelsDrawWithTheirOwnFaceSizeWeightSlantAndCharacterSet) {
    ASSERT_EQ(std::size(kLabelFonts), form_.Label1.size());
    for (const LabelFont& expected : kLabelFonts) {
        SCOPED_TRACE(expected.element);
        const LOGFONTW font = form_.Label1[expected.element].FontForTesting();
        EXPECT_EQ(std::wstring(font.lfFaceName), expected.face);
        // A character height in pixels: exact in points at the 96 dots per inch of these cases.
        EXPECT_EQ(-font.lfHeight * 72.0f / 96.0f, expected.points) << font.lfHeight;
        EXPECT_EQ(font.lfWeight, expected.weight);
        EXPECT_EQ(font.lfItalic != 0, expected.italic);
        EXPECT_EQ(font.lfCharSet, expected.charset);
        EXPECT_FALSE(font.lfUnderline);
        EXPECT_FALSE(font.lfStrikeOut);
    }
}

TEST_F(PreviewTest, CloseMessageIsAnswered0AndTakesThePictureBackUnderItsOwnWindow) {
    const HWND picture = form_.Picture1.hWnd();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(SendMessageW(picture, WM_CLOSE, 0, 0), 0);
        ASSERT_TRUE(IsWindow(picture)) << "the close message destroyed the picture";
        EXPECT_EQ(GetParent(picture), form_.hWnd());
        EXPECT_FALSE(EkranKoruYordam::PreviewEmbedded);
    }
    EXPECT_TRUE(IsWindow(pane_.Pane()));
    EXPECT_TRUE(PumpUntil([&] { return !form_.Loaded(); }, kWatchBoundMs)) << "the watch did not unload the window";
}

TEST_F(PreviewTest, OtherMessagesReachThePicturesOwnProcedureWithItsResult) {
    const HWND picture = form_.Picture1.hWnd();
    // Erasing: the picture's own procedure paints its black background and answers 1.
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, kPaneWidth, kPaneHeight);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    SetPixel(memory, 10, 10, kWhite);
    EXPECT_EQ(SendMessageW(picture, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0), 1);
    EXPECT_EQ(GetPixel(memory, 10, 10), kBlack);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);

    // Text both ways, unchanged: the messages stay wide on their way to the picture's procedure.
    const std::wstring text = L"\u00d6nizleme \u015fekli \u0131\u011f";
    EXPECT_EQ(SendMessageW(picture, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())), TRUE);
    wchar_t back[64] = L"";
    EXPECT_EQ(SendMessageW(picture, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(back)),
              static_cast<LRESULT>(text.size()));
    EXPECT_EQ(std::wstring(back), text);
    EXPECT_EQ(GetParent(picture), pane_.Pane()) << "another message took the picture out of the pane";
}

TEST_F(PreviewTest, UnloadGivesThePictureItsOwnProcedureBackBeforeItIsDestroyed) {
    static HWND watched = nullptr;
    static WNDPROC at_destroy = nullptr;
    watched = form_.Picture1.hWnd();
    at_destroy = nullptr;
    const WNDPROC own = OwnProcedure(watched);
    const HHOOK hook = SetWindowsHookExW(
        WH_CALLWNDPROC,
        [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
            const auto* message = reinterpret_cast<const CWPSTRUCT*>(lp);
            if (code == HC_ACTION && message->hwnd == watched && message->message == WM_DESTROY) {
                at_destroy = CurrentProcedure(message->hwnd);
            }
            return CallNextHookEx(nullptr, code, wp, lp);
        },
        nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    SendMessageW(watched, WM_CLOSE, 0, 0);
    const bool unloaded = PumpUntil([&] { return !form_.Loaded(); }, kWatchBoundMs);
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(unloaded) << "the watch did not unload the window";
    EXPECT_FALSE(IsWindow(watched));
    EXPECT_EQ(at_destroy, own) << "the picture was destroyed with PreviewProc in front of its own procedure";
    EXPECT_EQ(EkranKoruYordam::PrevPreviewProc, nullptr);
}

TEST_F(PreviewTest, PaneDestroyedByTheHostUnloadsTheWindowAtTheNextTick) {
    pane_.DestroyHost();
    EXPECT_TRUE(PumpUntil([&] { return !form_.Loaded(); }, kWatchBoundMs));
    EXPECT_EQ(EkranKoruYordam::PrevPreviewProc, nullptr);
}

using PreviewWithoutPaneTest = ::testing::TestWithParam<std::int32_t>;

TEST_P(PreviewWithoutPaneTest, HandleThatNamesNoWindowUnloadsTheWindowAtTheFirstTick) {
    PumpPending();
    FrmÖnizleme& form = FrmÖnizleme::Default();
    StartAsPreviewOf(reinterpret_cast<HWND>(static_cast<std::intptr_t>(GetParam())));
    ASSERT_TRUE(form.Loaded());
    EXPECT_TRUE(EkranKoruYordam::PreviewEmbedded);
    // Nothing to be seen: the picture has no size.
    const HWND picture = form.Picture1.hWnd();
    RECT placed;
    GetWindowRect(picture, &placed);
    EXPECT_TRUE(IsRectEmpty(&placed));
    EXPECT_TRUE(PumpUntil([&] { return !form.Loaded(); }, kWatchBoundMs));
    EXPECT_EQ(EkranKoruYordam::PrevPreviewProc, nullptr);
    // NOTE: SetParent with 0 gives the picture to the desktop, so the window's unloading
    // leaves it behind until the process ends; here the test program goes on, so it goes now.
    if (IsWindow(picture)) DestroyWindow(picture);
}

INSTANTIATE_TEST_SUITE_P(Handles, PreviewWithoutPaneTest, ::testing::Values(0, 123456789));

}  // namespace
}  // namespace adapter_test
