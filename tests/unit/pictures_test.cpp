// The embedded pictures as files: their formats, and the photograph's geometry on its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/icon_file_reader.h"
#include "tests/unit/jpeg_markers.h"
#include "toolkit/decoded_picture.h"

namespace {

using saranth_test::ReadFirstIconImage;
using saranth_test::ReadJpegMarkers;

// Reads a whole resource file as bytes. A missing file gives an empty vector, which the tests that
// assert on the size catch.
std::vector<std::uint8_t> ReadResource(const std::string& name) {
    std::ifstream file(std::string(SARANTH_RESOURCES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Decodes a resource JPEG into width, height and bottom-first blue, green, red bytes, the layout
// that Photograph reads.
toolkit::DecodedPicture DecodeResource(const std::string& name) {
    const auto bytes = ReadResource(name);
    return toolkit::DecodeJpeg(bytes.data(), bytes.size());
}

// Start-of-frame marker codes as they appear in the file: baseline versus progressive JPEG.
constexpr int kBaseline = 0xC0;
constexpr int kProgressive = 0xC2;

// Expected facts for one embedded JPEG. restart_markers means a nonzero restart interval and
// restart markers in the data, together.
struct JpegCase {
    const char* name;
    int width;
    int height;
    int frame_marker;
    bool restart_markers;
};

const JpegCase kJpegCases[] = {
    {"panorama_2048.jpg", 2048, 2048, kBaseline, true},
    {"panorama_1024.jpg", 1024, 1024, kBaseline, true},
    {"key_chart.jpg", 650, 286, kProgressive, false},
    {"notice_medium.jpg", 610, 80, kBaseline, false},
    {"notice_low.jpg", 610, 80, kBaseline, false},
};

// Checks each file's header against its case. All three components must be sampled 1 by 1, so no
// colour channel is subsampled. The file is then decoded to confirm width × height × 3 pixel
// bytes.
TEST(EmbeddedJpegs, HaveTheirKindSizeAndFullResolutionColour) {
    for (const auto& c : kJpegCases) {
        SCOPED_TRACE(c.name);
        const auto bytes = ReadResource(c.name);
        ASSERT_FALSE(bytes.empty());
        const auto markers = ReadJpegMarkers(bytes);
        ASSERT_TRUE(markers.has_value());
        EXPECT_EQ(markers->frame_marker, c.frame_marker);
        EXPECT_EQ(markers->precision, 8);
        EXPECT_EQ(markers->width, c.width);
        EXPECT_EQ(markers->height, c.height);
        ASSERT_EQ(markers->components.size(), 3u);
        for (const auto& component : markers->components) {
            EXPECT_EQ(component.horizontal_sampling, 1) << "component " << component.id;
            EXPECT_EQ(component.vertical_sampling, 1) << "component " << component.id;
        }
        // The restart interval and the restart markers must be present together or absent
        // together, as the case says.
        EXPECT_EQ(markers->restart_interval > 0, c.restart_markers);
        EXPECT_EQ(markers->restart_markers > 0, c.restart_markers);
        // A progressive file spreads its data over several scans, so more than one scan is
        // required.
        if (c.frame_marker == kProgressive) {
            EXPECT_GT(markers->scans, 1);
        }

        const auto picture = toolkit::DecodeJpeg(bytes.data(), bytes.size());
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.bgr.size(), static_cast<std::size_t>(c.width) * c.height * 3);
    }
}

// Each input must make the marker reader return nothing: empty bytes, only the start marker,
// another format's signature, the first 100 bytes, or all but the last two.
TEST(JpegMarkerReader, RefusesBytesThatAreNotAWholeJpeg) {
    auto bytes = ReadResource("notice_low.jpg");
    ASSERT_GT(bytes.size(), 200u);
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},
        {0xFF, 0xD8},
        {0x89, 'P', 'N', 'G'},
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 100),
        std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 2),
    };
    for (const auto& b : broken) EXPECT_FALSE(ReadJpegMarkers(b).has_value()) << b.size() << " bytes";
}

// The icon: one 48 x 48 image of 24 bits with a mask that clears only the corners beside the stand.
constexpr int kIconSide = 48;
// The stand occupies the bottom six rows, and only there may mask pixels be clear.
constexpr int kStandRows = 6;

