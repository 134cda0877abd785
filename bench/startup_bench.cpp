// The viewer's start-up cost on Mesa: the whole chain (decode what start-up shows, the
// large photograph overlapping the making of the context, pass the photograph through
// the temporary bitmap, upload, first paint) against its floor (decode the large
// photograph, upload it, first paint), interleaved; the bitmap round trip against a bare
// write and read of the same bytes; a quick redraw against a full redraw.
// Peak memory of chain and floor is measured in a child process each (ru_maxrss).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/render/coded_texture.h"
#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "tests/support/unique_temporary_folder.h"
#include "toolkit/bitmap_file.h"
#include "viewer/drawing_pipeline.h"
#include "viewer/drawing_state.h"
#include "viewer/gl_headers.h"
#include "viewer/texture_loader.h"
#include "viewer/tour.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadResource(const char* name) {
    std::ifstream in(fs::path(SARANTH_RESOURCES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

toolkit::DecodedPicture Decode(const std::vector<std::uint8_t>& jpeg) {
    return toolkit::DecodeJpeg(jpeg.data(), jpeg.size());
}

struct Files {
    std::vector<std::uint8_t> large = ReadResource("panorama_2048.jpg");
    std::vector<std::uint8_t> small = ReadResource("panorama_1024.jpg");
    std::vector<std::uint8_t> chart = ReadResource("key_chart.jpg");
    std::vector<std::uint8_t> medium = ReadResource("notice_medium.jpg");
    std::vector<std::uint8_t> low = ReadResource("notice_low.jpg");
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

// The bitmap's folder, inside one of this process's own, so that runs side by side do not
// remove each other's files.
fs::path TemporaryFolder() {
    static const testing_support::UniqueTemporaryFolder own("saranth-bench");
    return own.path() / "kelvaro";
}

viewer::ViewState StartState() {
    viewer::ViewState s;
    s.EyeZ = 18;
    s.FieldOfView = 100;
    s.SphereScale = 0.6f;
    return s;
}

constexpr int kSurfaceWidth = 1024, kSurfaceHeight = 768;

// One start-up as the viewer makes it, on a fresh context: the large photograph decodes
// on a worker thread while the context is made, and the loader waits for it when it
// writes the bitmap; the notice that shows decodes at its first paint. The small
// photograph is decoded only if the loader chooses it (never here), and the key chart
// only after the first frame, so neither belongs to the chain.
void Chain() {
    const Files& f = TheFiles();
    toolkit::DecodedPicture large, small;
    std::thread worker([&] { large = Decode(f.large); });
    testing_support::OsMesaContext context(kSurfaceWidth, kSurfaceHeight);
    testing_support::RecordingViewerHost host(kSurfaceWidth, kSurfaceHeight);
    viewer::SetDrawingState();
    std::array<unsigned, 2> names{};
    const viewer::Photographs photographs([&]() -> toolkit::DecodedPicture& { return small = Decode(f.small); },
                                          [&]() -> toolkit::DecodedPicture& { return worker.join(), large; });
    viewer::LoadGLTextures(photographs, host, TemporaryFolder(), names);
    if (worker.joinable()) worker.join();
    benchmark::DoNotOptimize(Decode(host.notices.back() == viewer::NoticePicture::LowQuality ? f.low : f.medium));
    const viewer::ViewState state = StartState();
    viewer::DrawingPipeline pipeline(state, host);
    pipeline.FullRedraw();
    glFinish();
}

// The least any start-up must do: decode the large photograph, upload it, paint.
void Floor() {
    testing_support::OsMesaContext context(kSurfaceWidth, kSurfaceHeight);
    testing_support::RecordingViewerHost host(kSurfaceWidth, kSurfaceHeight);
    const auto large = Decode(TheFiles().large);
    viewer::SetDrawingState();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, large.width, large.height, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, large.bgr.data());
    const viewer::ViewState state = StartState();
    viewer::DrawingPipeline pipeline(state, host);
    pipeline.FullRedraw();
    glFinish();
}

// Runs of chain and floor each; tools/bench interleaves them at random, so that both see
// the same machine, and pairs them run by run.
constexpr int kStartupRuns = 7;

constexpr const char* kPeakOfChain = "--peak-of=chain";
constexpr const char* kPeakOfFloor = "--peak-of=floor";

// Peak resident memory of one run of a scenario, in a fresh process of its own.
// NOTE: a plain fork would inherit a Mesa whose worker threads did not come along.
double PeakMegabytes(const char* scenario_flag) {
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "startup_bench", scenario_flag, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss / 1024.0 : -1;
}

void BM_StartupChain(benchmark::State& state) {
    TheFiles();
    for (auto _ : state) Chain();
    state.counters["peak_MB"] = PeakMegabytes(kPeakOfChain);
}
BENCHMARK(BM_StartupChain)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(kStartupRuns);

void BM_StartupFloor(benchmark::State& state) {
    TheFiles();
    for (auto _ : state) Floor();
    state.counters["peak_MB"] = PeakMegabytes(kPeakOfFloor);
}
BENCHMARK(BM_StartupFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(kStartupRuns);

// Steps of the chain, to say which one dominates.
void BM_DecodeLargePhotograph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Decode(TheFiles().large));
}
BENCHMARK(BM_DecodeLargePhotograph)->Unit(benchmark::kMillisecond);

void BM_DecodeOtherPictures(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decode(f.small));
        benchmark::DoNotOptimize(Decode(f.chart));
        benchmark::DoNotOptimize(Decode(f.medium));
        benchmark::DoNotOptimize(Decode(f.low));
    }
}
BENCHMARK(BM_DecodeOtherPictures)->Unit(benchmark::kMillisecond);

