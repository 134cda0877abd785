// Deferred pictures: decoded when first asked for, or ahead of that on a worker thread,
// with the same result either way, a failed decode included.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/adapter/adapter_picture_ids.h"
#include "toolkit/deferred_picture.h"
#include "toolkit/embedded_picture.h"

namespace adapter_test {
namespace {

struct DeferredCase {
    const char* what;
    int resource_id;
    bool in_background;
    int width, height;
};

class DeferredPictureTest : public ::testing::TestWithParam<DeferredCase> {};

TEST_P(DeferredPictureTest, GivesWhatADecodeOnTheAskingThreadGives) {
    const DeferredCase& c = GetParam();
    const toolkit::DecodedPicture expected = toolkit::LoadEmbeddedPicture(c.resource_id);
    ASSERT_EQ(expected.width, c.width) << "the embedded picture itself";

    toolkit::DeferredPicture deferred(c.resource_id);
    if (c.in_background) deferred.DecodeInBackground();
    const toolkit::DecodedPicture& picture = deferred.Get();
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    EXPECT_TRUE(picture.bgr == expected.bgr);
    EXPECT_EQ(&deferred.Get(), &picture) << "decoded once, then kept";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeferredPictureTest,
    ::testing::Values(DeferredCase{"OnTheAskingThread", IDR_ADAPTER_PICTURE, false, 610, 80},
                      DeferredCase{"OnAWorkerThread", IDR_ADAPTER_PICTURE, true, 610, 80},
                      DeferredCase{"MissingOnTheAskingThread", 4242, false, 0, 0},
                      DeferredCase{"MissingOnAWorkerThread", 4242, true, 0, 0},
                      DeferredCase{"NoneOnAWorkerThread", 0, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DeferredPicture, WorkerDecodesBesideAThreadInASingleThreadedApartment) {
    // The asking thread lives in a single-threaded apartment, as a window program's
    // may: the worker's decode needs none of it, and the asking thread's own decode
    // works in the apartment it has.
    const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    toolkit::DeferredPicture on_worker(IDR_ADAPTER_PICTURE), here(IDR_ADAPTER_PICTURE);
    on_worker.DecodeInBackground();
    EXPECT_EQ(on_worker.Get().width, 610);
    EXPECT_EQ(here.Get().width, 610);
    EXPECT_TRUE(on_worker.Get().bgr == here.Get().bgr);
    if (SUCCEEDED(joined)) CoUninitialize();
}

}  // namespace
}  // namespace adapter_test
