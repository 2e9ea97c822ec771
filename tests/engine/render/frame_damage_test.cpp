#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/render/damage_painter.h"
#include "engine/render/rasterizer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 96, kH = 80;

// A texture whose every texel differs, so any change in where or how it is sampled shows.
TexturePtr GradientTexture() {
    Pixmap p(37, 23);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const auto a = static_cast<std::uint8_t>(128 + (x * 3 + y) % 128);
            auto premul = [a](int v) { return static_cast<std::uint8_t>(v * a / 255); };
            p.at(x, y) = Rgba8{premul(x * 7 % 256), premul(y * 11 % 256), premul((x * y) % 256), a};
        }
    return Texture::Create(std::move(p));
}

// A panel's texture: opaque inside (every texel different), a translucent frame three texels wide.
TexturePtr FramedTexture() {
    Pixmap p(40, 30);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const bool frame = x < 3 || y < 3 || x >= p.width() - 3 || y >= p.height() - 3;
            const auto a = static_cast<std::uint8_t>(frame ? 140 : 255);
            auto premul = [a](int v) { return static_cast<std::uint8_t>(v * a / 255); };
            p.at(x, y) = Rgba8{premul(x * 6 % 256), premul(y * 8 % 256), premul((x + y) * 5 % 256), a};
        }
    return Texture::Create(std::move(p));
}

struct Shape {
    float x, y, size, angle, alpha;
    bool textured, varying;
    std::optional<ClipRect> clip;
    TexturePtr own = nullptr;  // drawn from this texture instead of the list's
};

