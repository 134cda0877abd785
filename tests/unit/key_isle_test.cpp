/*
 * Drives viewer::key_isle with key codes against a real OpenGL context and a recording host. For
 * each key it checks whether the process ends and in which steps, which redraw followed, how the
 * view state changed, whether and where the key chart shows, and the state of light 0. Redraws are
 * told apart by three signs: the frames presented, whether the viewport was set back to the
 * surface size, and whether display list kSceneList was compiled anew. Every press, even of a key
 * with no command, is expected to clear TourTick.
 */
#include "viewer/key_isle.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "viewer/gl_headers.h"

namespace {

using testing_support::EndStep;
using testing_support::ProcessEnded;

// The orderly end: the wheel's hook taken away and the cursor shown before the end.
const std::vector<EndStep> kStopSequence = {EndStep::UnhookWheel, EndStep::ShowCursor, EndStep::EndProcess};

// Size of both the offscreen context and the host's surface. PressAndObserve treats a viewport of
// this size as a sign that the projection was set again.
constexpr int kWidth = 64, kHeight = 48;

// Kinds of redraw by their signs. Quick is one frame with nothing rebuilt. Full is two frames with
// the projection set and the list compiled. OtocThenPohled is one frame with both. Other is any
// other mix.
enum class Redraw { None, Quick, Full, OtocThenPohled, Other };

// Lets EXPECT_STREQ print the redraw kinds by name when a case fails.
const char* Name(Redraw redraw) {
    switch (redraw) {
    case Redraw::None: return "none";
    case Redraw::Quick: return "quick";
    case Redraw::Full: return "full";
    case Redraw::OtocThenPohled: return "otoc then Pohled";
    default: return "another mix";
    }
}

// The viewer at its start values, with a real OpenGL context that the redraws draw into.
struct Viewer {
    // The start values leave room for each key's step, so one press lands inside its limits. A
    // nonzero TourTick lets the test see the press clear it.
    Viewer() {
        state.FieldOfView = 100;
        state.SphereScale = 0.6f;
        state.EyeZ = 18;
        state.TourTick = 123;
    }

    // Calls key_isle directly. For a key that ends the viewer, the host throws ProcessEnded, and
    // the exception leaves through here.
    void Press(std::int16_t code) { viewer::key_isle(code, state, pipeline, host); }

    // Presses the key and tells which redraw followed: the frames presented, whether the
    // viewport and projection were set again, and whether display list 1 was compiled anew.
    Redraw PressAndObserve(std::int16_t code) {
        // Deleting the list and shrinking the viewport first means only the key's own work can
        // bring back a compiled list or a full-size viewport.
        glDeleteLists(viewer::kSceneList, 1);
        glViewport(0, 0, 1, 1);
        const int swaps_before = host.swaps;
        Press(code);
        const int frames = host.swaps - swaps_before;
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        const bool projection_set = viewport[2] == kWidth && viewport[3] == kHeight;
        const bool compiled = glIsList(viewer::kSceneList);
        // Any pattern outside the four kinds below falls through to Other. For example, two frames
        // without a compiled list count as Other, not Full.
        if (frames == 0 && !projection_set && !compiled) return Redraw::None;
        if (frames == 1 && !projection_set && !compiled) return Redraw::Quick;
        if (frames == 2 && projection_set && compiled) return Redraw::Full;
        if (frames == 1 && projection_set && compiled) return Redraw::OtocThenPohled;
        return Redraw::Other;
    }