// The directory entry and the image header must agree: 48 by 48, 24 bits, and compression 0,
// meaning uncompressed.
TEST(ProgramIcon, IsOne48By24BitImageWithAMask) {
    const auto icon = ReadFirstIconImage(ReadResource("saranth.ico"));
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->image_count, 1);
    EXPECT_EQ(icon->directory_width, kIconSide);
    EXPECT_EQ(icon->directory_height, kIconSide);
    EXPECT_EQ(icon->directory_bit_count, 24);
    EXPECT_EQ(icon->width, kIconSide);
    EXPECT_EQ(icon->height, kIconSide);
    EXPECT_EQ(icon->bit_count, 24);
    EXPECT_EQ(icon->compression, 0u);
}

// Rows above the stand must be fully opaque. Each of the bottom six rows must hold exactly one
// opaque run, centred and narrower than three quarters of the icon.
TEST(ProgramIcon, IsClearOnlyBesideTheStandInTheBottomRows) {
    const auto icon = ReadFirstIconImage(ReadResource("saranth.ico"));
    ASSERT_TRUE(icon.has_value());
    for (int y = 0; y < kIconSide - kStandRows; ++y) {
        for (int x = 0; x < kIconSide; ++x) EXPECT_FALSE(icon->TransparentAt(x, y)) << x << "," << y;
    }
    for (int y = kIconSide - kStandRows; y < kIconSide; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        // One opaque run, the stand, in the middle, with clear pixels on both sides of it.
        int first = -1, last = -1, runs = 0;
        for (int x = 0; x < kIconSide; ++x) {
            if (icon->TransparentAt(x, y)) continue;
            // A run is counted at the first opaque pixel and again after any gap. For example,
            // opaque pixels 20 to 27 give runs 1, first 20 and last 27.
            if (first < 0 || last != x - 1) ++runs;
            if (first < 0) first = x;
            last = x;
        }
        EXPECT_EQ(runs, 1);
        EXPECT_GT(first, 0);
        EXPECT_LT(last, kIconSide - 1);
        // The left margin is first and the right margin is 47 − last. They may differ by one,
        // because an odd-width run cannot sit exactly centred in 48 pixels.
        EXPECT_LE(std::abs(first - (kIconSide - 1 - last)), 1) << "the stand is centred";
        // kIconSide * 3 / 4 is 36, so the stand may be at most 35 pixels wide.
        EXPECT_LT(last - first + 1, kIconSide * 3 / 4) << "the stand is narrower than the monitor";
        for (int x = 0; x < kIconSide; ++x) {
            if (!icon->TransparentAt(x, y)) continue;
            const auto* p = icon->PixelAt(x, y);
            // Every clear pixel must have all three colour bytes zero.
            EXPECT_EQ(p[0] + p[1] + p[2], 0) << "a clear pixel is black in the colour image, at " << x;
        }
    }
}

// A pixel counts as grey when its channels lie within 16 of each other. The bezel sample must be
// mid grey and the screen corner near white. More than six pixels between x 8 and 39 must be mid
// grey for the lettering.
TEST(ProgramIcon, ShowsAGreyMonitorWithAWhiteScreen) {
    const auto icon = ReadFirstIconImage(ReadResource("saranth.ico"));
    ASSERT_TRUE(icon.has_value());
    const auto grey = [](const std::uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 16;
    };
    const auto* bezel = icon->PixelAt(2, 20);
    EXPECT_TRUE(grey(bezel));
    EXPECT_GT(bezel[1], 140);
    EXPECT_LT(bezel[1], 235);
    const auto* screen_corner = icon->PixelAt(8, 8);
    EXPECT_GT(std::min({screen_corner[0], screen_corner[1], screen_corner[2]}), 245);
    // The lettering across the middle of the screen: grey, neither white nor black.
    int lettering = 0;
    for (int x = 8; x < 40; ++x) {
        const auto* p = icon->PixelAt(x, 20);
        if (grey(p) && p[1] < 200 && p[1] > 60) ++lettering;
    }
    EXPECT_GT(lettering, 6);
}

// Each input must make the icon reader return nothing: empty bytes, a bare header, the first 60
// bytes, or the file without its last 100.
TEST(IconFileReader, RefusesBytesThatAreNotAWholeIcon) {
    auto bytes = ReadResource("saranth.ico");
    ASSERT_GT(bytes.size(), 200u);
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},
        {0, 0, 1, 0},
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 60),
        std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 100),
    };
    for (const auto& b : broken) EXPECT_FALSE(ReadFirstIconImage(b).has_value()) << b.size() << " bytes";
}

