// Deferred pictures: decoded when first asked for, or ahead of that on a worker thread,
// with the same result either way, a failed decode included; a worker that has really
// decoded ahead, and one still decoding when its picture is destroyed or released.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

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

// A decode that a test can watch: it notes the thread that it runs on, says that it has
// started, holds as the large photograph's decode does (until the test lets it go, or for
// at most the hold), and gives the adapter picture.
class WatchedDecode {
public:
    explicit WatchedDecode(DWORD hold_ms) : hold_ms_(hold_ms) {}
    WatchedDecode(const WatchedDecode&) = delete;
    WatchedDecode& operator=(const WatchedDecode&) = delete;
    ~WatchedDecode() {
        // A worker that its picture failed to wait for must not outlive this either.
        if (thread_) {
            if (thread_id_ != GetCurrentThreadId()) WaitForSingleObject(thread_, 10000);
            CloseHandle(thread_);
        }
        CloseHandle(started_);
        CloseHandle(let_go_);
    }

    toolkit::DeferredPicture::Decoder Decoder() {
        return [this] { return Run(); };
    }

    // Waits, with a bound, for one more decode to have started.
    bool WaitUntilStarted() const { return WaitForSingleObject(started_, 10000) == WAIT_OBJECT_0; }
    // Ends the hold of the decode that holds now, or of the next one.
    void LetGo() const { SetEvent(let_go_); }
    bool WaitUntilThreadEnded() const { return thread_ && WaitForSingleObject(thread_, 10000) == WAIT_OBJECT_0; }

    // What the last decode left: read them only once it is known to have started, or to
    // have ended.
    DWORD ThreadId() const { return thread_id_; }
    bool ThreadEnded() const { return thread_ && WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }
    bool Finished() const { return finished_; }
    int Decodes() const { return decodes_; }

private:
    toolkit::DecodedPicture Run() {
        finished_ = false;
        ++decodes_;
        thread_id_ = GetCurrentThreadId();
        if (thread_) CloseHandle(thread_);
        thread_ = OpenThread(SYNCHRONIZE, FALSE, thread_id_);
        SetEvent(started_);
        WaitForSingleObject(let_go_, hold_ms_);
        toolkit::DecodedPicture picture = toolkit::LoadEmbeddedPicture(IDR_ADAPTER_PICTURE);
        finished_ = true;
        return picture;
    }

    const DWORD hold_ms_;
    const HANDLE started_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // one signal per decode
    const HANDLE let_go_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);   // likewise
    HANDLE thread_ = nullptr;
    DWORD thread_id_ = 0;
    std::atomic<bool> finished_{false};
    std::atomic<int> decodes_{0};
};

// Long enough that the test acts while the decode still holds; the tests pass whatever
// the timing, and show a missing wait whenever they act within it.
constexpr DWORD kHoldMs = 500;

TEST(DeferredPicture, DecodesOnAWorkerThreadBeforeItIsAskedFor) {
    WatchedDecode decode(0);
    toolkit::DeferredPicture deferred(decode.Decoder());
    deferred.DecodeInBackground();
    ASSERT_TRUE(decode.WaitUntilStarted()) << "nothing decoded before the picture was asked for";
    EXPECT_NE(decode.ThreadId(), GetCurrentThreadId());
    EXPECT_EQ(deferred.Get().width, 610);
    EXPECT_EQ(decode.Decodes(), 1) << "the worker's picture is kept, not decoded again";
}

TEST(DeferredPicture, DestroyedWhileItsWorkerDecodesWaitsForTheWorkerToEnd) {
    WatchedDecode decode(kHoldMs);
    // Destroyed in storage that stays, so that a worker that outlives its picture shows
    // as a failure here rather than as a write into freed memory.
    std::optional<toolkit::DeferredPicture> deferred(std::in_place, decode.Decoder());
    deferred->DecodeInBackground();
    ASSERT_TRUE(decode.WaitUntilStarted());
    deferred.reset();
    EXPECT_TRUE(decode.Finished()) << "destroyed while its worker still decoded into it";
    EXPECT_TRUE(decode.ThreadEnded());
}

TEST(DeferredPicture, ReleaseFreesThePixelsWithoutWaitingForTheWorkerAndAskingAgainDecodesAgain) {
    // Held until let go: a release that waited for the worker would still be waiting.
    WatchedDecode decode(10000);
    toolkit::DeferredPicture deferred(decode.Decoder());
    // The picture object stays the same for the deferred picture's life: what it holds
    // can be seen through it without asking, and so without decoding again.
    decode.LetGo();
    toolkit::DecodedPicture& held = deferred.Get();
    ASSERT_TRUE(decode.WaitUntilStarted());
    ASSERT_EQ(held.width, 610);
    const toolkit::PixelBytes expected = held.bgr;
    deferred.Release();
    EXPECT_EQ(held.width, 0);
    EXPECT_EQ(held.bgr.capacity(), 0u) << "the pixels' memory is kept";

    deferred.DecodeInBackground();
    ASSERT_TRUE(decode.WaitUntilStarted()) << "a released picture decodes on a worker again";
    EXPECT_NE(decode.ThreadId(), GetCurrentThreadId());
    deferred.Release();
    EXPECT_FALSE(decode.Finished()) << "the release waited for the worker";
    decode.LetGo();
    ASSERT_TRUE(decode.WaitUntilThreadEnded());
    EXPECT_TRUE(decode.Finished());
    EXPECT_EQ(held.width, 0) << "the worker kept the result of a released picture";
    EXPECT_EQ(held.bgr.capacity(), 0u);

    decode.LetGo();
    EXPECT_EQ(&deferred.Get(), &held);
    EXPECT_EQ(held.width, 610);
    EXPECT_EQ(held.height, 80);
    EXPECT_TRUE(held.bgr == expected);
    EXPECT_EQ(decode.Decodes(), 3);
}

}  // namespace
}  // namespace adapter_test
