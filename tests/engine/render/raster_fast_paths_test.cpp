// The rasterizer's fast paths (wide span loops, plain-fill textures drawn as solid colour) against its
// plain per-pixel loops: the same bits for every kind of texture, tint, filter, clip, region and shape.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "engine/render/raster_reference.h"
#include "engine/render/rasterizer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 173, kHeight = 131;  // odd sizes: spans start and end at every phase of four

// RandomList casts 0 to 7 to this type and uses 8 for no texture, so a new value also needs a
// change to the numbers there.
enum class Content { Random, Opaque, Transparent, HalfClear, Unpremultiplied, Uniform, UniformWhite, Clear };

// Alpha is drawn first and caps the other channels, which keeps the colour validly premultiplied.
// A minAlpha of 255 gives opaque texels.
Rgba8 RandomPremultiplied(std::mt19937& rng, int minAlpha = 0, int maxAlpha = 255) {
    const int a = std::uniform_int_distribution<int>(minAlpha, maxAlpha)(rng);
    std::uniform_int_distribution<int> channel(0, a);
    return {static_cast<std::uint8_t>(channel(rng)), static_cast<std::uint8_t>(channel(rng)),
            static_cast<std::uint8_t>(channel(rng)), static_cast<std::uint8_t>(a)};
}

// Channels are independent of alpha and may exceed it, which a premultiplied colour never does.
Rgba8 RandomBytes(std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 255);
    return {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
            static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng))};
}

TexturePtr RandomTexture(std::mt19937& rng, Content content) {
    std::uniform_int_distribution<int> side(1, 70);
    // One side in five is forced down to 1 to 3 texels, where filtering meets the texture's edges
    // almost everywhere.
    const int w = rng() % 5 == 0 ? 1 + static_cast<int>(rng() % 3) : side(rng);
    const int h = rng() % 5 == 0 ? 1 + static_cast<int>(rng() % 3) : side(rng);
    Pixmap p(w, h);
    // Drawn once before the loop so that every texel of a Uniform texture gets the same colour.
    const Rgba8 plain = RandomPremultiplied(rng);
    for (Rgba8& texel : p.pixels()) {
        switch (content) {
            case Content::Random:
                texel = RandomPremultiplied(rng);
                break;
            case Content::Opaque:
                texel = RandomPremultiplied(rng, 255);
                break;
            case Content::Transparent:
                texel = RandomPremultiplied(rng, 0, 120);
                break;
            case Content::HalfClear:
                // About half the texels are fully clear and the rest opaque, so both extremes fall
                // within the same span.
                texel = rng() % 2 ? Rgba8{} : RandomPremultiplied(rng, 255);
                break;
            case Content::Unpremultiplied:
                texel = RandomBytes(rng);
                break;  // brighter than alpha: saturates
            case Content::Uniform:
                texel = plain;
                break;
            case Content::UniformWhite:
                texel = {255, 255, 255, 255};
                break;
            case Content::Clear:
                texel = {};
                break;
        }
    }
    return Texture::Create(std::move(p));
}

// Kind 0 leaves the texture's colours alone, kind 1 changes only its opacity, and all other kinds
// tint every channel, with full opacity one time in three.
Color RandomTint(std::mt19937& rng, int kind) {
    std::uniform_real_distribution<float> unit(0, 1);
    switch (kind) {
        case 0:
            return Color::White();
        case 1:
            return Color(1, 1, 1, unit(rng));  // a fade
        default:
            return Color(unit(rng), unit(rng), unit(rng), rng() % 3 == 0 ? 1.0f : unit(rng));
    }
}

