/*
 * Runs toolkit's 24-bit bitmap writer, header parser and reader against real files in a temporary
 * folder of each test's own. Pictures come from CodedPicture, whose bytes encode each pixel's
 * place, so bytes read back show where they came from. The tests cover lengths, headers, bottom-up
 * padded rows, reading into a caller's buffer, and refusals: missing files, unfitting headers,
 * unwritable paths and writes cut short by a FileSizeLimit.
 */
#include "toolkit/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/unique_temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Pixels are stored row 0 first as blue, green, red; values are cut to 8 bits, so in large
// pictures they repeat every 256 columns or rows.
toolkit::DecodedPicture CodedPicture(int width, int height) {
    toolkit::DecodedPicture p;
    p.width = width;
    p.height = height;
    p.bgr.resize(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &p.bgr[(std::size_t(y) * width + x) * 3];
            px[0] = std::uint8_t(x);        // blue: column
            px[1] = std::uint8_t(y);        // green: row from the bottom
            px[2] = std::uint8_t(x ^ y);    // red
        }
    }
    return p;
}

// Reads the whole file; one that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BitmapFile : public ::testing::Test {
protected:
    // A fresh folder for each test, removed with its contents afterwards; folder is set from it,
    // which needs members initialised in declaration order.
    const testing_support::UniqueTemporaryFolder temporary{"saranth-bitmap"};
    const fs::path folder = temporary.path();
};

TEST_F(BitmapFile, PhotographSizesGiveTheExpectedFileLengths) {
    // Length is 54 header bytes plus width × height × 3 with no filler, as 1024 × 3 is a multiple
    // of 4: 54 + 1024 × 1024 × 3 = 3145782.
    const struct { int side; std::uintmax_t file; } cases[] = {{1024, 3145782}, {2048, 12582966}};
    for (const auto& c : cases) {
        const fs::path file = folder / "tarvelin.com";
        ASSERT_TRUE(toolkit::WriteBitmap24(file, CodedPicture(c.side, c.side)));
        EXPECT_EQ(fs::file_size(file), c.file);
        std::vector<std::uint8_t> into(std::size_t(c.side) * c.side * 3);
        const auto read = toolkit::ReadBitmap24(file, c.side, c.side, into.data());
        EXPECT_EQ(read.headers.width, c.side);
        EXPECT_EQ(read.headers.height, c.side);
        EXPECT_EQ(read.headers.file_size, c.file);
        EXPECT_TRUE(read.pixels);
    }
}

TEST_F(BitmapFile, HeadersAndBottomRowFirstInBlueGreenRed) {
    const auto picture = CodedPicture(8, 4);  // rows of 24 bytes: no filler
    const fs::path file = folder / "small.bmp";
    ASSERT_TRUE(toolkit::WriteBitmap24(file, picture));
    const auto bytes = Bytes(file);
    // 54 + 96 = 150 bytes: the headers and four rows of 24 bytes.
    ASSERT_EQ(bytes.size(), 54u + 8 * 4 * 3);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    std::uint8_t header[54];
    std::copy_n(bytes.begin(), 54, header);
    const auto h = toolkit::ParseBitmapHeaders(header);
    EXPECT_EQ(h.pixel_offset, 54u);
    EXPECT_EQ(h.info_size, 40u);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bit_count, 24);
    EXPECT_EQ(h.compression, 0u);
    // Byte 54 is the blue of the bottom-left pixel; the second row in the file is the
    // picture's second row from the bottom.
    EXPECT_EQ(bytes[54], picture.bgr[0]);
    EXPECT_EQ(bytes[55], picture.bgr[1]);
    EXPECT_EQ(bytes[56], picture.bgr[2]);
    // Offset 54 + 24 + 1 is the green of the first pixel in the file's second row, which
    // CodedPicture set to its row index, 1.
    EXPECT_EQ(bytes[54 + 24 + 1], 1);  // green = row 1 from the bottom
}

