// The viewer stop sequence as Form1's Unload, Deactivate and Terminate run it; the keys
// that run it are rows of the key command table (key_isle_test.cpp).
#include "viewer/stop_sequence.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/recording_viewer_host.h"

namespace {

using testing_support::EndStep;
using testing_support::ProcessEnded;

TEST(StopSequence, UnhooksTheWheelThenShowsTheCursorThenEndsTheProcess) {
    testing_support::RecordingViewerHost host;
    EXPECT_THROW(viewer::StopViewer(host), ProcessEnded);
    EXPECT_EQ(host.end_steps, (std::vector<EndStep>{EndStep::UnhookWheel, EndStep::ShowCursor, EndStep::EndProcess}));
}

}  // namespace