    // Members start in declaration order. The context is current before the pipeline is built, and
    // the pipeline gets state and host after they exist.
    testing_support::OsMesaContext context{kWidth, kHeight};
    testing_support::RecordingViewerHost host{kWidth, kHeight};
    viewer::ViewState state;
    viewer::DrawingPipeline pipeline{state, host};
};

// Floats are compared exactly. The expected scales are formed the same way the viewer is required
// to form them, so they must match to the bit.
void ExpectSameView(const viewer::ViewState& seen, const viewer::ViewState& expected, const std::string& key) {
    EXPECT_EQ(seen.FieldOfView, expected.FieldOfView) << key;
    EXPECT_EQ(seen.SphereScale, expected.SphereScale) << key;
    EXPECT_EQ(seen.RotationX, expected.RotationX) << key;
    EXPECT_EQ(seen.RotationY, expected.RotationY) << key;
    EXPECT_EQ(seen.RotationZ, expected.RotationZ) << key;
    EXPECT_EQ(seen.EyeX, expected.EyeX) << key;
    EXPECT_EQ(seen.EyeY, expected.EyeY) << key;
    EXPECT_EQ(seen.EyeZ, expected.EyeZ) << key;
    EXPECT_EQ(seen.LookAtX, expected.LookAtX) << key;
    EXPECT_EQ(seen.LookAtY, expected.LookAtY) << key;
    EXPECT_EQ(seen.LookAtZ, expected.LookAtZ) << key;
    EXPECT_EQ(seen.TourTick, expected.TourTick) << key;
}

using Light0Diffuse = std::array<GLfloat, 4>;
// Rows that keep this value show that the key left light 0 alone.
constexpr Light0Diffuse kInitialDiffuse = {1, 1, 1, 1};  // OpenGL's own for light 0

// Escape shows a hidden chart and ends the viewer only when the chart is already shown, while F10
// ends it either way. F2 sets the widest field and the smallest scale. F4 to F8 switch lighting
// on, each with its own diffuse colour. F3 switches lighting off and zeroes the colour.
TEST(KeyIsle, CommandTable) {
    enum class Chart { Hidden, Shown };
    const struct Case {
        std::int16_t code;
        const char* key;
        Chart chart_before;
        bool stops;
        Redraw redraw;
        std::function<void(viewer::ViewState&)> change;
        Chart chart_after;
        bool lit;
        Light0Diffuse diffuse;
    } cases[] = {
        {112, "F1", Chart::Hidden, false, Redraw::None, {}, Chart::Shown, false, kInitialDiffuse},
        {27, "Escape, chart hidden", Chart::Hidden, false, Redraw::None, {}, Chart::Shown, false, kInitialDiffuse},
        {27, "Escape, chart shown", Chart::Shown, true, Redraw::None, {}, Chart::Shown, false, kInitialDiffuse},
        {113, "F2", Chart::Hidden, false, Redraw::Full,
         [](auto& s) { s.FieldOfView = 120, s.SphereScale = 0.00321f; }, Chart::Hidden, false, kInitialDiffuse},
        {120, "F9", Chart::Shown, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {120, "F9, chart hidden", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {121, "F10", Chart::Hidden, true, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {121, "F10, chart shown", Chart::Shown, true, Redraw::None, {}, Chart::Shown, false, kInitialDiffuse},
        {36, "Home", Chart::Hidden, false, Redraw::Quick, [](auto& s) { s.SphereScale = float(0.6f * 1.1); },
         Chart::Hidden, false, kInitialDiffuse},
        {35, "End", Chart::Hidden, false, Redraw::Quick, [](auto& s) { s.SphereScale = float(0.6f * 0.9); },
         Chart::Hidden, false, kInitialDiffuse},
        {34, "Page Down", Chart::Hidden, false, Redraw::Full, [](auto& s) { s.FieldOfView = 103; }, Chart::Hidden,
         false, kInitialDiffuse},
        {33, "Page Up", Chart::Hidden, false, Redraw::Full, [](auto& s) { s.FieldOfView = 97; }, Chart::Hidden, false,
         kInitialDiffuse},
        {40, "Down", Chart::Hidden, false, Redraw::Quick, [](auto& s) { s.RotationX = 1; }, Chart::Hidden, false,
         kInitialDiffuse},
        {38, "Up", Chart::Hidden, false, Redraw::Quick, [](auto& s) { s.RotationX = -1; }, Chart::Hidden, false,
         kInitialDiffuse},
        {39, "Right", Chart::Hidden, false, Redraw::Quick, [](auto& s) { s.RotationY = 1; }, Chart::Hidden, false,
         kInitialDiffuse},
        {37, "Left", Chart::Hidden, false, Redraw::Quick, [](auto& s) { s.RotationY = -1; }, Chart::Hidden, false,
         kInitialDiffuse},
        {115, "F4", Chart::Hidden, false, Redraw::OtocThenPohled, {}, Chart::Hidden, true, {0, 100, 0, 0}},
        {116, "F5", Chart::Hidden, false, Redraw::OtocThenPohled, {}, Chart::Hidden, true, {100, 0, 0, 0}},
        {117, "F6", Chart::Hidden, false, Redraw::OtocThenPohled, {}, Chart::Hidden, true, {0, 0, 100, 5}},
        {118, "F7", Chart::Hidden, false, Redraw::OtocThenPohled, {}, Chart::Hidden, true, {1000, 1000, 0, 0}},
        {119, "F8", Chart::Hidden, false, Redraw::OtocThenPohled, {}, Chart::Hidden, true, {0, 0, 0, 0}},
        {114, "F3", Chart::Hidden, false, Redraw::OtocThenPohled, {}, Chart::Hidden, false, {0, 0, 0, 0}},
        // Keys without a command, the modifier keys alone among them.
        {65, "A", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {16, "Shift", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {17, "Ctrl", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {18, "Alt", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {122, "F11", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
        {0, "code 0", Chart::Shown, false, Redraw::None, {}, Chart::Shown, false, kInitialDiffuse},
        {-1, "code -1", Chart::Hidden, false, Redraw::None, {}, Chart::Hidden, false, kInitialDiffuse},
    };
    // A fresh viewer per row, with its own context, so no chart, light or list carries over from
    // the previous key.
    for (const Case& c : cases) {
        Viewer v;
        v.host.chart_visible = c.chart_before == Chart::Shown;
        viewer::ViewState expected = v.state;
        expected.TourTick = 0;
        if (c.change) c.change(expected);

        Redraw redraw = Redraw::Other;
        bool stopped = false;
        try {
            redraw = v.PressAndObserve(c.code);
        } catch (const ProcessEnded&) {
            stopped = true;
            // An ending key skips the rest of PressAndObserve, so only the frame count is judged:
            // no frames counts as None.
            redraw = v.host.swaps == 0 ? Redraw::None : Redraw::Other;
        }
        EXPECT_EQ(stopped, c.stops) << c.key;
        // The end must come in exactly this order, with the wheel hook removed and the cursor
        // shown first, and no step at all for other keys.
        EXPECT_EQ(v.host.end_steps, c.stops ? kStopSequence : std::vector<EndStep>{}) << c.key;
        EXPECT_STREQ(Name(redraw), Name(c.redraw)) << c.key;
        ExpectSameView(v.state, expected, c.key);
        EXPECT_EQ(v.host.chart_visible, c.chart_after == Chart::Shown) << c.key;
        EXPECT_EQ(static_cast<bool>(glIsEnabled(GL_LIGHTING)), c.lit) << c.key;
        Light0Diffuse diffuse = {};
        // Reads light 0's diffuse colour back from the context to see what the key set.
        glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse.data());
        EXPECT_EQ(diffuse, c.diffuse) << c.key;
    }
}

// The 650 x 290 chart goes at the centre of the client area, and half pixels stay. For example,
// left is (1365 - 650) / 2 = 357.5 and top is (1025 - 290) / 2 = 367.5. A client area the size of
// the chart puts it at 0, 0.
TEST(KeyIsle, KeyChartCentredInTheFormsClientAreaWithHalfPixelsKept) {
    const struct { float width, height, left, top; } cases[] = {
        {1024, 768, 187, 239}, {1365, 768, 357.5f, 239}, {1280, 1025, 315, 367.5f}, {650, 290, 0, 0},
    };
    for (const auto& c : cases) {
        // A hidden chart is placed the same way by either key.
        for (const std::int16_t key : {112, 27}) {  // F1, and Escape while the chart is hidden
            Viewer v;
            v.host.client_width = c.width;  // the form's client area, not the drawing surface
            v.host.client_height = c.height;
            v.Press(key);
            ASSERT_EQ(v.host.chart_places.size(), 1u);
            const viewer::BoxPlace& place = v.host.chart_places[0];
            EXPECT_EQ(place.left, c.left) << c.width << " key " << key;
            EXPECT_EQ(place.top, c.top) << c.height << " key " << key;
            EXPECT_EQ(place.width, 650);
            EXPECT_EQ(place.height, 290);
        }
    }
}

// Each F1 places the chart again, even when it already shows. After F9 hides it, Escape counts as
// a first Escape: it shows and places the chart instead of ending.
TEST(KeyIsle, F1OnAShownChartPlacesItAgainAndEscapeNeverHidesIt) {
    Viewer v;
    v.host.client_width = 1024;
    v.host.client_height = 768;
    v.Press(112);
    v.Press(112);
    ASSERT_EQ(v.host.chart_places.size(), 2u);
    EXPECT_EQ(v.host.chart_places[1].left, 187);
    EXPECT_TRUE(v.host.chart_visible);

    v.Press(120);  // F9 hides; Escape shows again
    EXPECT_FALSE(v.host.chart_visible);
    v.Press(27);
    EXPECT_TRUE(v.host.chart_visible);
    EXPECT_EQ(v.host.chart_places.size(), 3u);
    EXPECT_TRUE(v.host.end_steps.empty());
}

// The ending Escape still clears TourTick but does not place the chart again.
TEST(KeyIsle, EscapeShowsTheChartAndASecondEscapeEndsTheViewer) {
    Viewer v;
    v.Press(27);
    EXPECT_TRUE(v.host.chart_visible);
    EXPECT_TRUE(v.host.end_steps.empty());
    v.state.TourTick = 40;
    EXPECT_THROW(v.Press(27), ProcessEnded);
    EXPECT_EQ(v.host.end_steps, kStopSequence);
    EXPECT_EQ(v.state.TourTick, 0);
    EXPECT_EQ(v.host.chart_places.size(), 1u) << "the ending Escape placed the chart again";
}

// Page Down adds 3 and stops at 120: 118 + 3 gives 120, not 121. Page Up subtracts 3 and stops at
// 60: the thirteenth press reaches 61 and the fourteenth gives 60. Every press is a full redraw,
// even at the limit.
TEST(KeyIsle, PageDownAndPageUpStepByThreeWithinSixtyAndOneHundredTwenty) {
    Viewer v;
    for (const int expected : {103, 106, 109, 112, 115, 118, 120, 120}) {
        const int swaps = v.host.swaps;
        v.Press(34);
        EXPECT_EQ(v.state.FieldOfView, expected);
        EXPECT_EQ(v.host.swaps - swaps, 2) << "a full redraw, also at the limit";
    }
    v.state.FieldOfView = 100;
    for (int press = 1; press <= 15; ++press) {
        const int swaps = v.host.swaps;
        v.Press(33);
        const int expected = press <= 13 ? 100 - 3 * press : 60;
        EXPECT_EQ(v.state.FieldOfView, expected) << "press " << press;
        EXPECT_EQ(v.host.swaps - swaps, 2) << "press " << press;
    }
}

// Home multiplies by 1.1 up to 9.99999, and End by 0.9 down to 0.00321. The thirtieth Home would
// pass 10 (9.5178566 × 1.1 ≈ 10.47), so it stops at the limit. The fiftieth End would give about
// 0.00309, so it stops at 0.00321.
TEST(KeyIsle, HomeAndEndScaleTheSphereWithinSinglePrecisionLimits) {
    Viewer v;
    // Each product is formed in double precision and kept in single: products formed in
    // single precision would give 9.51786137 and 0.00343584712.
    for (int press = 1; press <= 29; ++press) v.Press(36);
    EXPECT_EQ(v.state.SphereScale, 9.5178566f);
    v.Press(36);
    EXPECT_EQ(v.state.SphereScale, 9.99999f);
    v.Press(36);
    EXPECT_EQ(v.state.SphereScale, 9.99999f);

    v.state.SphereScale = 0.6f;
    for (int press = 1; press <= 49; ++press) v.Press(35);
    EXPECT_EQ(v.state.SphereScale, 0.00343584921f);
    v.Press(35);
    EXPECT_EQ(v.state.SphereScale, 0.00321f);
    v.Press(35);
    EXPECT_EQ(v.state.SphereScale, 0.00321f);
}

// Starting from the smallest scale set by F2, End leaves the scale there instead of going below
// it.
TEST(KeyIsle, F2ThenEndStaysAtTheSmallestScale) {
    Viewer v;
    v.Press(113);
    v.Press(35);
    EXPECT_EQ(v.state.SphereScale, 0.00321f);
    EXPECT_EQ(v.state.FieldOfView, 120);
}

// Rotations add up without wrapping: 15 + 360 presses gives 375, and 400 Up presses give -400.
TEST(KeyIsle, RotationsHaveNoLimit) {
    Viewer v;
    v.state.RotationY = 15;
    for (int press = 0; press < 360; ++press) v.Press(39);
    EXPECT_EQ(v.state.RotationY, 375);
    for (int press = 0; press < 400; ++press) v.Press(38);
    EXPECT_EQ(v.state.RotationX, -400);
}

}  // namespace
