// The JPEG decoder on the program's own pictures: the rows that it takes top first and
// turns over give exactly the bytes that a vertical flip rotator over the decoder gives.
#include <windows.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "resources/resource_ids.h"
#include "toolkit/com_lifetime.h"
#include "toolkit/decoded_picture.h"
#include "toolkit/embedded_picture.h"

namespace adapter_test {
namespace {

using toolkit::ComPtr;

// The reference: the converter to 24-bit BGR under a vertical flip rotator, copied whole
// in one call. Empty when any step fails.
toolkit::DecodedPicture DecodeThroughFlipRotator(std::span<const std::uint8_t> jpeg) {
    // Declared before the ComPtr locals so that it outlives them. Locals are destroyed in reverse
    // order, so every interface below is released while this object still exists.
    const toolkit::ComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    ComPtr<IWICBitmapFlipRotator> flipped;
    UINT width = 0, height = 0;
    // The && chain stops at the first step that fails, so each step runs only on objects that the
    // earlier steps filled in. Any failure leaves ready false and the function returns an empty
    // picture.
    const bool ready =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(factory.Out()))) &&
        SUCCEEDED(factory->CreateStream(stream.Out())) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(jpeg.data()), static_cast<DWORD>(jpeg.size()))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                   decoder.Out())) &&
        SUCCEEDED(decoder->GetFrame(0, frame.Out())) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat24bppBGR, frame.Get(), converted.Out())) &&
        SUCCEEDED(factory->CreateBitmapFlipRotator(flipped.Out())) &&
        SUCCEEDED(flipped->Initialize(converted.Get(), WICBitmapTransformFlipVertical)) &&
        SUCCEEDED(flipped->GetSize(&width, &height));
    if (!ready) return {};
    toolkit::DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    // Rows are packed with no padding at width * 3 bytes each: 610 wide gives 1830 bytes a row and
    // 146400 bytes for 80 rows. The size_t cast makes the product in size_t rather than in 32-bit
    // UINT.
    picture.bgr.resize(std::size_t(width) * 3 * height);
    // A null rectangle copies the whole picture in one call. The stride width * 3 matches the
    // packing above, and the buffer size tells WIC how much room it has.
    if (FAILED(flipped->CopyPixels(nullptr, width * 3, static_cast<UINT>(picture.bgr.size()), picture.bgr.data()))) {
        return {};
    }
    return picture;
}

// The first row, counted from the bottom, in which the two differ; -1 when none does.
int FirstDifferentRow(const toolkit::DecodedPicture& seen, const toolkit::DecodedPicture& expected) {
    // Rows are measured in expected's layout. If seen is shorter, the first row it cannot cover
    // counts as the first difference.
    const std::size_t row_bytes = std::size_t(expected.width) * 3;
    for (int y = 0; y < expected.height; ++y) {
        // y is converted to size_t here, so start is a byte offset: row 1 of a 610-wide picture
        // starts at byte 1830.
        const std::size_t start = y * row_bytes;
        // The size check comes first so that std::equal never reads past the end of seen.
        if (seen.bgr.size() < start + row_bytes ||
            !std::equal(seen.bgr.begin() + start, seen.bgr.begin() + start + row_bytes,
                        expected.bgr.begin() + start)) {
            return y;
        }
    }
    return -1;
}

// One embedded picture: its test name, its resource id, and the size that both decodes must
// report.
struct EmbeddedJpeg {
    const char* what;
    int resource_id;
    int width, height;
};

class JpegDecoderTest : public ::testing::TestWithParam<EmbeddedJpeg> {};

// A failed reference decode returns a picture of size zero. The ASSERTs below stop the test there,
// before any rows are compared.
TEST_P(JpegDecoderTest, GivesTheBytesOfADecodeThroughAFlipRotator) {
    const EmbeddedJpeg& c = GetParam();
    const std::span<const std::uint8_t> jpeg = toolkit::EmbeddedData(c.resource_id);
    ASSERT_FALSE(jpeg.empty()) << "the picture is not embedded";
    const toolkit::DecodedPicture expected = DecodeThroughFlipRotator(jpeg);
    ASSERT_EQ(expected.width, c.width) << "the reference decode";
    ASSERT_EQ(expected.height, c.height) << "the reference decode";

    const toolkit::DecodedPicture picture = toolkit::DecodeJpeg(jpeg.data(), jpeg.size());
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    // This is checked apart from the row comparison, because FirstDifferentRow walks only
    // expected's rows and would not notice extra bytes in picture.
    EXPECT_EQ(picture.bgr.size(), expected.bgr.size());
    EXPECT_EQ(FirstDifferentRow(picture, expected), -1) << "rows counted from the bottom";
}

// The lambda makes each case's what the test name. These strings must therefore be distinct and
// use only characters that GoogleTest allows in test names.
INSTANTIATE_TEST_SUITE_P(
    ProgramPictures, JpegDecoderTest,
    ::testing::Values(EmbeddedJpeg{"LargePhotograph", IDR_PHOTOGRAPH_LARGE, 2048, 2048},
                      EmbeddedJpeg{"SmallPhotograph", IDR_PHOTOGRAPH_SMALL, 1024, 1024},
                      EmbeddedJpeg{"KeyChartProgressive", IDR_KEY_CHART, 650, 286},
                      EmbeddedJpeg{"MediumQualityNotice", IDR_NOTICE_MEDIUM, 610, 80},
                      EmbeddedJpeg{"LowQualityNotice", IDR_NOTICE_LOW, 610, 80}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace adapter_test