TEST_F(BitmapFile, RowsArePaddedToFourBytes) {
    const fs::path file = folder / "odd.bmp";
    const auto picture = CodedPicture(3, 2);
    ASSERT_TRUE(toolkit::WriteBitmap24(file, picture));  // 9-byte rows padded to 12
    const auto bytes = Bytes(file);
    // Two rows of 9 pixel bytes, each padded to 12: 54 + 24 = 78 bytes.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_TRUE(std::equal(picture.bgr.begin(), picture.bgr.begin() + 9, bytes.begin() + 54));
    EXPECT_TRUE(std::equal(picture.bgr.begin() + 9, picture.bgr.end(), bytes.begin() + 54 + 12));
    EXPECT_EQ(bytes[54 + 9], 0);
}

// A buffer of the picture's size that holds something else than the file: what the
// read leaves in it shows.
std::vector<std::uint8_t> Scribbled(const toolkit::DecodedPicture& picture) {
    return std::vector<std::uint8_t>(picture.bgr.size(), 0xA5);
}

TEST_F(BitmapFile, ReadBackIsTheWrittenPixelArray) {
    const auto picture = CodedPicture(64, 32);
    const fs::path file = folder / "round.bmp";
    ASSERT_TRUE(toolkit::WriteBitmap24(file, picture));
    // The file changed between writing and reading: the buffer gets the file's bytes.
    {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // Byte 5 of the pixel array, the red of the second pixel, which CodedPicture set to 1 ^ 0
        // = 1.
        f.seekp(54 + 5);
        f.put(char(0x33));
    }
    auto into = Scribbled(picture);
    const auto read = toolkit::ReadBitmap24(file, picture.width, picture.height, into.data());
    ASSERT_TRUE(read.pixels);
    const auto bytes = Bytes(file);
    // Rows of 64 × 3 = 192 bytes carry no filler, so the whole pixel array matches the buffer byte
    // for byte.
    EXPECT_TRUE(std::equal(bytes.begin() + 54, bytes.end(), into.begin(), into.end()));
    EXPECT_EQ(into[5], 0x33);
}

TEST_F(BitmapFile, ReadsBackIntoTheBufferThePictureWasWrittenFrom) {
    auto picture = CodedPicture(64, 32);
    const auto written = picture.bgr;
    const fs::path file = folder / "same.bmp";
    ASSERT_TRUE(toolkit::WriteBitmap24(file, picture));
    ASSERT_TRUE(toolkit::ReadBitmap24(file, picture.width, picture.height, picture.bgr.data()).pixels);
    EXPECT_EQ(picture.bgr, written);
}

TEST_F(BitmapFile, ShortFileLeavesZerosAtTheEndOfTheBuffer) {
    const auto picture = CodedPicture(16, 16);
    const fs::path file = folder / "short.bmp";
    ASSERT_TRUE(toolkit::WriteBitmap24(file, picture));
    // Keeps the headers and only 100 of the 768 pixel bytes.
    fs::resize_file(file, 54 + 100);
    auto into = Scribbled(picture);
    const auto read = toolkit::ReadBitmap24(file, picture.width, picture.height, into.data());
    ASSERT_TRUE(read.pixels);
    const auto bytes = Bytes(file);
    EXPECT_TRUE(std::equal(bytes.begin() + 54, bytes.end(), into.begin()));
    // Past the file's end the buffer holds zeros, not the scribble.
    for (std::size_t i = 100; i < into.size(); ++i) ASSERT_EQ(into[i], 0) << i;
}

TEST_F(BitmapFile, MissingFileReadsAsZeroHeadersAndNoPixels) {
    std::vector<std::uint8_t> into(16 * 16 * 3, 0xA5);
    const auto read = toolkit::ReadBitmap24(folder / "absent.bmp", 16, 16, into.data());
    EXPECT_EQ(read.headers.width, 0);
    EXPECT_EQ(read.headers.bit_count, 0);
    EXPECT_FALSE(read.pixels);
    EXPECT_EQ(into, std::vector<std::uint8_t>(16 * 16 * 3, 0xA5)) << "the buffer is left as it was";
}

