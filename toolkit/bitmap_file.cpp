/*
 * Reads and writes uncompressed 24-bit BMP files through little-endian byte helpers.
 * ParseBitmapHeaders decodes the fixed file and info headers from a byte block. ReadBitmap24 reads
 * that block and, only when it shows 24 bits with the expected width and height, reads
 * width*height*3 pixel bytes straight after it, zero-filling whatever a short file lacks.
 * WriteBitmap24 builds the headers itself and writes the rows, padding each to four bytes when
 * needed.
 */
#include "toolkit/bitmap_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace toolkit {

namespace {

std::uint32_t ReadLe(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    // Builds the value from the highest byte down, so the bytes 0x34, 0x12 give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

void WriteLe(std::uint8_t* p, std::uint32_t value, int bytes) {
    // Lowest byte first, matching ReadLe.
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct FileCloser {
    // Lets unique_ptr close the file on every return path.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::FILE* Open(const std::filesystem::path& path, bool for_writing) {
#ifdef _WIN32
    // On Windows the wide path opens names outside the ANSI code page.
    return _wfopen(path.c_str(), for_writing ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), for_writing ? "wb" : "rb");
#endif
}

// One read of up to size bytes; what the file does not hold stays as it was.
void ReadUpTo(std::FILE* in, std::uint8_t* into, std::size_t size) {
    // Clears the end-of-file and error flags so a later fread on the stream can still run; the
    // caller's buffer keeps its zeros where bytes were missing.
    if (std::fread(into, 1, size, in) < size) std::clearerr(in);
}

}  // namespace

BitmapHeaders ParseBitmapHeaders(const std::uint8_t (&b)[kBitmapHeadersSize]) {
    BitmapHeaders h;
    // Fields sit at fixed offsets: the file header spans bytes 0 to 13 and the info header starts
    // at 14.
    h.type = static_cast<std::uint16_t>(ReadLe(b + 0, 2));
    h.file_size = ReadLe(b + 2, 4);
    h.reserved1 = static_cast<std::uint16_t>(ReadLe(b + 6, 2));
    h.reserved2 = static_cast<std::uint16_t>(ReadLe(b + 8, 2));
    h.pixel_offset = ReadLe(b + 10, 4);
    h.info_size = ReadLe(b + 14, 4);
    h.width = static_cast<std::int32_t>(ReadLe(b + 18, 4));
    h.height = static_cast<std::int32_t>(ReadLe(b + 22, 4));
    h.planes = static_cast<std::uint16_t>(ReadLe(b + 26, 2));
    h.bit_count = static_cast<std::uint16_t>(ReadLe(b + 28, 2));
    h.compression = ReadLe(b + 30, 4);
    h.image_size = ReadLe(b + 34, 4);
    h.x_pixels_per_metre = static_cast<std::int32_t>(ReadLe(b + 38, 4));
    h.y_pixels_per_metre = static_cast<std::int32_t>(ReadLe(b + 42, 4));
    h.colours_used = ReadLe(b + 46, 4);
    h.colours_important = ReadLe(b + 50, 4);
    return h;
}

BitmapReadBack ReadBitmap24(const std::filesystem::path& path, int width, int height, std::uint8_t* into) {
    BitmapReadBack result;
    const std::unique_ptr<std::FILE, FileCloser> in(Open(path, false));
    std::uint8_t header[kBitmapHeadersSize] = {};
    // A missing file leaves the header all zero, so bit_count is 0 and the check below returns
    // without pixels.
    if (in) ReadUpTo(in.get(), header, sizeof header);
    result.headers = ParseBitmapHeaders(header);

    const BitmapHeaders& h = result.headers;
    // On a mismatch the parsed headers still come back, with pixels left false.
    if (h.bit_count != 24 || h.width != width || h.height != height || width <= 0 || height <= 0) {
        return result;
    }
    // No row padding is read: a 4x2 picture takes 24 bytes.
    const std::size_t length = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    // The file is open here, since an all-zero header fails the check above.
    const std::size_t read = std::fread(into, 1, length, in.get());
    // Bytes the file does not hold are zeroed.
    std::memset(into + read, 0, length - read);
    result.pixels = true;
    return result;
}

bool WriteBitmap24(const std::filesystem::path& path, const DecodedPicture& picture) {
    const std::size_t row_bytes = static_cast<std::size_t>(picture.width) * 3;
    // Rows round up to a multiple of 4 bytes: width 5 gives 15 bytes, padded to 16.
    const std::size_t padded_row = (row_bytes + 3) & ~std::size_t{3};
    const std::size_t pixel_bytes = padded_row * static_cast<std::size_t>(picture.height);
    // Rejects negative sizes, a buffer shorter than the unpadded pixels, and totals that would not
    // fit the 32-bit file-size field.
    if (picture.width < 0 || picture.height < 0 || picture.bgr.size() < row_bytes * picture.height ||
        pixel_bytes > 0xFFFFFFFFu - kBitmapHeadersSize) {
        return false;
    }

    // Fields left zero include compression (none) and the colour counts.
    std::uint8_t header[kBitmapHeadersSize] = {'B', 'M'};
    WriteLe(header + 2, static_cast<std::uint32_t>(kBitmapHeadersSize + pixel_bytes), 4);
    WriteLe(header + 10, kBitmapHeadersSize, 4);
    WriteLe(header + 14, kBitmapInfoHeaderSize, 4);
    WriteLe(header + 18, static_cast<std::uint32_t>(picture.width), 4);
    WriteLe(header + 22, static_cast<std::uint32_t>(picture.height), 4);  // positive: bottom row first
    WriteLe(header + 26, 1, 2);
    WriteLe(header + 28, 24, 2);
    WriteLe(header + 34, static_cast<std::uint32_t>(pixel_bytes), 4);
    WriteLe(header + 38, 3780, 4);  // 96 dots per inch
    WriteLe(header + 42, 3780, 4);

    const std::unique_ptr<std::FILE, FileCloser> file(Open(path, true));
    if (!file) return false;
    if (std::fwrite(header, 1, sizeof header, file.get()) != sizeof header) return false;
    // The decoded rows are already in the file's order: without filler (the
    // photographs' widths) they go out in one write, straight from the picture.
    if (padded_row == row_bytes) {
        return std::fwrite(picture.bgr.data(), 1, pixel_bytes, file.get()) == pixel_bytes &&
               std::fflush(file.get()) == 0;
    }
    // A row never needs more than 3 filler bytes.
    static constexpr std::uint8_t kFiller[3] = {};
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* row = picture.bgr.data() + row_bytes * static_cast<std::size_t>(y);
        if (std::fwrite(row, 1, row_bytes, file.get()) != row_bytes ||
            std::fwrite(kFiller, 1, padded_row - row_bytes, file.get()) != padded_row - row_bytes) {
            return false;
        }
    }
    // Success only when the buffered bytes reach the file.
    return std::fflush(file.get()) == 0;
}

}  // namespace toolkit