// A quad of random size, turn, mirroring and sub-pixel place; sometimes huge, sometimes under a pixel.
void AddRandomQuad(std::mt19937& rng, DrawList& list, TexturePtr texture) {
    std::uniform_real_distribution<float> unit(0, 1);
    const int shape = static_cast<int>(rng() % 8);
    // One quad in eight is at most 1.5 pixels on each side, one in eight is 400 to 4400, larger
    // than the whole image, and the rest are 2 to 152.
    const float w = shape == 0 ? unit(rng) * 1.5f : shape == 1 ? 400 + unit(rng) * 4000 : 2 + unit(rng) * 150;
    const float h = shape == 0 ? unit(rng) * 1.5f : shape == 1 ? 400 + unit(rng) * 4000 : 2 + unit(rng) * 150;
    // Centres may lie up to 20 pixels outside the image, so that quads are also cut by its
    // borders.
    const Vec2 centre{-20 + unit(rng) * (kWidth + 40), -20 + unit(rng) * (kHeight + 40)};
    // Half the quads are upright, as most sprites and panels are; some of those sit on whole pixels.
    const float angle = rng() % 2 ? 0.0f : unit(rng) * 2 * kPi;
    // Two perpendicular unit vectors, so the corners below form a true rectangle at any angle.
    const Vec2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
    Vec2 c = centre;
    // Takes the fraction of w out of the left edge. With w = 10.4 and c.x rounding to 50, the
    // centre becomes 50.2 and the edge 50.2 - 5.2 = 45. When w rounds to an odd number the edge
    // falls on a half, exactly through pixel centres.
    if (angle == 0 && rng() % 3 == 0) c = {std::round(c.x) + (w - std::round(w)) / 2, std::round(c.y)};
    const Vec2 a = along * (w / 2), b = across * (h / 2);
    const Vec2 corners[4] = {c - a - b, c + a - b, c + a + b, c - a + b};
    // Texture coordinates: the whole texture, a part of it, mirrored, or reaching past its edges.
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    switch (rng() % 5) {
        case 1:
            // The minimum stays at or below 0.5 and the maximum at or above it, so the part is
            // never mirrored here; the next two cases do that.
            uvMin = {unit(rng) * 0.5f, unit(rng) * 0.5f},
            uvMax = {0.5f + unit(rng) * 0.5f, 0.5f + unit(rng) * 0.5f};
            break;
        case 2:
            std::swap(uvMin.x, uvMax.x);
            break;
        case 3:
            std::swap(uvMin.y, uvMax.y);
            break;
        case 4:
            uvMin = {-0.3f, -0.2f}, uvMax = {1.4f, 1.1f};
            break;
        default:
            break;
    }
    const int tintKind = static_cast<int>(rng() % 4);
    DrawCommand* command = nullptr;
    if (tintKind < 3) {
        command = &list.AddQuad({}, std::move(texture), corners, uvMin, uvMax, RandomTint(rng, tintKind));
    } else {  // colours that vary over the quad, a gradient
        // The bottom corners take uvMax.y and the top ones uvMin.y, because v runs down the
        // texture while y runs up. The two triangles share the diagonal from bl to tr.
        const Vertex bl{corners[0], RandomTint(rng, 2), {uvMin.x, uvMax.y}};
        const Vertex br{corners[1], RandomTint(rng, 2), {uvMax.x, uvMax.y}};
        const Vertex tr{corners[2], RandomTint(rng, 2), {uvMax.x, uvMin.y}};
        const Vertex tl{corners[3], RandomTint(rng, 2), {uvMin.x, uvMin.y}};
        const Vertex triangles[6] = {bl, br, tr, bl, tr, tl};
        command = &list.Add({}, std::move(texture), triangles, 6);
    }
    // Both branches have set command by now. The clip's size is independent of its position, so it
    // may reach past the image.
    if (rng() % 4 == 0)
        command->clip =
            ClipRect{unit(rng) * kWidth, unit(rng) * kHeight, unit(rng) * kWidth, unit(rng) * kHeight};
}

DrawList RandomList(std::mt19937& rng, int commands) {
    DrawList list;
    for (int i = 0; i < commands; ++i) {
        const int kind = static_cast<int>(rng() % 9);
        // The cast relies on kind being below 8 here; 8 itself gives an untextured quad.
        AddRandomQuad(rng, list, kind == 8 ? nullptr : RandomTexture(rng, static_cast<Content>(kind)));
    }
    return list;
}

// A picture to draw over that is not one flat colour, translucent in places.
Pixmap Noise(std::mt19937& rng) {
    Pixmap p(kWidth, kHeight);
    for (Rgba8& q : p.pixels())
        q = rng() % 3 ? RandomPremultiplied(rng, 255) : RandomPremultiplied(rng);
    return p;
}

::testing::AssertionResult SamePixels(const Pixmap& fast, const Pixmap& reference) {
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (!(fast.at(x, y) == reference.at(x, y))) {
                // Stops at the first pixel that differs and names it, since one fault in a span
                // usually brings many more. Equality is exact, with no tolerance for rounding.
                return ::testing::AssertionFailure()
                       << "first difference at " << x << "," << y << ": fast "
                       << ::testing::PrintToString(fast.at(x, y)) << ", reference "
                       << ::testing::PrintToString(reference.at(x, y));
            }
    return ::testing::AssertionSuccess();
}