// The photograph, measured on its decoded pixels.
struct Rgb {
    // Channel sums and means are kept as doubles, so summing whole rows of a 2048-wide picture
    // neither overflows nor truncates.
    double r = 0, g = 0, b = 0;
};

// Euclidean distance in 0–255 units. The nadir test treats more than 12 as a different surface.
double Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Holds only a reference to the decoded picture, so the picture must outlive the view. Side
// returns the width, and the tests use it as the height too, since the panoramas are square.
class Photograph {
public:
    explicit Photograph(const toolkit::DecodedPicture& picture) : p_(picture) {}

    int Side() const { return p_.width; }
    // y counts from the top row; decoded rows come bottom first.
    int Channel(int x, int y, int c) const {
        // Flips y so that 0 is the top: with 2048 rows, y 0 reads stored row 2047. Channels c 0, 1
        // and 2 are blue, green and red.
        return p_.bgr[(static_cast<std::size_t>(p_.height - 1 - y) * p_.width + x) * 3 + c];
    }
    // The row that looks along a latitude, in degrees.
    int RowAt(double latitude) const {
        // Latitude +90 maps to row 0, and −90 is clamped to the last row. On 2048 rows, −40 gives
        // 130 / 180 × 2048 = 1479.1, which is row 1479.
        return std::clamp(static_cast<int>((90.0 - latitude) / 180.0 * p_.height), 0, p_.height - 1);
    }
    // Averages rows first to last inclusive over all columns. The caller must pass first ≤ last,
    // or n is zero or negative.
    Rgb MeanOfRows(int first, int last) const {
        Rgb sum;
        for (int y = first; y <= last; ++y) {
            for (int x = 0; x < p_.width; ++x) {
                sum.b += Channel(x, y, 0);
                sum.g += Channel(x, y, 1);
                sum.r += Channel(x, y, 2);
            }
        }
        const double n = static_cast<double>(last - first + 1) * p_.width;
        return {sum.r / n, sum.g / n, sum.b / n};
    }
    // Mean absolute difference, over rows and channels, between two columns.
    double ColumnDifference(int a, int b) const {
        double sum = 0;
        for (int y = 0; y < p_.height; ++y) {
            for (int c = 0; c < 3; ++c) sum += std::abs(Channel(a, y, c) - Channel(b, y, c));
        }
        return sum / (3.0 * p_.height);
    }

private:
    const toolkit::DecodedPicture& p_;
};

// Decodes both panoramas once for the whole suite. Each parameterised test picks one by file name,
// and any name other than the large one selects the small picture.
class PhotographGeometry : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        large_ = new toolkit::DecodedPicture(DecodeResource("panorama_2048.jpg"));
        small_ = new toolkit::DecodedPicture(DecodeResource("panorama_1024.jpg"));
    }
    static void TearDownTestSuite() {
        delete large_;
        delete small_;
    }
    const toolkit::DecodedPicture& Picture() const {
        return std::string(GetParam()) == "panorama_2048.jpg" ? *large_ : *small_;
    }
    static toolkit::DecodedPicture* large_;
    static toolkit::DecodedPicture* small_;
};

toolkit::DecodedPicture* PhotographGeometry::large_ = nullptr;
toolkit::DecodedPicture* PhotographGeometry::small_ = nullptr;

// The top row looks straight up, so each channel may spread by at most 12 along it, and blue must
// exceed red by more than 20.
TEST_P(PhotographGeometry, TopRowIsOneEvenSkyColour) {
    const Photograph photo(Picture());
    for (int c = 0; c < 3; ++c) {
        int lowest = 255, highest = 0;
        for (int x = 0; x < photo.Side(); ++x) {
            lowest = std::min(lowest, photo.Channel(x, 0, c));
            highest = std::max(highest, photo.Channel(x, 0, c));
        }
        EXPECT_LE(highest - lowest, 12) << "channel " << c;
    }
    const Rgb zenith = photo.MeanOfRows(0, 0);
    EXPECT_GT(zenith.b, zenith.r + 20) << "a deep blue dusk sky";
}

// Across the upper third, no two horizontal neighbours may differ by 16 or more in any channel.
TEST_P(PhotographGeometry, UpperThirdIsClearSky) {
    // Sky changes slowly; an edge of a building would make a sharp step between neighbours.
    const Photograph photo(Picture());
    int sharpest = 0;
    for (int y = 0; y < photo.Side() / 3; ++y) {
        for (int x = 0; x + 1 < photo.Side(); ++x) {
            for (int c = 0; c < 3; ++c) {
                sharpest = std::max(sharpest, std::abs(photo.Channel(x, y, c) - photo.Channel(x + 1, y, c)));
            }
        }
    }
    EXPECT_LT(sharpest, 16);
}

