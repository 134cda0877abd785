/*
 * Tests the texture loader in an OSMesa context. The loader picks the 1024 photograph only when
 * the reported size is exactly 1024, and otherwise the 2048 one. It shows the matching notice,
 * writes the photograph as a bitmap in a temporary folder, reads it back after the notice and
 * uploads it, then removes the file and the folder it made. If the folder cannot be made or the
 * file cannot be written, the decoded bytes are uploaded instead. Each test has its own context,
 * host, names and folder, while the two solid-colour photographs are built once per suite.
 */
#include "viewer/texture_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/osmesa_context.h"
#include "tests/support/recording_viewer_host.h"
#include "tests/support/reported_texture_size.h"
#include "tests/support/unique_temporary_folder.h"
#include "toolkit/bitmap_file.h"
#include "viewer/gl_headers.h"

namespace {

namespace fs = std::filesystem;
using viewer::NoticePicture;

// Square picture of one colour, stored blue, green, red per pixel. The suite's two pictures differ
// in every channel, so a texel shows which picture was uploaded.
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

// Width of level 0 of the bound texture, which is 0 when that texture has no image.
GLint BoundTextureWidth() {
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

// The bound texture's bytes, bottom row first, each texel blue, green, red: the bitmap's
// pixel array order.
std::vector<std::uint8_t> TextureBgr(int side) {
    // Pack alignment 1 keeps rows tightly packed. With the default of 4, rows whose byte count is
    // not a multiple of four would be padded and overrun the buffer.
    std::vector<std::uint8_t> bgr(std::size_t(side) * side * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, bgr.data());
    return bgr;
}

// Blue, green and red of the bound texture's bottom-left texel.
std::array<int, 3> FirstTexelBgr(int side) {
    const auto bgr = TextureBgr(side);
    return {bgr[0], bgr[1], bgr[2]};
}

// How many bytes from its start the bound texture agrees with the expected ones: all of
// them when it holds exactly those.
std::size_t TextureAgreesUpTo(int side, const toolkit::PixelBytes& expected) {
    const auto bgr = TextureBgr(side);
    // Index of the first differing byte, or the full length when the texture and the expected
    // bytes agree throughout.
    return std::size_t(std::mismatch(bgr.begin(), bgr.end(), expected.begin(), expected.end()).first - bgr.begin());
}

// names start at 7, so a value the loader leaves unchanged stands out. The folder is not created
// here: tests that need it make it themselves.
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
    bool Load(int largest_texture_size) {
        return viewer::LoadTextureThroughBitmap(largest_texture_size, {*small_, *large_}, host, folder, names);
    }

    static toolkit::DecodedPicture* small_;
    static toolkit::DecodedPicture* large_;
    testing_support::OsMesaContext context{16, 16};
    testing_support::RecordingViewerHost host;
    std::array<unsigned, 2> names{7, 7};
    const testing_support::UniqueTemporaryFolder temporary{"saranth-loader"};
    const fs::path root = temporary.path();
    fs::path folder = root / "kelvaro";
};

toolkit::DecodedPicture* TextureLoader::small_ = nullptr;
toolkit::DecodedPicture* TextureLoader::large_ = nullptr;

// Only exactly 1024 gives the small photograph and the low-quality notice. Zero, smaller and
// larger sizes all give 2048 and the medium-quality notice.
TEST_F(TextureLoader, ChoosesTheSmallPhotographOnlyAtExactly1024) {
    const struct { int largest; GLint texture_side; NoticePicture notice; } cases[] = {
        {1024, 1024, NoticePicture::LowQuality},   {0, 2048, NoticePicture::MediumQuality},
        {256, 2048, NoticePicture::MediumQuality}, {512, 2048, NoticePicture::MediumQuality},
        {2048, 2048, NoticePicture::MediumQuality}, {4096, 2048, NoticePicture::MediumQuality},
        {8192, 2048, NoticePicture::MediumQuality},
    };
    for (const auto& c : cases) {
        // Notices are cleared for each case because the host keeps them across loads within one
        // test.
        host.notices.clear();
        EXPECT_TRUE(Load(c.largest));
        EXPECT_EQ(BoundTextureWidth(), c.texture_side) << c.largest;
        EXPECT_EQ(host.notices, std::vector<NoticePicture>{c.notice}) << c.largest;
        EXPECT_FALSE(fs::exists(folder)) << "file and folder are removed again";
    }
}

// Reading back as RGB reverses the stored order, so blue 10, green 20, red 30 come back as 30, 20,
// 10. names[1] must be 0 after the load, though it started at 7.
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

// A stale file of the bitmap's name is replaced and then removed, while the other file survives,
// so the folder stays.
TEST_F(TextureLoader, FolderLeftOverWithAnotherFileStaysWithoutTheBitmap) {
    fs::create_directory(folder);
    std::ofstream(folder / "someone-elses.txt") << "keep me";
    std::ofstream(folder / viewer::kTemporaryBitmapName) << "stale";
    EXPECT_TRUE(Load(2048));
    EXPECT_EQ(BoundTextureWidth(), 2048);
    EXPECT_TRUE(fs::exists(folder / "someone-elses.txt"));
    EXPECT_FALSE(fs::exists(folder / viewer::kTemporaryBitmapName));
}

// Placing a plain file where the folder's parent should be makes the folder impossible to create.
// The loader still uploads the decoded 2048 photograph, shows its notice and leaves the file
// untouched.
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
    // A directory with the bitmap's name blocks the file write. The upload falls back to the
    // decoded bytes, and the directory is not removed.
    fs::create_directories(folder / viewer::kTemporaryBitmapName);  // a folder where the file should go
    EXPECT_TRUE(Load(1024));
    EXPECT_EQ(BoundTextureWidth(), 1024);
    EXPECT_EQ(FirstTexelBgr(1024), (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(host.notices, std::vector<NoticePicture>{NoticePicture::LowQuality});
    EXPECT_TRUE(fs::is_directory(folder / viewer::kTemporaryBitmapName)) << "nothing of anyone else's is removed";
}

TEST_F(TextureLoader, FileCutShortByAFullDiskUploadsTheDecodedPhotograph) {
    // Each loader reads back into the photograph it was given: this one is the test's own.
    toolkit::DecodedPicture photograph = SolidPicture(64, 70, 80, 90);
    // Copied before the load, because the loader reads back into photograph and could change it.
    const toolkit::PixelBytes decoded = photograph.bgr;
    // The limit lets the headers plus 1000 pixel bytes reach the disk. on_notice records the file
    // size at the moment of the notice.
    const std::uintmax_t room = toolkit::kBitmapHeadersSize + 1000;
    std::uintmax_t written = 0;
    host.on_notice = [&] {
        std::error_code ec;
        written = fs::file_size(folder / viewer::kTemporaryBitmapName, ec);
    };
    {
        const testing_support::FileSizeLimit full_disk(room);
        // Both slots hold the same picture, so the chosen size only decides the notice.
        EXPECT_TRUE(viewer::LoadTextureThroughBitmap(1024, {photograph, photograph}, host, folder, names));
    }
    ASSERT_EQ(written, room) << "the write stopped where the room ended";
    EXPECT_EQ(BoundTextureWidth(), 64);
    EXPECT_EQ(TextureAgreesUpTo(64, decoded), decoded.size()) << "the decoded photograph, not the cut-off file";
    EXPECT_EQ(host.notices, std::vector<NoticePicture>{NoticePicture::LowQuality});
    EXPECT_FALSE(fs::exists(folder)) << "the partly written file and its folder are removed";
}

TEST_F(TextureLoader, TextureIsTheFileAsReadBackAfterTheNotice) {
    // The file changes between its writing and its reading back, while the notice is
    // shown: the texture holds the file's pixel array as it is then.
    constexpr int kSide = 16;
    constexpr std::size_t kPixelBytes = kSide * kSide * 3;
    const struct {
        const char* what;
        std::vector<std::pair<std::size_t, std::uint8_t>> rewritten;  // offset in the pixel array, byte
        std::size_t pixel_bytes_left;
    } cases[] = {
        {"pixel bytes rewritten", {{0, 0xAB}, {1, 0xCD}, {kPixelBytes - 1, 0xEF}}, kPixelBytes},
        {"file cut short: its end reads as zeros", {}, 100},
    };
    for (const auto& c : cases) {
        toolkit::DecodedPicture photograph = SolidPicture(kSide, 1, 2, 3);
        toolkit::PixelBytes expected = photograph.bgr;
        for (const auto& [offset, byte] : c.rewritten) expected[offset] = byte;
        // Bytes beyond what the shortened file keeps are expected to be zeros: with 100 kept,
        // bytes 100 to 767 of the 16 × 16 × 3 array become 0.
        std::fill(expected.begin() + std::ptrdiff_t(c.pixel_bytes_left), expected.end(), 0);

        const fs::path file = folder / viewer::kTemporaryBitmapName;
        host.on_notice = [&] {
            std::error_code ec;
            // Runs while the notice is shown. It confirms the whole file was written, then changes
            // the file before the loader reads it back.
            ASSERT_EQ(fs::file_size(file, ec), toolkit::kBitmapHeadersSize + kPixelBytes) << c.what << ": written";
            {
                std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
                for (const auto& [offset, byte] : c.rewritten) {
                    f.seekp(std::streamoff(toolkit::kBitmapHeadersSize + offset));
                    f.put(char(byte));
                }
            }
            // In the rewrite case pixel_bytes_left is the full length, so this resize changes
            // nothing.
            fs::resize_file(file, toolkit::kBitmapHeadersSize + c.pixel_bytes_left);
        };
        EXPECT_TRUE(viewer::LoadTextureThroughBitmap(1024, {photograph, photograph}, host, folder, names));
        EXPECT_EQ(TextureAgreesUpTo(kSide, expected), kPixelBytes) << c.what;
        EXPECT_FALSE(fs::exists(folder)) << c.what;
    }
}

// Photographs built from callbacks record which picture the loader asks for. Each load must make
// exactly one request, for the picture that the size picks.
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

// With a third callback, choosing the small photograph must release the large one right after it.
// Choosing the large photograph releases nothing.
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

// An empty picture still gets a texture name and one notice. The bound texture has no image, so
// its width is 0, and no folder is left behind.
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

// LoadGLTextures must query the largest size exactly once, then choose the photograph and notice
// just as LoadTextureThroughBitmap does for that value.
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