TEST(RasterFastPaths, RandomFramesGiveTheReferencePixels) {
    // The fixed seed makes a failing frame number repeatable with the same build.
    std::mt19937 rng(2512);
    for (int frame = 0; frame < 120; ++frame) {
        const DrawList list = RandomList(rng, 12);
        // Frames 2, 5, 8 and so on use nearest filtering, 40 of the 120.
        const TextureFilter filter = frame % 3 == 2 ? TextureFilter::Nearest : TextureFilter::Bilinear;
        const Pixmap under = Noise(rng);
        Pixmap reference = under;
        {
            // The plain loops are used for as long as this object lives. The block ends it before
            // the fast drawing below, which would otherwise be compared with itself.
            ReferenceRaster plain;
            DrawCommandsInRegion(list, 0, list.commands().size(), reference, {0, 0, kWidth, kHeight}, filter);
        }
        // With the processor's widest loops, and with the SSE2 ones every x86-64 processor runs.
        for (const bool baseline : {false, true}) {
            // The optional lets the switch be set in one round only and still last until the end
            // of that round, past the drawing.
            std::optional<BaselineSpans> sse2;
            if (baseline) sse2.emplace();
            // A new copy each round, because blending onto the previous round's result would give
            // different pixels.
            Pixmap fast = under;
            DrawCommandsInRegion(list, 0, list.commands().size(), fast, {0, 0, kWidth, kHeight}, filter);
            ASSERT_TRUE(SamePixels(fast, reference)) << "frame " << frame << (baseline ? ", SSE2 only" : "");
        }
    }
}

TEST(RasterFastPaths, RegionsRedrawnGiveTheReferencePixels) {
    // A window redraws damaged rectangles: spans cut at any column must still match, with the clear.
    std::mt19937 rng(77);
    const Color clear(0.1f, 0.2f, 0.3f, 1);
    for (int frame = 0; frame < 60; ++frame) {
        const DrawList list = RandomList(rng, 10);
        Pixmap fast(kWidth, kHeight), reference(kWidth, kHeight);
        {
            ReferenceRaster plain;
            Rasterize(list, clear, reference);
        }
        Rasterize(list, clear, fast);
        ASSERT_TRUE(SamePixels(fast, reference)) << "frame " << frame;
        for (int k = 0; k < 4; ++k) {
            const int x0 = static_cast<int>(rng() % kWidth), y0 = static_cast<int>(rng() % kHeight);
            // The far corner is exclusive and may lie outside the image: x0 = 170 with a width of
            // 41 gives x1 = 211, of which only columns 170 to 172 exist.
            const PixelRect region{x0, y0, x0 + 1 + static_cast<int>(rng() % 60),
                                   y0 + 1 + static_cast<int>(rng() % 60)};
            // Starts from noise so that a pixel the region's clear missed, or one written outside
            // the region, shows up.
            Pixmap part = Noise(rng);
            const Pixmap before = part;
            RasterizeRegion(list, clear, part, region);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const bool inside = x >= region.x0 && x < region.x1 && y >= region.y0 && y < region.y1;
                    // Inside the region the result must equal the full-frame reference, so cutting
                    // a span there may not change its values; outside, nothing may be touched.
                    ASSERT_EQ(part.at(x, y), inside ? reference.at(x, y) : before.at(x, y))
                        << "frame " << frame << " at " << x << "," << y;
                }
        }
    }
}

TEST(RasterFastPaths, ADimOverTheWholeScreenIsTheReferenceDim) {
    // The title's dim: a small white texture stretched over everything, tinted black at 0.6, over art.
    std::mt19937 rng(5);
    DrawList list;
    const Vec2 screen[4] = {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
    list.AddQuad({}, RandomTexture(rng, Content::Random), screen, {0, 0}, {1, 1}, Color::White());
    // Black at 0.6 over white texels leaves 0.4 of what lies beneath. The texture is one flat
    // colour, so it can take the solid-colour path.
    list.AddQuad({}, engine::testing::SolidTexture(4, 4, {255, 255, 255, 255}), screen, {0, 0}, {1, 1},
                 Color(0, 0, 0, 0.6f));
    list.AddQuad({}, engine::testing::SolidTexture(4, 4, {40, 80, 120, 160}), screen, {0, 0}, {1, 1},
                 Color(1, 1, 1, 0.5f));
    Pixmap fast(kWidth, kHeight), reference(kWidth, kHeight);
    Rasterize(list, Color(0.5f, 0.5f, 0.5f, 1), fast);
    // Lives until the end of the test, so the fast image has to be drawn before this line.
    ReferenceRaster plain;
    Rasterize(list, Color(0.5f, 0.5f, 0.5f, 1), reference);
    EXPECT_TRUE(SamePixels(fast, reference));
}

TEST(RasterFastPaths, ReferenceSwitchesNestAndEnd) {
    EXPECT_FALSE(ReferenceRaster::active());
    {
        ReferenceRaster outer;
        {
            ReferenceRaster inner;
            EXPECT_TRUE(ReferenceRaster::active());
        }
        // The end of the inner switch must not end the outer one. A simple flag cleared by each
        // destructor would fail here.
        EXPECT_TRUE(ReferenceRaster::active());
    }
    EXPECT_FALSE(ReferenceRaster::active());
}

}  // namespace
