#include "viewer/key_isle.h"

#include "viewer/box_layout.h"
#include "viewer/lighting_presets.h"
#include "viewer/stop_sequence.h"

namespace viewer {

namespace {

// Virtual-key codes, as the window's key-down event gives them.
enum KeyCodes : std::int16_t {
    kEscape = 27,
    kPageUp = 33,
    kPageDown = 34,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kF1 = 112,
    kF2 = 113,
    kF3 = 114,
    kF4 = 115,
    kF5 = 116,
    kF6 = 117,
    kF7 = 118,
    kF8 = 119,
    kF9 = 120,
    kF10 = 121,
};

// The keys' zoom step and the scale's limits, compared in single precision.
constexpr std::int32_t kFieldOfViewStep = 3;
constexpr float kLargestSphereScale = 9.99999f;
constexpr float kSmallestSphereScale = 0.00321f;

void ShowKeyChart(ViewerHost& host) {
    const float width = host.FormClientWidth();
    const float height = host.FormClientHeight();
    host.ShowKeyChart(CentredKeyChartPlace(width, height));
}

// The product in double precision, kept in single precision.
float Scaled(float scale, double factor) { return static_cast<float>(scale * factor); }

void Light(LightingPreset preset, DrawingPipeline& pipeline) {
    ApplyLightingPreset(preset);
    // The frame that otoc presents is the first in the new light; Pohled presents none.
    pipeline.otoc();
    pipeline.Pohled();
}

}  // namespace

void key_isle(std::int16_t KeyCode, ViewState& state, DrawingPipeline& pipeline, ViewerHost& host) {
    state.TourTick = 0;
    switch (KeyCode) {
    case kF1:
        ShowKeyChart(host);
        break;
    case kEscape:
        if (host.KeyChartVisible()) StopViewer(host);
        ShowKeyChart(host);
        break;
    case kF2:
        state.FieldOfView = kFieldOfViewMax;
        state.SphereScale = kSmallestSphereScale;
        pipeline.FullRedraw();
        break;
    case kF9:
        host.HideKeyChart();
        break;
    case kF10:
        StopViewer(host);
        break;
    case kHome:
        state.SphereScale = Scaled(state.SphereScale, 1.1);
        if (state.SphereScale > kLargestSphereScale) state.SphereScale = kLargestSphereScale;
        pipeline.QuickRedraw();
        break;
    case kEnd:
        state.SphereScale = Scaled(state.SphereScale, 0.9);
        if (state.SphereScale < kSmallestSphereScale) state.SphereScale = kSmallestSphereScale;
        pipeline.QuickRedraw();
        break;
    case kPageDown:
        state.FieldOfView += kFieldOfViewStep;
        if (state.FieldOfView > kFieldOfViewMax) state.FieldOfView = kFieldOfViewMax;
        // Also at the limit: the full redraw comes whether or not the value moved.
        pipeline.FullRedraw();
        break;
    case kPageUp:
        state.FieldOfView -= kFieldOfViewStep;
        if (state.FieldOfView < kFieldOfViewMin) state.FieldOfView = kFieldOfViewMin;
        pipeline.FullRedraw();
        break;
    case kDown:
        state.RotationX += 1;
        pipeline.QuickRedraw();
        break;
    case kUp:
        state.RotationX -= 1;
        pipeline.QuickRedraw();
        break;
    case kRight:
        state.RotationY += 1;
        pipeline.QuickRedraw();
        break;
    case kLeft:
        state.RotationY -= 1;
        pipeline.QuickRedraw();
        break;
    case kF4:
        Light(LightingPreset::Green, pipeline);
        break;
    case kF5:
        Light(LightingPreset::Red, pipeline);
        break;
    case kF6:
        Light(LightingPreset::Blue, pipeline);
        break;
    case kF7:
        Light(LightingPreset::Yellow, pipeline);
        break;
    case kF8:
        Light(LightingPreset::Dim, pipeline);
        break;
    case kF3:
        Light(LightingPreset::Off, pipeline);
        break;
    default:
        break;  // a key without a command only holds the tour off
    }
}

}  // namespace viewer
