// Timer2's one event, after the texture loader has shown the notice that goes with the
// largest texture size that OpenGL reports.
#include "viewer/notice_timer.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "tests/support/reported_texture_size.h"
#include "tests/support/unique_temporary_folder.h"
#include "viewer/texture_loader.h"

namespace {

using viewer::NoticePicture;

// Builds a square picture whose every blue, green and red byte is 128, so the loader has pixels to
// upload without decoding a file.
toolkit::DecodedPicture GreyPicture(int side) {
    toolkit::DecodedPicture picture;
    picture.width = side;
    picture.height = side;
    picture.bgr.assign(std::size_t(side) * side * 3, 128);
    return picture;
}

TEST(NoticeTimer, HidesTheNoticeThatTheLoaderShowedAndSwitchesItselfOff) {
    const testing_support::UniqueTemporaryFolder root{"saranth-notice-timer"};
    const testing_support::OsMesaContext context{16, 16};
    // The two sides match the small and large photographs the loader chooses between, so the
    // reported size decides which notice appears.
    toolkit::DecodedPicture small = GreyPicture(1024), large = GreyPicture(2048);
    const struct {
        int reported_size;
        NoticePicture shown;
    } cases[] = {
        {1024, NoticePicture::LowQuality},  // wine's Mesa never reports 1024
        {4096, NoticePicture::MediumQuality},
    };
    for (const auto& c : cases) {
        testing_support::RecordingViewerHost host;
        // Texture names start at zero, and the loader writes the names it makes into this array.
        std::array<unsigned, 2> names{};
        {
            // The reported size lives only in this block, which ends before Timer2 runs.
            const testing_support::ReportedLargestTextureSize reported(c.reported_size);
            viewer::LoadGLTextures({small, large}, host, root.path() / "kelvaro", names);
        }
        // ASSERT stops the case if the loader showed no notice or the wrong one, because the timer
        // checks below would then prove nothing.
        ASSERT_EQ(host.visible_notices, std::set<NoticePicture>{c.shown}) << c.reported_size;

        // One firing must hide the notice, stop its own timer, start the tour timer and ask for
        // focus exactly once.
        viewer::Timer2_Timer(host);
        EXPECT_TRUE(host.visible_notices.empty()) << c.reported_size;
        EXPECT_FALSE(host.notice_timer_on) << c.reported_size << ": Timer2 would come again";
        EXPECT_TRUE(host.tour_timer_on) << c.reported_size;
        EXPECT_EQ(host.focus_requests, 1) << c.reported_size;
    }
}

}  // namespace
