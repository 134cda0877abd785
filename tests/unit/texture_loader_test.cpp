#include "viewer/texture_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "tests/support/reported_texture_size.h"
#include "viewer/gl_headers.h"

namespace {

namespace fs = std::filesystem;
using viewer::NoticePicture;

toolkit::DecodedPicture SolidPicture(int side, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    toolkit::DecodedPicture p;
    p.width = side;
    p.height = side;
    p.bgr.resize(std::size_t(side) * side * 3);
    for (std::size_t i = 0; i < p.bgr.size(); i += 3) {
        p.bgr[i] = b;
        p.bgr[i + 1] = g;
        p.bgr[i + 2] = r;
    }
    return p;
}

GLint BoundTextureWidth() {
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

// Blue, green and red of the bound texture's bottom-left texel.
std::array<int, 3> FirstTexelBgr(int side) {
    std::vector<std::uint8_t> rgb(std::size_t(side) * side * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return {rgb[2], rgb[1], rgb[0]};
}

class TextureLoader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        small_ = new toolkit::DecodedPicture(SolidPicture(1024, 10, 20, 30));
        large_ = new toolkit::DecodedPicture(SolidPicture(2048, 40, 50, 60));
    }
    static void TearDownTestSuite() {
        delete small_;
        delete large_;
    }
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("saranth-loader-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
        folder = root / "kelvaro";
    }
    void TearDown() override { fs::remove_all(root); }

    bool Load(int largest_texture_size) {
        return viewer::LoadTextureThroughBitmap(largest_texture_size, {*small_, *large_}, host, folder, names);
    }

    static toolkit::DecodedPicture* small_;
    static toolkit::DecodedPicture* large_;
    testing_support::OsMesaContext context{16, 16};
    testing_support::RecordingViewerHost host;
    std::array<unsigned, 2> names{7, 7};
    fs::path root, folder;
};

toolkit::DecodedPicture* TextureLoader::small_ = nullptr;
toolkit::DecodedPicture* TextureLoader::large_ = nullptr;

TEST_F(TextureLoader, ChoosesTheSmallPhotographOnlyAtExactly1024) {
    const struct { int largest; GLint texture_side; NoticePicture notice; } cases[] = {
        {1024, 1024, NoticePicture::LowQuality},   {0, 2048, NoticePicture::MediumQuality},
        {256, 2048, NoticePicture::MediumQuality}, {512, 2048, NoticePicture::MediumQuality},
        {2048, 2048, NoticePicture::MediumQuality}, {4096, 2048, NoticePicture::MediumQuality},
        {8192, 2048, NoticePicture::MediumQuality},
    };
    for (const auto& c : cases) {
        host.notices.clear();
        EXPECT_TRUE(Load(c.largest));
        EXPECT_EQ(BoundTextureWidth(), c.texture_side) << c.largest;
        EXPECT_EQ(host.notices, std::vector<NoticePicture>{c.notice}) << c.largest;
        EXPECT_FALSE(fs::exists(folder)) << "file and folder are removed again";
    }
}

TEST_F(TextureLoader, TextureIsTheBitmapsPixelsInBlueGreenRedOrder) {
    ASSERT_TRUE(Load(1024));
    EXPECT_NE(names[0], 0u);
    EXPECT_EQ(names[1], 0u);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), names[0]);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    std::vector<std::uint8_t> rgb(1024 * 1024 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    EXPECT_EQ(rgb[0], 30);  // red
    EXPECT_EQ(rgb[1], 20);
    EXPECT_EQ(rgb[2], 10);  // blue
}

TEST_F(TextureLoader, FolderLeftOverWithAnotherFileStaysWithoutTheBitmap) {
    fs::create_directory(folder);
    std::ofstream(folder / "someone-elses.txt") << "keep me";
    std::ofstream(folder / viewer::kTemporaryBitmapName) << "stale";
    EXPECT_TRUE(Load(2048));
    EXPECT_EQ(BoundTextureWidth(), 2048);
    EXPECT_TRUE(fs::exists(folder / "someone-elses.txt"));
    EXPECT_FALSE(fs::exists(folder / viewer::kTemporaryBitmapName));
}

