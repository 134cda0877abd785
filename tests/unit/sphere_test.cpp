/*
 * Checks the sphere that EmitSphere streams into a sink. RecordingSink enforces the call order of
 * each strip while recording it: begin, a white colour, a texture coordinate before each vertex,
 * then end. The tests then check counts, vertex order, radius, poles, the seam and the direction
 * of longitude.
 */
#include "viewer/sphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One recorded vertex: texture s and t, then position.
struct Vertex {
    float s, t, x, y, z;
};

// Records the emitted stream and checks its grammar as it comes.
struct RecordingSink {
    // Strips may not nest, and each new strip must set its colour again before its first vertex.
    void BeginStrip() {
        EXPECT_FALSE(in_strip);
        in_strip = true;
        strips.emplace_back();
        colour_set = false;
    }
    void Colour(float r, float g, float b) {
        EXPECT_TRUE(in_strip);
        EXPECT_TRUE(strips.back().empty()) << "the colour comes before the first vertex";
        EXPECT_EQ(r, 1.0f);
        EXPECT_EQ(g, 1.0f);
        EXPECT_EQ(b, 1.0f);
        colour_set = true;
    }
    void TexCoord(float s, float t) {
        EXPECT_FALSE(pending_tex);
        pending_tex = true;
        tex_s = s;
        tex_t = t;
    }
    // Pairs the position with the pending texture coordinate and clears it, so a vertex without
    // its own TexCoord fails.
    void Vertex(float x, float y, float z) {
        EXPECT_TRUE(pending_tex) << "every vertex follows its texture coordinate";
        EXPECT_TRUE(colour_set);
        pending_tex = false;
        strips.back().push_back({tex_s, tex_t, x, y, z});
    }
    void EndStrip() {
        EXPECT_TRUE(in_strip);
        in_strip = false;
    }

    std::vector<std::vector<::Vertex>> strips;
    bool in_strip = false, colour_set = false, pending_tex = false;
    float tex_s = 0, tex_t = 0;
};

class SphereStream : public ::testing::Test {
protected:
    void SetUp() override { viewer::EmitSphere(sink); }
    RecordingSink sink;
};

// There are 32 latitude bands of 65 columns, with two vertices per column: 32 × 65 × 2 = 4160.
TEST_F(SphereStream, ThirtyTwoStripsOfOneHundredThirtyVertices) {
    ASSERT_EQ(sink.strips.size(), 32u) << "no band beyond the north pole";
    std::size_t vertices = 0;
    for (const auto& strip : sink.strips) {
        EXPECT_EQ(strip.size(), 130u);
        vertices += strip.size();
    }
    EXPECT_EQ(vertices, 4160u);
    EXPECT_FALSE(sink.in_strip);
}

TEST_F(SphereStream, UpperThenLowerVertexOfEachColumn) {
    for (std::size_t band = 0; band < sink.strips.size(); ++band) {
        const auto& strip = sink.strips[band];
        // Column j holds the upper vertex at index 2j and the lower at 2j + 1, with s = j / 64.
        // Band b spans t from b / 32 up to (b + 1) / 32, and every vertex lies at radius 8000.
        for (std::size_t j = 0; j <= 64; ++j) {
            const ::Vertex& upper = strip[2 * j];
            const ::Vertex& lower = strip[2 * j + 1];
            EXPECT_FLOAT_EQ(upper.s, j / 64.0f);
            EXPECT_FLOAT_EQ(lower.s, j / 64.0f);
            EXPECT_FLOAT_EQ(upper.t, (band + 1) / 32.0f);
            EXPECT_FLOAT_EQ(lower.t, band / 32.0f);
            EXPECT_GT(upper.y, lower.y);
            EXPECT_NEAR(std::sqrt(upper.x * upper.x + upper.y * upper.y + upper.z * upper.z), 8000.0, 0.01);
        }
    }
}

// Band 0's upper ring lies 180 / 32 = 5.625 degrees above the south pole, at 8000 × sin 5.625° ≈
// 784.137 out and 8000 × cos 5.625° ≈ 7961.478 down.
TEST_F(SphereStream, FirstVerticesMatchTheWorkedExample) {
    const ::Vertex& upper = sink.strips[0][0];
    EXPECT_NEAR(upper.x, 784.137, 0.001);
    EXPECT_NEAR(upper.y, -7961.478, 0.001);
    EXPECT_NEAR(upper.z, 0.0, 1e-6);
    EXPECT_EQ(upper.s, 0.0f);
    EXPECT_EQ(upper.t, 0.03125f);
    const ::Vertex& lower = sink.strips[0][1];
    EXPECT_NEAR(lower.x, 0.0, 1e-6);
    EXPECT_EQ(lower.y, -8000.0f);
    EXPECT_EQ(lower.s, 0.0f);
    EXPECT_EQ(lower.t, 0.0f);
}

// Every lower vertex of the first strip sits on the south pole and every upper vertex of the last
// strip on the north pole, with t 0 and 1.
TEST_F(SphereStream, PolesCollapseAndCarryTheEndsOfT) {
    for (std::size_t k = 0; k < 130; k += 2) {
        const ::Vertex& south = sink.strips.front()[k + 1];
        const ::Vertex& north = sink.strips.back()[k];
        EXPECT_NEAR(south.x, 0.0, 1e-6);
        EXPECT_NEAR(south.z, 0.0, 1e-6);
        EXPECT_EQ(south.y, -8000.0f);
        EXPECT_EQ(south.t, 0.0f);
        EXPECT_NEAR(north.x, 0.0, 1e-6);
        EXPECT_NEAR(north.z, 0.0, 1e-6);
        EXPECT_EQ(north.y, 8000.0f);
        EXPECT_EQ(north.t, 1.0f);
    }
}

// Column 64 repeats column 0's position but with s 1 instead of 0, so the texture wraps without a
// gap.
TEST_F(SphereStream, LastColumnClosesTheSeamWithSOne) {
    for (const auto& strip : sink.strips) {
        for (int which = 0; which < 2; ++which) {
            const ::Vertex& first = strip[which];
            const ::Vertex& last = strip[128 + which];
            EXPECT_EQ(first.s, 0.0f);
            EXPECT_EQ(last.s, 1.0f);
            EXPECT_NEAR(last.x, first.x, 0.01);
            EXPECT_EQ(last.y, first.y);
            EXPECT_NEAR(last.z, first.z, 0.01);
        }
    }
}

// Band 16's lower ring has t = 16 / 32 = 0.5, the equator. Column 16 is 90 degrees round and
// column 48 is 270, where z is −8000.
TEST_F(SphereStream, LongitudeRunsFromPlusXThroughPlusZ) {
    const auto& equator_band = sink.strips[16];  // its lower ring is the equator
    const ::Vertex& at0 = equator_band[1];
    const ::Vertex& at90 = equator_band[2 * 16 + 1];
    const ::Vertex& at270 = equator_band[2 * 48 + 1];
    EXPECT_NEAR(at0.x, 8000, 0.01);
    EXPECT_NEAR(at90.z, 8000, 0.01);
    EXPECT_NEAR(at270.z, -8000, 0.01);
    EXPECT_EQ(at270.s, 0.75f);
    EXPECT_EQ(at270.t, 0.5f);
}

}  // namespace
