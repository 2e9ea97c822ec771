/*
 * Checks the triangles Image makes for filled, sliced and aspect-preserving sprites. The meshes
 * are measured instead of compared vertex by vertex: Area gives the covered surface, ExtentOf the
 * bounds in position and u. The scene is not booted here; the setters are called and Mesh() is
 * read straight afterwards, in the local space of the image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Reads the vertices three at a time as separate triangles and adds half the absolute cross
// product of each, so winding does not matter. Overlapping triangles count twice, which makes an
// overlap show up as too large a share.
float Area(const std::vector<UIVertex>& v) {
    float area = 0;
    // Written as i + 3 <= size because size - 3 would wrap around for an empty mesh.
    for (std::size_t i = 0; i + 3 <= v.size(); i += 3) {
        const Vec3 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct Extent {
    float minX, maxX, minY, maxY, minU, maxU;
};
Extent ExtentOf(const std::vector<UIVertex>& v) {
    // Starts inside out, so the first vertex sets both ends. An empty mesh keeps a minimum above
    // its maximum.
    Extent e{1e9f, -1e9f, 1e9f, -1e9f, 1e9f, -1e9f};
    for (const UIVertex& u : v) {
        e.minX = std::min(e.minX, u.position.x), e.maxX = std::max(e.maxX, u.position.x);
        e.minY = std::min(e.minY, u.position.y), e.maxY = std::max(e.maxY, u.position.y);
        e.minU = std::min(e.minU, u.uv.x), e.maxU = std::max(e.maxU, u.uv.x);
    }
    return e;
}

// A 200 x 100 filled bar with a sprite, centred on its pivot (local x -100..100, y -50..50).
struct Fill : testing::Test {
    UiWorld world;
    Image& bar = world.Box(*world.canvasObject, "Bar", {200, 100});
    void SetUp() override {
        bar.SetSprite(Sprite::FromTexture(Texture::Create(Pixmap(8, 4, {255, 255, 255, 255}))));
        bar.SetType(ImageType::Filled);
    }
    // Sets all four fill properties on each call, so nothing carries over from the case before.
    // The result refers to the image's mesh and is measured before the next call changes it.
    const std::vector<UIVertex>& With(FillMethod method, int origin, float amount, bool clockwise = true) {
        bar.SetFillMethod(method);
        bar.SetFillOrigin(origin);
        bar.SetFillAmount(amount);
        bar.SetFillClockwise(clockwise);
        return bar.Mesh();
    }
};

}  // namespace

TEST_F(Fill, HorizontalHalfCoversTheHalfOnTheOriginSide) {
    Extent e = ExtentOf(With(FillMethod::Horizontal, fill_origin::Left, 0.5f));
    EXPECT_FLOAT_EQ(e.minX, -100);
    EXPECT_FLOAT_EQ(e.maxX, 0);
    EXPECT_FLOAT_EQ(e.minU, 0);
    // The texture is cut with the shape: half the width shows u 0 to 0.5, not the whole sprite
    // squeezed together.
    EXPECT_FLOAT_EQ(e.maxU, 0.5f);
    EXPECT_FLOAT_EQ(e.maxY - e.minY, 100);
    e = ExtentOf(With(FillMethod::Horizontal, fill_origin::Right, 0.25f));
    // A quarter of 200 is 50, counted back from the right edge at 100. The u range begins at 0.75
    // to match.
    EXPECT_FLOAT_EQ(e.minX, 50);
    EXPECT_FLOAT_EQ(e.maxX, 100);
    EXPECT_FLOAT_EQ(e.minU, 0.75f);
    e = ExtentOf(With(FillMethod::Vertical, fill_origin::Top, 0.5f));
    EXPECT_FLOAT_EQ(e.minY, 0);
    EXPECT_FLOAT_EQ(e.maxY, 50);
}

// The sweep is by angle, so the share of the area is the amount wherever the edge of the fill lands on
// a corner or an edge's middle (every eighth of a turn about the centre).
TEST_F(Fill, RadialFillsCoverTheirShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float share;
    };
    // Angles count as if the rect were square: an eighth of a turn from the top reaches the corner
    // even at 200 x 100. That triangle is 100 * 50 / 2 = 2500, an eighth of 20000.
    const Case cases[] = {
        {FillMethod::Radial360, fill_origin::radial360::Bottom, 0.25f, true, 0.25f},
        {FillMethod::Radial360, fill_origin::radial360::Top, 0.125f, false, 0.125f},  // reaches a corner
        {FillMethod::Radial360, fill_origin::radial360::Left, 0.625f, true, 0.625f},
        {FillMethod::Radial360, fill_origin::radial360::Right, 1.0f, true, 1.0f},
        {FillMethod::Radial180, fill_origin::radial180::Bottom, 0.5f, true, 0.5f},
        {FillMethod::Radial90, fill_origin::BottomLeft, 0.5f, false, 0.5f},
    };
    for (const Case& c : cases) {
        const float area = Area(With(c.method, c.origin, c.amount, c.clockwise));
        EXPECT_NEAR(area / (200 * 100), c.share, 1e-3)
            << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

TEST_F(Fill, ClockwiseFromTheBottomFillsTheLeftSideFirst) {
    // A quarter clockwise from the bottom sweeps through bottom-left to the left edge.
    const Extent e = ExtentOf(With(FillMethod::Radial360, fill_origin::radial360::Bottom, 0.25f, true));
    // The filled quarter is the lower left one, x -100..0 and y -50..0. Its two outer sides lie on
    // the rect, the inner two on the sweep's start and end.
    EXPECT_FLOAT_EQ(e.minX, -100);
    EXPECT_NEAR(e.maxX, 0, 1e-4);
    EXPECT_FLOAT_EQ(e.minY, -50);
    EXPECT_NEAR(e.maxY, 0, 1e-4);
}

TEST_F(Fill, NothingAtZeroAndBadAmountsAreClamped) {
    EXPECT_TRUE(With(FillMethod::Radial360, 0, 0).empty());
    log::Capture log;
    // Has to exist before the call below, so that the message is caught.
    bar.SetFillAmount(std::nanf(""));
    // NaN compares false with everything, so a plain range check would let it through; it ends as
    // 0 and is logged. Amounts above the range, such as 3, become 1 instead.
    EXPECT_EQ(bar.fillAmount(), 0);
    EXPECT_TRUE(log.Contains("fill amount is not a number"));
    bar.SetFillAmount(3);
    EXPECT_EQ(bar.fillAmount(), 1);
}

TEST(ImageMesh, SlicedKeepsBordersAndNativeSizeFollowsTheSprite) {
    UiWorld world;
    Image& frame = world.Box(*world.canvasObject, "Frame", {300, 90});
    auto sprite =
        std::make_shared<Sprite>(*Sprite::FromTexture(Texture::Create(Pixmap(64, 32, {255, 255, 255, 255}))));
    // The borders go on a copy of the sprite before the image gets it.
    sprite->borderL = sprite->borderR = 10;
    sprite->borderT = sprite->borderB = 8;
    frame.SetSprite(sprite);
    frame.SetType(ImageType::Sliced);
    const auto& mesh = frame.Mesh();
    // Three columns by three rows of quads, six vertices each: 54.
    EXPECT_EQ(mesh.size(), 9u * 6);
    std::vector<float> xs;
    for (const UIVertex& v : mesh)
        xs.push_back(v.position.x);
    // std::unique drops only neighbouring duplicates, so the values must be sorted first. What
    // remains are the column edges: the borders keep their 10 units at 300 wide, and the middle
    // stretches from 44 to 280.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-150, -140, 140, 150}));
    frame.SetFillCenter(false);
    // Only the middle quad goes; the eight around it stay, which makes 48 vertices.
    EXPECT_EQ(frame.Mesh().size(), 8u * 6);

    frame.SetNativeSize();
    // The size is that of the whole 64 x 32 texture, borders included.
    EXPECT_EQ(RectTransform::Of(frame.gameObject()).size(), (Vec2{64, 32}));
}

TEST(ImageMesh, PreserveAspectFitsInsideTheRect) {
    UiWorld world;
    Image& icon = world.Box(*world.canvasObject, "Icon", {200, 100});
    icon.SetSprite(Sprite::FromTexture(Texture::Create(Pixmap(10, 10, {255, 255, 255, 255}))));
    icon.SetPreserveAspect(true);
    const Extent e = ExtentOf(icon.Mesh());
    // The square sprite could grow 20 times by width but only 10 times by height. The smaller
    // factor wins, giving 100 x 100 centred in the rect.
    EXPECT_FLOAT_EQ(e.maxX - e.minX, 100);
    EXPECT_FLOAT_EQ(e.minX, -50);
}
