/*
 * Tests the path rasteriser at two levels: the raw coverage, one float per pixel from 0 to 1
 * stored row by row, and the pixmap that fills, strokes and shadows are drawn into. Expected
 * values come from plain geometry, and the fill of a small shape is also compared with the
 * coverage of the whole image.
 */
#include "engine/render/vector_canvas.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;

namespace {
// As a fully covered pixel counts 1 and a partly covered one its fraction, the sum is the shape's
// area in pixels.
float Sum(const std::vector<float>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0f);
}
}  // namespace

TEST(VectorCanvas, CoverageAreaMatchesTheShape) {
    struct Case {
        const char* name;
        VectorPath path;
        float area;
    };
    // The clipped rectangle spans x -5 to 5, so half of its 10 x 4 remains: 5 * 4 = 20.
    const Case cases[] = {
        {"pixel-aligned rect", VectorPath().AddRect(2, 3, 10, 5), 50},
        {"half-pixel rect", VectorPath().AddRect(2.5f, 3.5f, 10, 5), 50},
        {"circle", VectorPath().AddCircle({16, 16}, 10), kPi * 100},
        {"triangle", VectorPath().AddPolygon({{0, 0}, {20, 0}, {0, 20}}), 200},
        {"rect clipped by the left edge", VectorPath().AddRect(-5, 0, 10, 4), 20},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Sum(VectorCanvas::Coverage(c.path, 32, 32)), c.area, c.area * 0.01f) << c.name;
}

TEST(VectorCanvas, EdgesAreAntiAliasedAndInsideIsSolid) {
    // Index y * 10 + x: the samples lie in row 3. The rectangle starts at x = 2.5 and covers half
    // of column 2.
    auto cov = VectorCanvas::Coverage(VectorPath().AddRect(2.5f, 2, 4, 4), 10, 10);
    EXPECT_FLOAT_EQ(cov[3 * 10 + 4], 1.0f);    // inside
    EXPECT_NEAR(cov[3 * 10 + 2], 0.5f, 1e-4);  // half-covered left column
    EXPECT_FLOAT_EQ(cov[3 * 10 + 8], 0.0f);    // outside
}

TEST(VectorCanvas, HoleWithOppositeWindingStaysEmpty) {
    VectorPath ring;
    ring.AddRect(0, 0, 20, 20);
    ring.AddPolygon({{5, 5}, {5, 15}, {15, 15}, {15, 5}});  // reversed direction
    auto cov = VectorCanvas::Coverage(ring, 20, 20);
    // The two windings add up to zero inside the hole, while the frame around it has just the
    // outer one.
    EXPECT_FLOAT_EQ(cov[10 * 20 + 10], 0.0f);
    EXPECT_FLOAT_EQ(cov[2 * 20 + 2], 1.0f);
}

TEST(VectorCanvas, FillComposesPremultipliedColour) {
    Pixmap image(8, 8);
    VectorCanvas canvas(image);
    canvas.Fill(VectorPath().AddRect(0, 0, 8, 8), Color(1, 0, 0, 0.5f));
    // Colour is stored multiplied by alpha: red 1 * 0.5 and alpha 0.5 both become 128.
    EXPECT_EQ(image.at(4, 4), (Rgba8{128, 0, 0, 128}));
    canvas.Fill(VectorPath().AddRect(0, 0, 8, 8),
                Paint::Linear({0, 0}, Color::Black(), {8, 0}, Color::White()));
    EXPECT_LT(image.at(0, 4).r, image.at(7, 4).r);
}

TEST(VectorCanvas, StrokeIsSolidAlongItsLengthAndAtItsJoints) {
    Pixmap image(40, 40);
    VectorCanvas canvas(image);
    canvas.Stroke(VectorPath().MoveTo({5, 10}).LineTo({35, 10}).LineTo({35, 35}), 6, Color::Black());
    // A width of 6 reaches 3 pixels to either side and past the ends, from x = 2 to x = 38. The
    // pixels tested stay inside that, clear of soft edges.
    for (int x = 3; x <= 37; ++x)
        EXPECT_EQ(image.at(x, 10).a, 255) << x;  // through both ends and the joint
    for (int y = 8; y <= 36; ++y)
        EXPECT_EQ(image.at(35, y).a, 255) << y;
    EXPECT_EQ(image.at(20, 20).a, 0);
}

TEST(VectorCanvas, FillAndShadowOfASmallShapeMatchTheWholeImageCoverage) {
    // A fractional centre puts partly covered pixels all round the circle, so a fill shifted by a
    // fraction would show.
    const VectorPath path = VectorPath().AddCircle({12.3f, 20.7f}, 6.5f);
    Pixmap image(48, 40);
    VectorCanvas canvas(image);
    canvas.Fill(path, Color::White());
    const auto cov = VectorCanvas::Coverage(path, 48, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            EXPECT_NEAR(image.at(x, y).a, cov[y * 48 + x] * 255, 1.0f) << x << "," << y;

    Pixmap shadowed(48, 40);
    // Moved by (3, 2), the rectangle's shadow spans x -1 to 11 and y 12 to 24 before softening.
    // Column 30 is far beyond the reach of a blur of 9.
    VectorCanvas(shadowed).Shadow(VectorPath().AddRect(-4, 10, 12, 12), {3, 2}, 9, Color::Black());
    EXPECT_GT(shadowed.at(0, 16).a, 200);  // the shape clipped by the left edge still casts
    EXPECT_GT(shadowed.at(12, 17).a, 0);   // soft beyond the shape's right edge (x = 11)
    EXPECT_EQ(shadowed.at(30, 17).a, 0);
}

TEST(VectorCanvas, AnAffineTransformTurnsThePath) {
    VectorPath line;
    line.MoveTo({0, 0}).LineTo({10, 0});
    // The first two vectors are where the x and y axes go, the third is the shift: (10, 0) becomes
    // 10 * (0, 1) + (5, 5) = (5, 15).
    const auto turned = line.Transformed(Vec2{0, 1}, Vec2{-1, 0}, Vec2{5, 5});  // a quarter turn, moved
    ASSERT_EQ(turned.contours().size(), 1u);
    ASSERT_EQ(turned.contours()[0].size(), 2u);  // still open: no closing point added
    EXPECT_EQ(turned.contours()[0][0], (Vec2{5, 5}));
    EXPECT_EQ(turned.contours()[0][1], (Vec2{5, 15}));
}