// The large photograph's bitmap in the temporary folder, made and removed around a benchmark.
class BitmapFile : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override { fs::create_directories(TemporaryFolder()); }
    void TearDown(const benchmark::State&) override { fs::remove_all(TemporaryFolder()); }

protected:
    toolkit::DecodedPicture picture_ = testing_support::CodedPhotograph(2048);
    const fs::path file_ = TemporaryFolder() / viewer::kTemporaryBitmapName;
};

BENCHMARK_DEFINE_F(BitmapFile, RoundTrip)(benchmark::State& state) {
    for (auto _ : state) {
        toolkit::WriteBitmap24(file_, picture_);
        benchmark::DoNotOptimize(toolkit::ReadBitmap24(file_, picture_.width, picture_.height, picture_.bgr.data()));
        fs::remove(file_);
    }
    state.SetBytesProcessed(state.iterations() * picture_.bgr.size());
}
BENCHMARK_REGISTER_F(BitmapFile, RoundTrip)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(BitmapFile, Write)(benchmark::State& state) {
    for (auto _ : state) toolkit::WriteBitmap24(file_, picture_);
}
BENCHMARK_REGISTER_F(BitmapFile, Write)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(BitmapFile, Read)(benchmark::State& state) {
    toolkit::WriteBitmap24(file_, picture_);
    for (auto _ : state) {
        benchmark::DoNotOptimize(toolkit::ReadBitmap24(file_, picture_.width, picture_.height, picture_.bgr.data()));
    }
}
BENCHMARK_REGISTER_F(BitmapFile, Read)->Unit(benchmark::kMillisecond);