void AddShape(DrawList& list, const Shape& s, const TexturePtr& texture, int order) {
    Vertex v[6];
    const Vec2 local[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Vertex corner[4];
    for (int i = 0; i < 4; ++i) {
        const float c = std::cos(s.angle), n = std::sin(s.angle);
        corner[i].position = {s.x + s.size * (local[i].x * c - local[i].y * n),
                              s.y + s.size * (local[i].x * n + local[i].y * c)};
        corner[i].uv = uv[i];
        corner[i].color = s.varying ? Color(i * 0.3f, 1 - i * 0.2f, 0.5f, s.alpha * (0.5f + i * 0.15f))
                                    : Color(1, 1, 1, s.alpha);
    }
    const int tri[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        v[i] = corner[tri[i]];
    SortKey key;
    key.order = order;
    DrawCommand& c = list.Add(key, s.textured ? (s.own ? s.own : texture) : nullptr, v, 6);
    c.clip = s.clip;
}

DrawList ListOf(const std::vector<Shape>& shapes, const TexturePtr& texture) {
    DrawList list;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        AddShape(list, shapes[i], texture, static_cast<int>(i));
    list.Sort();
    return list;
}

Shape RandomShape(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(-10, kW + 10), y(-10, kH + 10), size(2, 30), angle(0, 6.3f),
        alpha(0.2f, 1);
    Shape s{x(rng), y(rng), size(rng), angle(rng), alpha(rng), rng() % 4 != 0, rng() % 5 == 0, std::nullopt};
    if (rng() % 6 == 0) s.clip = ClipRect{x(rng) * 0.5f, y(rng) * 0.5f, size(rng) * 2, size(rng) * 2};
    return s;
}

TEST(RasterizeRegion, DrawsInsideTheRegionExactlyAsTheWholeFrameAndNothingOutside) {
    std::mt19937 rng(7);
    const TexturePtr texture = GradientTexture();
    std::vector<Shape> shapes;
    for (int i = 0; i < 30; ++i)
        shapes.push_back(RandomShape(rng));
    const DrawList list = ListOf(shapes, texture);
    const Color clear(0.1f, 0.2f, 0.3f, 1);
    Pixmap whole(kW, kH);
    Rasterize(list, clear, whole);
    const Rgba8 untouched{9, 9, 9, 9};
    for (const PixelRect& region : {PixelRect{0, 0, kW, kH}, PixelRect{13, 7, 41, 66}, PixelRect{1, 1, 2, 2},
                                    PixelRect{-5, -5, 20, 200}, PixelRect{50, 50, 50, 60}}) {
        Pixmap part(kW, kH, untouched);
        RasterizeRegion(list, clear, part, region);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= region.x0 && x < region.x1 && y >= region.y0 && y < region.y1;
                ASSERT_EQ(part.at(x, y), inside ? whole.at(x, y) : untouched)
                    << "pixel " << x << "," << y << " region " << region.x0 << "," << region.y0;
            }
    }
}

// The window's loop in small: each frame redraws only its damage over the picture of the frame before,
// and must end up with the very picture a whole redraw gives.
TEST(FrameDamage, RedrawingOnlyTheDamageGivesTheWholeFrameThroughManyChanges) {
    std::mt19937 rng(11);
    const TexturePtr texture = GradientTexture();
    const Color clear(0.1f, 0.2f, 0.3f, 1);
    std::vector<Shape> shapes;
    for (int i = 0; i < 24; ++i)
        shapes.push_back(RandomShape(rng));
    FrameDamage damage;
    Pixmap shown(kW, kH), whole(kW, kH);
    // The painter over the same frames, with its base of nearly still layers repaired as they change.
    DamagePainter painter;
    painter.Resize(kW, kH);
    // And over the same frames with a still dim over the whole screen in the middle of the list: changes
    // below it are worth repairing in a base that holds the dim, changes above it are drawn over it.
    const Shape dim{kW / 2.0f, kH / 2.0f, 80, 0, 0.6f, false, false, std::nullopt};
    // Above it a still panel, opaque but for its frame, and a still opaque square: what they hide of
    // the changes under them is left out of the damage.
    const Shape panel{50, 38, 22, 0, 1, true, false, std::nullopt, FramedTexture()};
    const Shape square{20, 60, 9, 0, 1, false, false, std::nullopt};
    DamagePainter dimmed;
    dimmed.Resize(kW, kH);
    Pixmap wholeDimmed(kW, kH);
    int framesOverTheDim = 0;
    long long redrawn = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // One change at a time, of the kinds a game makes: a sprite moves, turns or fades, one appears,
        // one goes, two swap places in the order, or nothing happens at all.
        const std::size_t i = rng() % shapes.size();
        switch (rng() % 7) {
            case 0:
                shapes[i].x += 0.37f;
                break;
            case 1:
                shapes[i].angle += 0.05f;
                break;
            case 2:
                shapes[i].alpha = 0.2f + static_cast<float>(rng() % 80) / 100;
                break;
            case 3:
                shapes.insert(shapes.begin() + static_cast<std::ptrdiff_t>(i), RandomShape(rng));
                break;
            case 4:
                if (shapes.size() > 4) shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            case 5:
                std::swap(shapes[i], shapes[(i + 1) % shapes.size()]);
                break;
            default:
                break;
        }
        const DrawList list = ListOf(shapes, texture);
        for (const PixelRect& r : damage.Update(list, clear, kW, kH)) {
            RasterizeRegion(list, clear, shown, r);
            redrawn += r.area();
        }
        Rasterize(list, clear, whole);
        ASSERT_TRUE(std::equal(shown.pixels().begin(), shown.pixels().end(), whole.pixels().begin()))
            << "frame " << frame;
        painter.Paint(list, clear);
        ASSERT_TRUE(std::equal(painter.image().pixels().begin(), painter.image().pixels().end(),
                               whole.pixels().begin()))
            << "frame " << frame << " painted over " << painter.bakedCommands() << " baked commands";

        std::vector<Shape> withDim = shapes;
        const std::size_t under = withDim.size() / 2;
        withDim.insert(withDim.begin() + static_cast<std::ptrdiff_t>(under), dim);
        withDim.insert(withDim.end() - static_cast<std::ptrdiff_t>(withDim.size() - under) / 2, panel);
        withDim.insert(withDim.end() - 3, square);
        const DrawList dimList = ListOf(withDim, texture);
        dimmed.Paint(dimList, clear);
        Rasterize(dimList, clear, wholeDimmed);
        ASSERT_TRUE(std::equal(dimmed.image().pixels().begin(), dimmed.image().pixels().end(),
                               wholeDimmed.pixels().begin()))
            << "frame " << frame << " over the dim, " << dimmed.bakedCommands() << " commands baked";
        framesOverTheDim += dimmed.bakedCommands() > under;
    }
    // Damage, not the whole screen each frame.
    EXPECT_LT(redrawn, 300LL * kW * kH / 2);
    // The dim's base was in use, with changes below it repaired.
    EXPECT_GT(framesOverTheDim, 100);
    EXPECT_GT(dimmed.repairedPixels(), 0);
}

