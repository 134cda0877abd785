// A fixture for render tests: the viewer's drawing state and pipeline at their start
// values on a real OpenGL context in memory, with the coded photograph as the texture,
// loaded through the real texture loader.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include "tests/render/coded_texture.h"
#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "tests/support/unique_temporary_folder.h"
#include "viewer/drawing_pipeline.h"
#include "viewer/drawing_state.h"
#include "viewer/texture_loader.h"

namespace testing_support {

class CodedSphereView : public ::testing::Test {
public:
    static constexpr int kSide = 101;  // odd: the centre pixel's centre is the view's centre
    static constexpr int kCentre = kSide / 2;

protected:
    void SetUp() override {
        state.EyeZ = 18;
        state.FieldOfView = 100;
        state.SphereScale = 0.6f;
        viewer::SetDrawingState();
        viewer::LoadGLTextures({photograph, photograph}, host, folder.path() / "kelvaro", names);
    }

    std::array<std::uint8_t, 4> Centre(int dx = 0, int dy = 0) const {
        return context.PixelAt(kCentre + dx, kCentre + dy);
    }

    OsMesaContext context{kSide, kSide};
    RecordingViewerHost host{kSide, kSide};
    toolkit::DecodedPicture photograph = CodedPhotograph(512);
    std::array<unsigned, 2> names{};
    // A folder of each test's own: ctest runs the tests side by side, and so may two runs.
    const UniqueTemporaryFolder folder{"saranth-render"};
    viewer::ViewState state;
    viewer::DrawingPipeline pipeline{state, host};
};

}  // namespace testing_support
