// The wheel hook of the drawing surface: WheelProc in front of a window's own procedure
// hands every message on unchanged and returns its result, gives a wheel message's wParam
// to the zoom first, and is gone after UnhookWheel.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "viewer/gl_inicializace.h"

namespace adapter_test {
namespace {

constexpr UINT kOwnMessage = WM_APP + 7;

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<std::string> happened;  // "zoom" and "own <message>" in the order they came
std::vector<Received> received;     // by the window's own procedure

LRESULT OwnResult(UINT message) { return 0x5A00 + message; }

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL || message == kOwnMessage) {
        received.push_back({message, wParam, lParam});
        happened.push_back("own " + std::to_string(message));
        return OwnResult(message);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class WheelHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const ATOM registered = [] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = OwnProcedure;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"SaranthWheelHookTest";
            return RegisterClassW(&wc);
        }();
        ASSERT_NE(registered, 0);
        window = CreateWindowExW(0, L"SaranthWheelHookTest", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        happened.clear();
        received.clear();
    }
    void TearDown() override {
        GLinicializace::UnhookWheel(window);
        DestroyWindow(window);
    }

    void Hook() {
        GLinicializace::HookWheel(window, [this](std::int32_t wParam) {
            zooms.push_back(wParam);
            happened.push_back("zoom");
        });
    }

    LONG_PTR Procedure() const { return GetWindowLongPtrW(window, GWLP_WNDPROC); }

    HWND window = nullptr;
    std::vector<std::int32_t> zooms;
};

// A notch toward the user (distance -120) with the left button held, at (300, 200).
const WPARAM kWheelTowardUser = MAKEWPARAM(MK_LBUTTON, static_cast<WORD>(-120));
const LPARAM kWheelPoint = MAKELPARAM(300, 200);

TEST_F(WheelHookTest, WheelMessageZoomsThenGoesOnUnchangedWithItsResult) {
    Hook();
    ASSERT_EQ(Procedure(), reinterpret_cast<LONG_PTR>(&GLinicializace::WheelProc));
    EXPECT_EQ(GLinicializace::PrevWheelProc, &OwnProcedure);

    EXPECT_EQ(SendMessageW(window, WM_MOUSEWHEEL, kWheelTowardUser, kWheelPoint), OwnResult(WM_MOUSEWHEEL));

    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_LT(zooms[0], 0) << "toward the user is negative as a signed 32-bit value";
    EXPECT_EQ(static_cast<std::uint32_t>(zooms[0]), kWheelTowardUser);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].wParam, kWheelTowardUser);
    EXPECT_EQ(received[0].lParam, kWheelPoint);
    EXPECT_EQ(happened, (std::vector<std::string>{"zoom", "own " + std::to_string(WM_MOUSEWHEEL)}));
}

TEST_F(WheelHookTest, OtherMessagesGoOnWholeWithoutAZoom) {
    Hook();
    // Values wider than 32 bits reach the procedure behind as they were sent.
    const WPARAM wide = static_cast<WPARAM>(0xDEADBEEFCAFEull);
    EXPECT_EQ(SendMessageW(window, kOwnMessage, wide, -5), OwnResult(kOwnMessage));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].wParam, wide);
    EXPECT_EQ(received[0].lParam, -5);

    // A text with Turkish letters goes through unconverted: the window stays wide.
    const std::wstring text = L"F1 = Yard\u0131m - F10 \u00C7\u0131k\u0131\u015F";
    EXPECT_TRUE(SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())));
    wchar_t seen[64] = {};
    GetWindowTextW(window, seen, 64);
    EXPECT_EQ(std::wstring(seen), text);
    EXPECT_TRUE(IsWindowUnicode(window));
    EXPECT_TRUE(zooms.empty());
}

TEST_F(WheelHookTest, AZoomThatFailsStillLetsTheMessageGoOn) {
    GLinicializace::HookWheel(window, [](std::int32_t) { throw std::runtime_error("redraw failed"); });
    EXPECT_EQ(SendMessageW(window, WM_MOUSEWHEEL, kWheelTowardUser, kWheelPoint), OwnResult(WM_MOUSEWHEEL));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(WheelHookTest, UnhookPutsTheOwnProcedureBackAndTheWheelNoLongerZooms) {
    Hook();
    GLinicializace::UnhookWheel(window);

    EXPECT_EQ(Procedure(), reinterpret_cast<LONG_PTR>(&OwnProcedure));
    EXPECT_EQ(SendMessageW(window, WM_MOUSEWHEEL, kWheelTowardUser, kWheelPoint), OwnResult(WM_MOUSEWHEEL));
    EXPECT_TRUE(zooms.empty());
    EXPECT_EQ(received.size(), 1u);
}

}  // namespace
}  // namespace adapter_test
