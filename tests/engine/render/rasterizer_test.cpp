/*
 * Draws small scenes into a 64 by 64 image and checks single pixels against values worked out by
 * hand. Each test queues quads or raw triangles in the fixture's list, calls Draw to sort and
 * rasterize them over the background, and reads the result with Pixel. Together they cover
 * blending, edge coverage, clipping, colour interpolation, texture filtering, drawing order and
 * input that must leave no mark.
 */
#include "engine/render/rasterizer.h"

#include <gtest/gtest.h>

#include <set>

#include "render_fixture.h"

using namespace engine;
using engine::testing::kBackground;
using engine::testing::SolidTexture;

namespace {

constexpr int kSize = 64;

class RasterizerTest : public ::testing::Test {
  protected:
    // An axis-aligned quad from (x0, y0) to (x1, y1), bottom-left origin.
    DrawCommand& Quad(float x0, float y0, float x1, float y1, Color color, TexturePtr texture = nullptr,
                      int order = 0) {
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        SortKey key;
        key.order = order;
        return list.AddQuad(key, std::move(texture), corners, {0, 0}, {1, 1}, color);
    }
    // The list is kept, so a test can draw it again with another filter; the image starts from the
    // background each time.
    void Draw(TextureFilter filter = TextureFilter::Bilinear) {
        list.Sort();
        Rasterize(list, kBackground.ToColor(), image, filter);
    }
    // Scene coordinates start at the bottom but image rows at the top, so y = 0 reads row 63.
    Rgba8 Pixel(int x, int y) const { return image.at(x, kSize - 1 - y); }

    DrawList list;
    Pixmap image{kSize, kSize};
};

void ExpectNear(Rgba8 actual, Rgba8 expected, int tolerance = 1) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(RasterizerTest, OverlappingTranslucentQuadsBlendSourceOver) {
    Quad(10, 10, 40, 40, Color(1, 0, 0, 1));
    Quad(25, 25, 55, 55, Color(1, 1, 1, 0.5f));
    Draw();
    ExpectNear(Pixel(15, 15), {255, 0, 0, 255});
    ExpectNear(Pixel(30, 30), {255, 128, 128, 255});  // white at half over red
    ExpectNear(Pixel(50, 50), {128, 128, 160, 255});  // white at half over the background
    ExpectNear(Pixel(5, 5), kBackground, 0);
}

TEST_F(RasterizerTest, PremultipliedTextureAlphaComposes) {
    // A texel of green at quarter alpha, premultiplied.
    Quad(0, 0, 64, 64, Color::White(), SolidTexture(4, 4, {0, 64, 0, 64}));
    Draw();
    // Blue comes from the background alone, scaled by (255 - 64) / 255, or about 64 down to 48.
    ExpectNear(Pixel(32, 32), {0, 64, 48, 255});
}

TEST_F(RasterizerTest, TranslucentQuadIsEvenAcrossItsDiagonalAndNeighbours) {
    // Two halves of each quad and two quads side by side: any pixel covered twice or missed would
    // show as a different shade.
    Quad(8.3f, 8.7f, 31.5f, 50.2f, Color(1, 1, 1, 0.5f));
    // The shared edge at x = 31.5 runs exactly through the pixel centres of column 31, so exactly
    // one of the quads must claim them.
    Quad(31.5f, 8.7f, 50.9f, 50.2f, Color(1, 1, 1, 0.5f));
    Draw();
    std::set<std::uint32_t> shades;
    // These bounds are the pixels whose centres lie inside: row 9 has its centre at 9.5, above
    // 8.7, and row 49 at 49.5, below 50.2.
    for (int y = 9; y <= 49; ++y)
        for (int x = 8; x <= 50; ++x) {
            const Rgba8 p = Pixel(x, y);
            shades.insert(p.r | p.g << 8 | p.b << 16);
        }
    EXPECT_EQ(shades.size(), 1u);
    EXPECT_EQ(Pixel(7, 20), kBackground);
    EXPECT_EQ(Pixel(51, 20), kBackground);
}

TEST_F(RasterizerTest, TrianglesSharingEdgesCoverEachPixelOnce) {
    // A fan of thin triangles around a pixel centre, each at half alpha: every pixel inside gets exactly
    // one, the centre and the pixels on the horizontal and vertical spokes included.
    const Vec2 centre{32.5f, 31.5f};
    constexpr int kSlices = 36;
    std::vector<Vertex> fan;
    for (int i = 0; i < kSlices; ++i) {
        // Slices are 10 degrees wide, so spokes fall on exactly 0, 90, 180 and 270 degrees and
        // pass through pixel centres.
        const float a0 = 2 * kPi * i / kSlices, a1 = 2 * kPi * (i + 1) / kSlices;
        const Color half(1, 1, 1, 0.5f);
        fan.push_back({centre, half, {}});
        fan.push_back({centre + Vec2{std::cos(a0), std::sin(a0)} * 30, half, {}});
        fan.push_back({centre + Vec2{std::cos(a1), std::sin(a1)} * 30, half, {}});
    }
    list.Add({}, nullptr, fan.data(), fan.size());
    Draw();
    const Rgba8 once = Pixel(32, 32);
    EXPECT_NE(once, kBackground);
    for (int y = 10; y < 54; ++y)
        for (int x = 10; x < 54; ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            // The fan's straight outer edges come as near as 30 * cos(5°), about 29.9, so a radius
            // of 27 stays well inside them.
            if (dx * dx + dy * dy > 27 * 27) continue;
            ASSERT_EQ(Pixel(x, y), once) << "at " << x << "," << y;
        }
}

TEST_F(RasterizerTest, ClipRectLimitsTheCommand) {
    Quad(0, 0, 64, 64, Color(0, 1, 0, 1)).clip = ClipRect{16, 8, 20, 30};
    Draw();
    int covered = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The clip is x, y, width, height with exclusive far edges: 16 + 20 = 36 and 8 + 30 =
            // 38, hence 20 * 30 = 600 pixels.
            const bool inside = x >= 16 && x < 36 && y >= 8 && y < 38;
            EXPECT_EQ(Pixel(x, y) != kBackground, inside) << x << "," << y;
            covered += inside;
        }
    EXPECT_EQ(covered, 600);
}