TEST_F(TextureLoader, FolderThatCannotBeMadeUploadsTheDecodedPhotograph) {
    std::ofstream(root / "a-file") << "not a folder";
    folder = root / "a-file" / "kelvaro";
    EXPECT_TRUE(Load(2048));
    EXPECT_EQ(BoundTextureWidth(), 2048);
    EXPECT_EQ(FirstTexelBgr(2048), (std::array<int, 3>{40, 50, 60}));
    EXPECT_EQ(host.notices, std::vector<NoticePicture>{NoticePicture::MediumQuality});
    EXPECT_NE(names[0], 0u);
    std::ifstream kept(root / "a-file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a folder");
}

TEST_F(TextureLoader, FileThatCannotBeWrittenUploadsTheDecodedPhotograph) {
    fs::create_directories(folder / viewer::kTemporaryBitmapName);  // a folder where the file should go
    EXPECT_TRUE(Load(1024));
    EXPECT_EQ(BoundTextureWidth(), 1024);
    EXPECT_EQ(FirstTexelBgr(1024), (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(host.notices, std::vector<NoticePicture>{NoticePicture::LowQuality});
    EXPECT_TRUE(fs::is_directory(folder / viewer::kTemporaryBitmapName)) << "nothing of anyone else's is removed";
}

TEST_F(TextureLoader, AsksOnlyForTheChosenPhotographAndOnlyOnce) {
    const struct { int largest; std::vector<std::string> asked; } cases[] = {
        {1024, {"small"}}, {2048, {"large"}}, {0, {"large"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        const viewer::Photographs photographs(
            [&]() -> toolkit::DecodedPicture& { return asked.push_back("small"), *small_; },
            [&]() -> toolkit::DecodedPicture& { return asked.push_back("large"), *large_; });
        EXPECT_TRUE(viewer::LoadTextureThroughBitmap(c.largest, photographs, host, folder, names));
        EXPECT_EQ(asked, c.asked) << c.largest;
    }
}

TEST_F(TextureLoader, ReleasesTheLargePhotographOnceTheSmallIsChosen) {
    const struct { int reported; std::vector<std::string> events; GLint texture_side; } cases[] = {
        {1024, {"small", "large released"}, 1024}, {2048, {"large"}, 2048},
        {4096, {"large"}, 2048},                   {512, {"large"}, 2048},
    };
    for (const auto& c : cases) {
        std::vector<std::string> events;
        const viewer::Photographs photographs(
            [&]() -> toolkit::DecodedPicture& { return events.push_back("small"), *small_; },
            [&]() -> toolkit::DecodedPicture& { return events.push_back("large"), *large_; },
            [&] { events.push_back("large released"); });
        const testing_support::ReportedLargestTextureSize reported(c.reported);
        EXPECT_TRUE(viewer::LoadGLTextures(photographs, host, folder, names));
        EXPECT_EQ(events, c.events) << c.reported;
        EXPECT_EQ(BoundTextureWidth(), c.texture_side) << c.reported;
    }
}

TEST_F(TextureLoader, PhotographThatCouldNotBeDecodedGivesNoImage) {
    toolkit::DecodedPicture undecoded;
    const viewer::Photographs photographs(undecoded, undecoded);
    for (int largest : {1024, 2048}) {
        host.notices.clear();
        names = {7, 7};
        EXPECT_TRUE(viewer::LoadTextureThroughBitmap(largest, photographs, host, folder, names));
        EXPECT_NE(names[0], 0u) << largest;
        EXPECT_EQ(BoundTextureWidth(), 0) << largest;
        EXPECT_EQ(host.notices.size(), 1u) << largest;
        EXPECT_FALSE(fs::exists(folder)) << largest;
    }
}

TEST_F(TextureLoader, AsksOpenGLForTheLargestTextureSize) {
    const struct { int reported; GLint texture_side; NoticePicture notice; } cases[] = {
        {1024, 1024, NoticePicture::LowQuality},
        {4096, 2048, NoticePicture::MediumQuality},
    };
    for (const auto& c : cases) {
        host.notices.clear();
        const testing_support::ReportedLargestTextureSize reported(c.reported);
        EXPECT_TRUE(viewer::LoadGLTextures({*small_, *large_}, host, folder, names));
        EXPECT_EQ(reported.Queries(), 1) << c.reported;
        EXPECT_EQ(BoundTextureWidth(), c.texture_side) << c.reported;
        EXPECT_EQ(host.notices, std::vector<NoticePicture>{c.notice}) << c.reported;
    }
}

}  // namespace