// The panorama wraps round, so the last column may differ from the first by at most 1.5 times the
// average neighbour difference plus 0.5. The second check shows that the measure does detect
// different content.
TEST_P(PhotographGeometry, RightEdgeContinuesIntoTheLeftEdge) {
    const Photograph photo(Picture());
    const int last = photo.Side() - 1;
    double neighbours = 0;
    for (int x = 0; x < last; ++x) neighbours += photo.ColumnDifference(x, x + 1);
    neighbours /= last;
    EXPECT_LE(photo.ColumnDifference(last, 0), 1.5 * neighbours + 0.5);
    // Columns a quarter turn apart show different things: the measure can tell a seam.
    EXPECT_GT(photo.ColumnDifference(0, photo.Side() / 4), 2 * neighbours);
}

// Rows from 35 to 55 degrees below the horizon must match the mean paving colour within 12. Every
// row from 75 degrees down to the bottom must differ from it.
TEST_P(PhotographGeometry, NadirShowsTheDiscWithItsEdgeBetween15And35DegreesUp) {
    const Photograph photo(Picture());
    // The paving between 40 and 50 degrees above the nadir, well outside the disc.
    const Rgb paving = photo.MeanOfRows(photo.RowAt(-40), photo.RowAt(-50));
    const auto unlike_paving = [&](int y) { return Distance(photo.MeanOfRows(y, y), paving) > 12.0; };
    for (int y = photo.RowAt(-35); y <= photo.RowAt(-55); ++y) EXPECT_FALSE(unlike_paving(y)) << "row " << y;
    for (int y = photo.RowAt(-75); y < photo.Side(); ++y) EXPECT_TRUE(unlike_paving(y)) << "row " << y;
    // Starts just below the checked paving range. If every row matched, edge would reach Side(),
    // the angle would come out slightly negative, and the test would fail.
    int edge = photo.RowAt(-55);
    while (edge < photo.Side() && !unlike_paving(edge)) ++edge;
    // Converts the edge row to degrees above the nadir using the row's centre. On 2048 rows, row
    // 1820 gives 180 − 1820.5 / 2048 × 180 ≈ 20.0.
    const double edge_above_nadir = 180.0 - (edge + 0.5) / photo.Side() * 180.0;
    EXPECT_GT(edge_above_nadir, 15.0);
    EXPECT_LT(edge_above_nadir, 35.0);
    // Rows at −76 and −77 degrees lie inside the disc, and there blue must exceed red by more than
    // 20.
    const Rgb field = photo.MeanOfRows(photo.RowAt(-76), photo.RowAt(-77));
    EXPECT_GT(field.b, field.r + 20) << "the disc's field is dark blue";
}

// Runs every PhotographGeometry test once for each photograph.
INSTANTIATE_TEST_SUITE_P(BothSizes, PhotographGeometry, testing::Values("panorama_2048.jpg", "panorama_1024.jpg"));

// Averages each 2 × 2 block of the large photograph and compares it with the matching small pixel.
// The mean difference per row must stay under 3, and no single row may reach 12.
TEST(Photographs, SmallIsTheLargeScaledToHalf) {
    const auto large = DecodeResource("panorama_2048.jpg");
    const auto small = DecodeResource("panorama_1024.jpg");
    ASSERT_EQ(large.width, 2 * small.width);
    ASSERT_EQ(large.height, 2 * small.height);
    const Photograph big(large), half(small);
    double total = 0;
    double worst_row = 0;
    for (int y = 0; y < small.height; ++y) {
        double row = 0;
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const double mean = (big.Channel(2 * x, 2 * y, c) + big.Channel(2 * x + 1, 2 * y, c) +
                                     big.Channel(2 * x, 2 * y + 1, c) + big.Channel(2 * x + 1, 2 * y + 1, c)) / 4.0;
                row += std::abs(mean - half.Channel(x, y, c));
            }
        }
        row /= 3.0 * small.width;
        worst_row = std::max(worst_row, row);
        total += row;
    }
    EXPECT_LT(total / small.height, 3.0);
    EXPECT_LT(worst_row, 12.0);
}

}  // namespace