TEST_F(BitmapFile, HeadersThatDoNotFitGiveNoPixels) {
    struct Field { std::size_t offset; std::uint32_t value; int bytes; };
    struct Patch { const char* what; std::vector<Field> fields; };
    // In the overflow case 0x10000 × 0x10000 = 2^32, which wraps to 0 in 32-bit arithmetic; every
    // patch must be refused.
    const Patch patches[] = {
        {"32 bits per pixel", {{28, 32, 2}}},
        {"8 bits per pixel", {{28, 8, 2}}},
        {"negative height (top-down)", {{22, 0xFFFFFFF0u, 4}}},
        {"zero width", {{18, 0, 4}}},
        {"width beyond the written picture", {{18, 0x7FFFFFFF, 4}}},
        {"height beyond the written picture", {{22, 17, 4}}},
        {"product overflowing 32 bits", {{18, 0x10000, 4}, {22, 0x10000, 4}}},
        // Fewer pixels than written, but rows of 45 bytes that a reader padding rows to
        // 4 bytes would take as 48: its last row would end past the buffer.
        {"15 x 17, fewer pixels in longer padded rows", {{18, 15, 4}, {22, 17, 4}}},
        {"narrower and shorter", {{18, 8, 4}, {22, 8, 4}}},
    };
    const auto picture = CodedPicture(16, 16);
    for (const Patch& p : patches) {
        const fs::path file = folder / "patched.bmp";
        ASSERT_TRUE(toolkit::WriteBitmap24(file, picture));
        {
            std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
            for (const Field& field : p.fields) {
                f.seekp(static_cast<std::streamoff>(field.offset));
                // Low byte first, as bitmap header fields are little-endian; offsets 18, 22 and 28
                // are width, height and bits per pixel.
                for (int i = 0; i < field.bytes; ++i) f.put(static_cast<char>(field.value >> (8 * i)));
            }
        }
        auto into = Scribbled(picture);
        EXPECT_FALSE(toolkit::ReadBitmap24(file, picture.width, picture.height, into.data()).pixels) << p.what;
        // A refused read must not have filled the buffer even in part.
        EXPECT_EQ(into, Scribbled(picture)) << p.what << ": the buffer is left as it was";
    }
}

TEST_F(BitmapFile, UnwritablePathFails) {
    // A folder cannot be opened as a file, nor can a path inside a folder that does not exist.
    fs::create_directory(folder / "a-folder");
    EXPECT_FALSE(toolkit::WriteBitmap24(folder / "a-folder", CodedPicture(4, 4)));
    EXPECT_FALSE(toolkit::WriteBitmap24(folder / "no-such-folder" / "x.bmp", CodedPicture(4, 4)));
}

TEST_F(BitmapFile, WriteCutShortByAFullDiskFails) {
    const struct { const char* what; int width, height; std::uintmax_t room; } cases[] = {
        {"inside the headers", 8, 4, 20},
        {"inside the pixel array", 8, 4, 54 + 50},
        {"one byte short", 8, 4, 54 + 8 * 4 * 3 - 1},
        {"inside the filler of padded rows", 3, 2, 54 + 2 * 12 - 1},
        {"large photograph", 2048, 2048, 1 << 20},
    };
    // Rooms fall inside the headers (20 of 54), the pixels (104 of 150), one byte before the end
    // (149), the last filler of a 3 × 2 picture (77 of 78), and 1 MiB into a 12 MiB photograph.
    for (const auto& c : cases) {
        const fs::path file = folder / "full.bmp";
        bool written = true;
        {
            // The limit lasts only for the inner block, so the process's own limit is back before
            // file_size and the next case.
            const testing_support::FileSizeLimit full_disk(c.room);
            written = toolkit::WriteBitmap24(file, CodedPicture(c.width, c.height));
        }
        EXPECT_FALSE(written) << c.what;
        // The file holds exactly the room given: writing went on until the limit stopped it, and
        // the writer still reported failure.
        EXPECT_EQ(fs::file_size(file), c.room) << c.what << ": the write went on as far as there was room";
    }
}

}  // namespace
