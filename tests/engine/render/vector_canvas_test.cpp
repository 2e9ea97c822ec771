#include "engine/render/vector_canvas.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;

namespace {
float Sum(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }
}  // namespace

TEST(VectorCanvas, CoverageAreaMatchesTheShape) {
    struct Case {
        const char* name;
        VectorPath path;
        float area;
    };
    const Case cases[] = {
        {"pixel-aligned rect", VectorPath().AddRect(2, 3, 10, 5), 50},
        {"half-pixel rect", VectorPath().AddRect(2.5f, 3.5f, 10, 5), 50},
        {"circle", VectorPath().AddCircle({16, 16}, 10), kPi * 100},
        {"triangle", VectorPath().AddPolygon({{0, 0}, {20, 0}, {0, 20}}), 200},
        {"rect clipped by the left edge", VectorPath().AddRect(-5, 0, 10, 4), 20},
    };
    for (const auto& c : cases) EXPECT_NEAR(Sum(VectorCanvas::Coverage(c.path, 32, 32)), c.area, c.area * 0.01f) << c.name;
}

TEST(VectorCanvas, EdgesAreAntiAliasedAndInsideIsSolid) {
    auto cov = VectorCanvas::Coverage(VectorPath().AddRect(2.5f, 2, 4, 4), 10, 10);
    EXPECT_FLOAT_EQ(cov[3 * 10 + 4], 1.0f);   // inside
    EXPECT_NEAR(cov[3 * 10 + 2], 0.5f, 1e-4);  // half-covered left column
    EXPECT_FLOAT_EQ(cov[3 * 10 + 8], 0.0f);   // outside
}

TEST(VectorCanvas, HoleWithOppositeWindingStaysEmpty) {
    VectorPath ring;
    ring.AddRect(0, 0, 20, 20);
    ring.AddPolygon({{5, 5}, {5, 15}, {15, 15}, {15, 5}});  // reversed direction
    auto cov = VectorCanvas::Coverage(ring, 20, 20);
    EXPECT_FLOAT_EQ(cov[10 * 20 + 10], 0.0f);
    EXPECT_FLOAT_EQ(cov[2 * 20 + 2], 1.0f);
}

TEST(VectorCanvas, FillComposesPremultipliedColour) {
    Pixmap image(8, 8);
    VectorCanvas canvas(image);
    canvas.Fill(VectorPath().AddRect(0, 0, 8, 8), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(image.at(4, 4), (Rgba8{128, 0, 0, 128}));
    canvas.Fill(VectorPath().AddRect(0, 0, 8, 8), Paint::Linear({0, 0}, Color::Black(), {8, 0}, Color::White()));
    EXPECT_LT(image.at(0, 4).r, image.at(7, 4).r);
}