TEST(FrameDamage, WhatCountsAsChanged) {
    const TexturePtr texture = GradientTexture();
    const Color clear(0, 0, 0, 1);
    const Shape a{20, 20, 5, 0, 1, true, false, std::nullopt}, b{70, 60, 4, 0, 1, false, false, std::nullopt};
    const DrawList both = ListOf({a, b}, texture);
    const PixelRect whole{0, 0, kW, kH};

    FrameDamage damage;
    EXPECT_EQ(damage.Update(both, clear, kW, kH), std::vector<PixelRect>{whole}) << "the first frame";
    EXPECT_TRUE(damage.Update(both, clear, kW, kH).empty()) << "the same frame again";

    // b gone: its own pixels (rows from the top: y 60 +- 4 is rows 16..24), one pixel of margin around.
    const std::vector<PixelRect> gone = damage.Update(ListOf({a}, texture), clear, kW, kH);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0], (PixelRect{65, 15, 75, 25}));
    // Back, and a moved: a's old and new places, which touch, are one rectangle.
    Shape moved = a;
    moved.x += 3;
    const std::vector<PixelRect> back = damage.Update(ListOf({moved, b}, texture), clear, kW, kH);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], (PixelRect{14, 54, 29, 66}));
    EXPECT_EQ(back[1], (PixelRect{65, 15, 75, 25}));

    EXPECT_EQ(damage.Update(ListOf({moved, b}, texture), Color(1, 0, 0, 1), kW, kH),
              std::vector<PixelRect>{whole})
        << "a new clear colour";
    EXPECT_EQ(damage.Update(ListOf({moved, b}, texture), Color(1, 0, 0, 1), kW, kH + 1).size(), 1u)
        << "a new size";
    damage.Invalidate();
    EXPECT_EQ(damage.Update(ListOf({moved, b}, texture), Color(1, 0, 0, 1), kW, kH),
              std::vector<PixelRect>{whole})
        << "after the window lost its pixels";

    // A frame that changes most of the screen is drawn whole.
    const Shape big{kW / 2.0f, kH / 2.0f, 40, 0, 1, true, false, std::nullopt};
    EXPECT_EQ(damage.Update(ListOf({moved, b, big}, texture), Color(1, 0, 0, 1), kW, kH),
              std::vector<PixelRect>{whole});
}