// The round trip's floor: the file's own bytes written whole and read whole again through
// the same stdio calls, with no header to fill or parse and one call each way.
BENCHMARK_DEFINE_F(BitmapFile, BareWriteAndRead)(benchmark::State& state) {
    toolkit::WriteBitmap24(file_, picture_);
    std::vector<std::uint8_t> bytes(fs::file_size(file_));
    std::FILE* made = std::fopen(file_.c_str(), "rb");
    const bool whole = made && std::fread(bytes.data(), 1, bytes.size(), made) == bytes.size();
    if (made) std::fclose(made);
    fs::remove(file_);
    if (!whole) state.SkipWithError("the bitmap could not be made");
    for (auto _ : state) {
        std::FILE* out = std::fopen(file_.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fflush(out);
        std::fclose(out);
        std::FILE* in = std::fopen(file_.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
        fs::remove(file_);
    }
    state.SetBytesProcessed(state.iterations() * picture_.bgr.size());
}
BENCHMARK_REGISTER_F(BitmapFile, BareWriteAndRead)->Unit(benchmark::kMillisecond);

void BM_Upload(benchmark::State& state) {
    testing_support::OsMesaContext context(16, 16);
    const auto picture = testing_support::CodedPhotograph(2048);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    for (auto _ : state) {
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 2048, 2048, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, picture.bgr.data());
        glFinish();
    }
}
BENCHMARK(BM_Upload)->Unit(benchmark::kMillisecond);

class Redraw : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        context_ = std::make_unique<testing_support::OsMesaContext>(kSurfaceWidth, kSurfaceHeight);
        host_ = std::make_unique<testing_support::RecordingViewerHost>(kSurfaceWidth, kSurfaceHeight);
        viewer::SetDrawingState();
        std::array<unsigned, 2> names{};
        viewer::LoadGLTextures({photograph_, photograph_}, *host_, TemporaryFolder(), names);
        state_ = StartState();
        pipeline_ = std::make_unique<viewer::DrawingPipeline>(state_, *host_);
        pipeline_->FullRedraw();
    }
    void TearDown(const benchmark::State&) override {
        pipeline_.reset();
        host_.reset();
        context_.reset();
    }

protected:
    toolkit::DecodedPicture photograph_ = testing_support::CodedPhotograph(1024);
    std::unique_ptr<testing_support::OsMesaContext> context_;
    std::unique_ptr<testing_support::RecordingViewerHost> host_;
    viewer::ViewState state_;
    std::unique_ptr<viewer::DrawingPipeline> pipeline_;
};

BENCHMARK_DEFINE_F(Redraw, Quick)(benchmark::State& state) {
    for (auto _ : state) {
        state_.RotationY += 1;
        pipeline_->QuickRedraw();
        glFinish();
    }
}
BENCHMARK_REGISTER_F(Redraw, Quick)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Redraw, Full)(benchmark::State& state) {
    for (auto _ : state) {
        state_.FieldOfView = state_.FieldOfView == 100 ? 101 : 100;
        pipeline_->FullRedraw();
        glFinish();
    }
}
BENCHMARK_REGISTER_F(Redraw, Full)->Unit(benchmark::kMillisecond);

// What a tick of the rotation phase cannot do without: replay display list 1 and present.
BENCHMARK_DEFINE_F(Redraw, BareQuick)(benchmark::State& state) {
    for (auto _ : state) {
        glCallList(viewer::kSceneList);
        host_->SwapSurfaceBuffers();
        glFinish();
    }
}
BENCHMARK_REGISTER_F(Redraw, BareQuick)->Unit(benchmark::kMillisecond);

// What a tick of the zoom phase cannot do without: two paint routines.
BENCHMARK_DEFINE_F(Redraw, TwoPaints)(benchmark::State& state) {
    for (auto _ : state) {
        pipeline_->PaintRoutine();
        pipeline_->PaintRoutine();
        glFinish();
    }
}
BENCHMARK_REGISTER_F(Redraw, TwoPaints)->Unit(benchmark::kMillisecond);

// One tick of the tour after the given count: 400 turns the view by one step (quick
// redraw), 255 widens it by one degree (full redraw).
BENCHMARK_DEFINE_F(Redraw, TickAfter)(benchmark::State& state) {
    viewer::ViewerHeartbeat heartbeat(state_, *pipeline_, *host_);
    for (auto _ : state) {
        state_.TourTick = static_cast<std::int32_t>(state.range(0));
        state_.FieldOfView = 100;
        heartbeat.Timer1_Timer();
        glFinish();
    }
}
BENCHMARK_REGISTER_F(Redraw, TickAfter)->Arg(400)->Arg(255)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kPeakOfChain) == 0) return Chain(), 0;
    if (argc == 2 && std::strcmp(argv[1], kPeakOfFloor) == 0) return Floor(), 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