TEST_F(RasterizerTest, EmptyOrOutsideClipDrawsNothing) {
    // Zero width, wholly outside, and negative width. All three share one image, so a mark left by
    // any of them fails the test.
    Quad(0, 0, 64, 64, Color(0, 1, 0, 1)).clip = ClipRect{10, 10, 0, 20};
    Quad(0, 0, 64, 64, Color(0, 1, 0, 1)).clip = ClipRect{100, 100, 20, 20};
    Quad(0, 0, 64, 64, Color(0, 1, 0, 1)).clip = ClipRect{10, 10, -5, 20};
    Draw();
    for (const Rgba8& p : image.pixels())
        ASSERT_EQ(p, kBackground);
}

TEST_F(RasterizerTest, SolidTrianglesInterpolateVertexColours) {
    const Vertex tri[3] = {
        {{0, 0}, Color(1, 0, 0, 1), {}}, {{64, 0}, Color(0, 0, 1, 1), {}}, {{0, 64}, Color(1, 0, 0, 1), {}}};
    list.Add({}, nullptr, tri, 3);
    Draw();
    // At the centre (0.5, 10.5) blue weighs 0.5 / 64, giving about 2; at x = 50.5 it weighs 0.79,
    // giving about 201 against 54 of red.
    const Rgba8 left = Pixel(0, 10), right = Pixel(50, 10);
    EXPECT_GT(left.r, 245);
    EXPECT_LT(left.b, 10);
    EXPECT_LT(right.r, right.b);
    EXPECT_EQ(Pixel(60, 60), kBackground);  // beyond the hypotenuse
}

TEST_F(RasterizerTest, NearestKeepsTexelsBilinearBlendsThem) {
    Pixmap two(2, 1);
    two.at(0, 0) = {0, 0, 0, 255};
    two.at(1, 0) = {255, 255, 255, 255};
    Quad(0, 0, 64, 64, Color::White(), Texture::Create(two));
    Draw(TextureFilter::Nearest);
    EXPECT_EQ(Pixel(31, 5).r, 0);
    EXPECT_EQ(Pixel(32, 5).r, 255);
    Draw(TextureFilter::Bilinear);
    EXPECT_EQ(Pixel(0, 5).r, 0);  // clamped at the edge
    EXPECT_EQ(Pixel(63, 5).r, 255);
    // The centre 31.5 maps to 31.5 / 64 * 2 - 0.5 = 0.484 of the way between the texels, about
    // 124; pixel 32 maps to 0.516, about 131.
    EXPECT_NEAR(Pixel(31, 5).r, 124, 3);
    EXPECT_NEAR(Pixel(32, 5).r, 131, 3);
}

TEST_F(RasterizerTest, DegenerateAndNonFiniteTrianglesAreSkipped) {
    const float nan = std::nanf("");
    // In order: three points on one line with no area, a triangle with a NaN corner, and one so
    // large that products of its coordinates overflow a float.
    const Vertex bad[9] = {{{0, 0}, {}, {}},           {{10, 10}, {}, {}},        {{20, 20}, {}, {}},
                           {{nan, 0}, {}, {}},         {{64, 0}, {}, {}},         {{0, 64}, {}, {}},
                           {{-1e30f, -1e30f}, {}, {}}, {{1e30f, -1e30f}, {}, {}}, {{0, 1e30f}, {}, {}}};
    list.Add({}, nullptr, bad, 9);
    Draw();
    // The huge one covers everything; the others leave no trace and nothing crashes.
    for (const Rgba8& p : image.pixels())
        ASSERT_EQ(p, (Rgba8{255, 255, 255, 255}));
}

TEST_F(RasterizerTest, LaterCommandsAreDrawnOver) {
    // Queued first but with the higher order, so blue ends on top only because Draw sorts the
    // list.
    Quad(0, 0, 64, 64, Color(0, 0, 1, 1), nullptr, 1);
    Quad(0, 0, 64, 64, Color(1, 0, 0, 1), nullptr, 0);
    Draw();
    EXPECT_EQ(Pixel(32, 32), (Rgba8{0, 0, 255, 255}));
}

TEST_F(RasterizerTest, EmptyTextureIsSkipped) {
    // The texture pointer is set but has no texels to sample; the quad must vanish and not fall
    // back to plain white.
    Quad(0, 0, 64, 64, Color::White(), Texture::Create(Pixmap()));
    Draw();
    EXPECT_EQ(Pixel(32, 32), kBackground);
}

}  // namespace