// A card moving under a still panel: where the panel is opaque it hides the card, so nothing there is
// damage; a panel that lets the card show through (translucent, turned, under the card) or that moves
// itself does not.
TEST(FrameDamage, WhatAStillOpaqueLayerHidesIsNotDamage) {
    const TexturePtr texture = GradientTexture(), framed = FramedTexture();
    const Color clear(0.1f, 0.1f, 0.2f, 1);
    const Shape backdrop{kW / 2.0f, kH / 2.0f, 60, 0.1f, 1, true, false, std::nullopt};
    const Shape panel{48, 40, 30, 0, 1, true, false, std::nullopt, framed};
    struct Case {
        const char* what;
        Shape panel;
        bool cardOnTop;
        float cardX;  // the card is 4 texels square, at y 40
        bool hidden;
        bool panelMoves = false;
    };
    Shape translucent = panel, turned = panel, solid = panel;
    translucent.alpha = 0.99f;
    turned.angle = 0.3f;
    solid.textured = false;
    const std::vector<Case> cases{
        {"under an opaque panel", panel, false, 48, true},
        {"under an opaque untextured square", solid, false, 48, true},
        {"under the panel's translucent frame", panel, false, 20, false},
        {"under a panel at 99 % alpha", translucent, false, 48, false},
        {"under a turned panel", turned, false, 48, false},
        {"over the panel", panel, true, 48, false},
        {"under a panel that moves too", panel, false, 48, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frame = [&](float shift) {
            Shape card{c.cardX + shift, 40, 4, 0, 0.9f, true, true, std::nullopt};
            Shape over = c.panel;
            if (c.panelMoves) over.y += 10 * shift;  // far enough that its old place does not cover its new
            return c.cardOnTop ? ListOf({backdrop, over, card}, texture)
                               : ListOf({backdrop, card, over}, texture);
        };
        const DrawList before = frame(0), after = frame(1.5f);
        FrameDamage damage;
        damage.Update(before, clear, kW, kH);
        const std::vector<PixelRect> rects = damage.Update(after, clear, kW, kH);
        EXPECT_EQ(rects.empty(), c.hidden);
        // Redrawing the damage over the frame before gives the new frame exactly.
        Pixmap shown(kW, kH), whole(kW, kH);
        Rasterize(before, clear, shown);
        for (const PixelRect& r : rects)
            RasterizeRegion(after, clear, shown, r);
        Rasterize(after, clear, whole);
        EXPECT_TRUE(std::equal(shown.pixels().begin(), shown.pixels().end(), whole.pixels().begin()));
    }
}

// A still backdrop with sprites moving over it, as the title has, and now and then a change at the
// bottom (a new backdrop): the painter's picture is every frame what a whole redraw gives, while most
// frames paint over the baked backdrop.
TEST(DamagePainter, ThePictureIsAlwaysTheWholeFrameWithTheStillLayersBaked) {
    std::mt19937 rng(5);
    const TexturePtr texture = GradientTexture();
    const Color clear(0.2f, 0.1f, 0.3f, 1);
    Shape backdrop{kW / 2.0f, kH / 2.0f, 70, 0.1f, 1, true, false, std::nullopt};
    std::vector<Shape> still, moving;
    for (int i = 0; i < 6; ++i)
        still.push_back(RandomShape(rng));
    for (int i = 0; i < 6; ++i)
        moving.push_back(RandomShape(rng));
    DamagePainter painter;
    painter.Resize(kW, kH);
    Pixmap whole(kW, kH);
    int framesOverABase = 0;
    for (int frame = 0; frame < 240; ++frame) {
        moving[rng() % moving.size()].angle += 0.07f;
        if (frame % 97 == 50) backdrop.x += 1;  // the bottom layer changes: baked again
        if (frame == 150) painter.Invalidate();
        if (frame == 200) painter.Resize(kW, kH);  // the same size keeps the picture
        std::vector<Shape> shapes{backdrop};
        shapes.insert(shapes.end(), still.begin(), still.end());
        shapes.insert(shapes.end(), moving.begin(), moving.end());
        const DrawList list = ListOf(shapes, texture);
        painter.Paint(list, clear);
        Rasterize(list, clear, whole);
        ASSERT_TRUE(std::equal(painter.image().pixels().begin(), painter.image().pixels().end(),
                               whole.pixels().begin()))
            << "frame " << frame << " with " << painter.bakedCommands() << " commands baked";
        framesOverABase += painter.bakedCommands() > 0;
    }
    EXPECT_GT(framesOverABase, 120);
}

// The level scene under the title's card rain, in small: a sun turning slowly and a cloud drifting
// above the backdrop and a hill, a spark that comes and goes beside them (the commands above it move up
// and down the list), a dim over the whole screen, and cards falling over it that land and go while new
// ones come. Under the dim the moving layers are cheaper repaired in the base than drawn, with the dim,
// over all the damage: the base keeps everything up to the dim, and is repaired from a copy of its
// still bottom (the backdrop and the hill), which is dropped when the hill shifts once and made again
// once it has kept still. Without the dim the sun and the cloud are cheaper drawn over a base of the
// backdrop and the hill (their repair would draw the backdrop again too).
TEST(DamagePainter, MovingLayersUnderAStillOneAreRepairedInTheBaseAndTheRestDrawnOverIt) {
    const TexturePtr texture = GradientTexture();
    const Color clear(0.3f, 0.3f, 0.1f, 1);
    for (const bool withDim : {true, false}) {
        SCOPED_TRACE(withDim ? "under a dim" : "without a dim");
        const Shape backdrop{kW / 2.0f, kH / 2.0f, 70, 0, 1, true, false, std::nullopt};
        const Shape spark{40, 50, 3, 0.4f, 1, false, true, std::nullopt};
        const Shape dim{kW / 2.0f, kH / 2.0f, 80, 0, 0.6f, false, false, std::nullopt};
        Shape hill{70, 20, 8, 0.2f, 0.8f, true, false, std::nullopt};
        Shape sun{20, 60, 6, 0, 0.9f, true, true, std::nullopt};
        Shape cloud{60, 66, 5, 0, 0.7f, true, false, std::nullopt};
        std::vector<Shape> cards;
        for (int i = 0; i < 4; ++i)
            cards.push_back({10.0f + 22 * i, 70, 9, 0.3f * i, 0.8f, true, false, std::nullopt});
        DamagePainter painter;
        painter.Resize(kW, kH);
        Pixmap whole(kW, kH);
        std::size_t bakedLate = 0;
        bool sameBaseLate = true;
        for (int frame = 0; frame < 220; ++frame) {
            sun.angle += 0.02f;
            cloud.x = 60 + 0.15f * static_cast<float>(frame % 40);
            if (frame == 100) hill.x += 1;
            for (Shape& c : cards) {
                c.y = c.y < 15 ? 70 : c.y - 0.9f;  // back to the top once it has fallen
                c.angle += 0.1f;
            }
            if (frame % 25 == 24) {  // one lands and goes, a new one comes at the top
                cards.erase(cards.begin());
                cards.push_back({50, 75, 8, 0.2f, 0.8f, true, false, std::nullopt});
            }
            std::vector<Shape> shapes{backdrop, hill, sun, cloud};
            const bool sparkShows = frame % 14 < 7;
            if (sparkShows) shapes.push_back(spark);
            if (withDim) shapes.push_back(dim);
            shapes.insert(shapes.end(), cards.begin(), cards.end());
            const DrawList list = ListOf(shapes, texture);
            painter.Paint(list, clear);
            Rasterize(list, clear, whole);
            ASSERT_TRUE(std::equal(painter.image().pixels().begin(), painter.image().pixels().end(),
                                   whole.pixels().begin()))
                << "frame " << frame << " with " << painter.bakedCommands() << " commands baked, "
                << painter.floorCommands() << " of them in the floor";
            if (frame == 90) {
                EXPECT_EQ(painter.floorCommands(), withDim ? 2u : 0u);
            }
            if (frame == 101) {
                EXPECT_EQ(painter.floorCommands(), 0u) << "the hill shifted";
            }
            if (frame >= 80) {
                // Everything below the cards: the backdrop, the hill, the sun, the cloud, the spark when
                // it shows and the dim; or the backdrop and the hill.
                const std::size_t expected = withDim ? 5u + (sparkShows ? 1u : 0u) : 2u;
                sameBaseLate = sameBaseLate && painter.bakedCommands() == expected;
                bakedLate = painter.bakedCommands();
            }
        }
        EXPECT_TRUE(sameBaseLate) << "the base ends with " << bakedLate << " commands";
        EXPECT_EQ(painter.floorCommands(), withDim ? 2u : 0u) << "the floor made again";
        if (withDim) {
            EXPECT_GT(painter.repairedPixels(), 0);
            EXPECT_LT(painter.repairedPixels(), 220LL * kW * kH / 4)
                << "repairs cover the sun, not the screen";
        }
    }
}

// The rectangles a frame redraws: they never overlap, cover every pixel of the ones given, and stay few.
TEST(TightenRects, GivesFewRectanglesThatDoNotOverlapAndCoverEveryDamagedPixel) {
    struct Case {
        const char* what;
        std::vector<PixelRect> given, expected;
    };
    const std::vector<Case> cases{
        {"a sprite's old and new place: one rectangle",
         {{10, 10, 20, 30}, {12, 10, 22, 30}},
         {{10, 10, 22, 30}}},
        {"one inside another", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
        {"two far apart stay apart", {{0, 0, 10, 10}, {60, 60, 70, 70}}, {{0, 0, 10, 10}, {60, 60, 70, 70}}},
        {"a cross: the second loses the middle",
         {{0, 10, 30, 20}, {10, 0, 20, 30}},
         {{0, 10, 30, 20}, {10, 0, 20, 10}, {10, 20, 20, 30}}},
        {"empty ones go", {{5, 5, 5, 9}, {1, 1, 4, 4}}, {{1, 1, 4, 4}}},
    };
    for (const Case& c : cases) {
        std::vector<PixelRect> rects = c.given;
        TightenRects(rects, 16);
        EXPECT_EQ(rects, c.expected) << c.what;
    }

    // Many rectangles at random, as falling cards damage them: past the limit they are joined.
    std::mt19937 rng(3);
    for (int round = 0; round < 40; ++round) {
        std::vector<PixelRect> given;
        // The last rounds as many as a screen full of particles gives.
        const int count = round >= 38 ? 3000 : 1 + static_cast<int>(rng() % 60);
        for (int i = 0; i < count; ++i) {
            const int x = static_cast<int>(rng() % kW), y = static_cast<int>(rng() % kH);
            given.push_back(
                {x, y, x + 1 + static_cast<int>(rng() % 30), y + 1 + static_cast<int>(rng() % 30)});
        }
        std::vector<PixelRect> rects = given;
        const std::size_t limit = 8;
        TightenRects(rects, limit);
        // Joined down to the limit, each then split at most in four by those before it.
        EXPECT_LE(rects.size(), limit * 4) << "round " << round;
        std::vector<int> covered(static_cast<std::size_t>((kW + 30) * (kH + 30)), 0);
        for (const PixelRect& r : rects) {
            ASSERT_FALSE(r.empty());
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x)
                    ++covered[static_cast<std::size_t>(y * (kW + 30) + x)];
        }
        for (int v : covered)
            ASSERT_LE(v, 1) << "round " << round << ": rectangles overlap";
        for (const PixelRect& r : given)
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x)
                    ASSERT_EQ(covered[static_cast<std::size_t>(y * (kW + 30) + x)], 1)
                        << "round " << round << ": pixel " << x << "," << y << " left out";
    }
}

}  // namespace
