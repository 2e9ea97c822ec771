// The pyramid level map's art: the desert the map's slices are made of (sand, dunes, pyramids, palms and
// an oasis), the sandstone level buttons (red for hard levels), the stars that fly from them, the avatar's
// pin, the unlock burst and the map's chests, closed and open.
#include <cmath>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;
// These are compile-time constants, so Color::Hex must remain usable in constant expressions.
constexpr Color kSandLight = Color::Hex(0xF8DFA4), kSand = Color::Hex(0xEFC477),
                kSandDark = Color::Hex(0xCF9A4E), kStone = Color::Hex(0xE9C58A),
                kStoneDark = Color::Hex(0xA8733A), kStoneRim = Color::Hex(0x6E4520),
                kHardTop = Color::Hex(0xF07A5A), kHardBottom = Color::Hex(0xB0302A),
                kHardRim = Color::Hex(0x6A1414);

// A sandstone disc: shadow, dark rim, a face lit from above, a carved inner ring and a gloss.
void StoneDisc(Painter& p, Vec2 c, float r, Color top, Color bottom, Color rim) {
    // Offsets and line widths are all fractions of `r`, so the disc keeps its look at any size.
    // The rim is a full-size disc set slightly lower than the face. With the buttons' centre y of
    // 56 and r = 52, the rim ends at about y 112 and the face at about y 104, leaving a dark lip
    // of about 8 units below; at the top the face covers the rim.
    p.Shadow(Circle({c.x, c.y + r * 0.1f}, r), {0, r * 0.06f}, r * 0.16f, Color(0, 0, 0, 0.45f));
    p.Fill(Circle({c.x, c.y + r * 0.08f}, r), rim);
    p.Fill(Circle(c, r * 0.93f), Vertical(c.y - r, top, c.y + r, bottom));
    // The carved ring's colour is derived from `bottom`, so it suits both the sandstone and the
    // red button without another parameter.
    p.Stroke(Circle(c, r * 0.74f), r * 0.06f, Darker(bottom, 0.25f).WithAlpha(0.55f));
    p.Stroke(Circle(c, r * 0.93f), r * 0.06f, kGold);
    p.Fill(VectorPath().AddEllipse({c.x, c.y - r * 0.48f}, r * 0.55f, r * 0.28f), Color(1, 1, 1, 0.35f));
}

// A stepped pyramid of `w` x `h` standing on `base`, lit from the left.
void Pyramid(Painter& p, Vec2 base, float w, float h) {
    // `base` is the middle of the foot line, and y grows downward, so the apex is at base.y - h.
    const Vec2 apex{base.x, base.y - h};
    const Vec2 left{base.x - w / 2, base.y}, right{base.x + w / 2, base.y};
    p.Shadow(VectorPath().AddPolygon({apex, right, left}), {6, 4}, 8, Color(0.3f, 0.15f, 0, 0.3f));
    // The two halves share the edge from the apex to the middle of the foot. The light left half
    // and the dark right half give the shape its depth.
    p.Fill(VectorPath().AddPolygon({apex, {base.x, base.y}, left}),
           Vertical(apex.y, kSandLight, base.y, kStone));
    p.Fill(VectorPath().AddPolygon({apex, right, {base.x, base.y}}),
           Vertical(apex.y, kSandDark, base.y, kStoneDark));
    // The courses end on the slopes because the half width grows in step with the depth. For w =
    // 250, h = 170 and a foot at (130, 185), k = 3 gives t = 0.5, y = 100 and half = 62.5, a line
    // from x 67.5 to 192.5. k = 0 would be a point at the apex and k = 6 the foot line itself, so
    // both are left out.
    for (int k = 1; k < 6; ++k) {
        const float t = static_cast<float>(k) / 6;
        const float y = apex.y + h * t, half = w / 2 * t;
        p.Stroke(shape::Line({{base.x - half, y}, {base.x + half, y}}), 1.6f, kStoneDark.WithAlpha(0.45f));
    }
    // At 12% of the height the half width is 6% of `w`, so the gold cap follows the same slopes.
    // It ends above the first course, which lies at one sixth of the height.
    p.Fill(VectorPath().AddPolygon(
               {apex, {apex.x - w * 0.06f, apex.y + h * 0.12f}, {apex.x + w * 0.06f, apex.y + h * 0.12f}}),
           kGold);
}

// `base` is the middle of the trunk's foot, give or take its lean: the trunk starts 6 units to the
// left and ends 14 to the right, `h` higher. The wide dark stroke under the narrow light one gives
// it shaded edges.
void Palm(Painter& p, Vec2 base, float h) {
    VectorPath trunk;
    trunk.MoveTo({base.x - 6, base.y})
        .CubicTo({base.x - 2, base.y - h * 0.5f}, {base.x + 10, base.y - h * 0.8f},
                 {base.x + 14, base.y - h});
    p.Stroke(trunk, 10, Color::Hex(0x8A5A2A));
    p.Stroke(trunk, 4, Color::Hex(0xB07A40));
    // This must match the end point of the trunk's curve, or the crown comes loose from the trunk.
    const Vec2 top{base.x + 14, base.y - h};
    for (int k = 0; k < 6; ++k) {
        // The six angles run from 1.05 to 1.95 pi, a fan over the upper half circle. Flattening
        // the sine by 0.6 and adding 0.25 makes the outer fronds droop and the inner ones rise:
        // for k = 0 the vertical part is about +0.16, below the crown, and for k = 2 about -0.33,
        // above it.
        const float a = kPi * (1.05f + 0.9f * static_cast<float>(k) / 5);
        const Vec2 tip = top + Vec2{std::cos(a), std::sin(a) * 0.6f + 0.25f} * (h * 0.55f);
        p.Fill(shape::Leaf(top, tip, h * 0.16f),
               Vertical(top.y - 20, kLeafGreen, top.y + 40, kLeafGreenDark));
    }
}

// Builds a filled ridge from 24 straight segments. The sine is mapped to 0..1, so the crest stays
// between y - amp and y: the first ridge, with y = 70 and amp = 50, lies between 20 and 70.
// `phase` shifts the waves so that two ridges need not run in parallel, and 1.3 waves fit across
// the width.
VectorPath Dune(float w, float y, float amp, float phase) {
    VectorPath dune;
    dune.MoveTo({0, y});
    for (int k = 0; k <= 24; ++k) {
        const float x = w * static_cast<float>(k) / 24;
        dune.LineTo({x, y - amp * (0.5f + 0.5f * std::sin(phase + x / w * 2 * kPi * 1.3f))});
    }
    // The body reaches 400 units below `y`, far past the 160-unit frame used below, so its bottom
    // edge stays out of the picture.
    dune.LineTo({w, y + 400}).LineTo({0, y + 400}).Close();
    return dune;
}

// The sizes are fractions of the frame, with side margins of 12% that centre the box. For a 140 x
// 140 frame the box starts at (16.8, 58.8) and is 106.4 x 64.4. What lies behind the box, namely
// the glow, open lid and coins, has to be painted before it, and the closed lid, straps and lock
// after it.
void ChestBox(Painter& p, float w, float h, bool open) {
    const float x = w * 0.12f, y = h * 0.42f, bw = w * 0.76f, bh = h * 0.46f;
    const Color top = Color::Hex(0xB86A2C), bottom = Color::Hex(0x7A3C14), rim = Color::Hex(0x4A220A);
    if (open) {
        p.Glow(Circle({w / 2, y}, w * 0.22f), w * 0.16f, kGoldLight.WithAlpha(0.95f));
        // The lid stands open behind the box.
        p.Fill(VectorPath().AddRoundedRect(x, y - h * 0.3f, bw, h * 0.24f, 10),
               Vertical(y - h * 0.3f, top, y, bottom));
        p.Stroke(VectorPath().AddRoundedRect(x, y - h * 0.3f, bw, h * 0.24f, 10), 3, rim);
        // The coins are spread evenly about the middle, from 20% to 80% of the box's width, and
        // their centres alternate between 4 below and 4 above the rim. The box painted next covers
        // their lower parts, so they seem to lie inside.
        for (int k = 0; k < 5; ++k)
            p.Fill(Circle({x + bw * (0.2f + 0.15f * static_cast<float>(k)),
                           y + 4 - static_cast<float>(k % 2) * 8},
                          w * 0.07f),
                   Vertical(y - 10, kGoldLight, y + 10, kGoldDark));
    }
    p.Shadow(VectorPath().AddRoundedRect(x, y + 6, bw, bh, 10), {0, 4}, 8, Color(0, 0, 0, 0.4f));
    p.Fill(VectorPath().AddRoundedRect(x, y, bw, bh, 10), Vertical(y, top, y + bh, bottom));
    p.Stroke(VectorPath().AddRoundedRect(x, y, bw, bh, 10), 3, rim);
    if (!open) {
        VectorPath lid;
        // The lid overlaps the box by 4 units to hide the seam. The curve does not reach its
        // control points: with h = 140 they are 42 units above `y`, while the lid's top is about
        // 30.5 above it.
        lid.MoveTo({x, y + 4}).CubicTo({x, y - h * 0.3f}, {x + bw, y - h * 0.3f}, {x + bw, y + 4}).Close();
        p.Fill(lid, Vertical(y - h * 0.25f, Lighter(top, 0.2f), y, top));
        p.Stroke(lid, 3, rim);
    }
    // The straps mirror each other, as 16% to 24% and 76% to 84% of the width. On a closed chest
    // they start h * 0.2 higher to run over the lid and grow by the same amount, so their lower
    // ends stay at the box's bottom.
    for (float bx : {x + bw * 0.16f, x + bw * 0.76f})
        p.Fill(VectorPath().AddRoundedRect(bx, y - (open ? 0 : h * 0.2f), bw * 0.08f,
                                           bh + (open ? 0 : h * 0.2f), 3),
               Vertical(y, kGoldLight, y + bh, kGoldDark));
    const Vec2 lock{w / 2, y + bh * 0.32f};
    p.Fill(VectorPath().AddRoundedRect(lock.x - w * 0.08f, lock.y - h * 0.07f, w * 0.16f, h * 0.16f, 5),
           Vertical(lock.y - 10, kGoldLight, lock.y + 12, kGoldDark));
    p.Fill(Circle(lock, w * 0.03f), kGoldDeep);
}

}  // namespace

void AddPyramidMapRecipes(RecipeBook& book) {
    // The slices: a sand backdrop stretched over each slice, with the desert's pieces placed on it.
    Recipe sand = UiRecipe(32, 256, [](Painter& p) { p.Fill(VectorPath().AddRect(0, 0, 32, 256), kSand); });
    // The strip is one flat colour, so it has no drawn detail that depends on the scale.
    sand.scale = 0.5f;
    book["pyramid/map/sand"] = sand;
    Recipe dunes = UiRecipe(720, 160, [](Painter& p) {
        // Two ridges, each fading back into the sand at its foot.
        p.Fill(Dune(720, 70, 50, 0.3f), Vertical(20, Lighter(kSand, 0.3f), 150, kSand));
        // The nearer ridge is painted second and covers the foot of the farther one. Both
        // gradients end in kSand, the backdrop's own colour; if one of them changes, a seam
        // appears where the dunes meet the sand.
        p.Fill(Dune(720, 120, 35, 2.1f), Vertical(80, Darker(kSand, 0.08f), 160, kSand));
    });
    dunes.scale = 1;
    book["pyramid/map/dunes"] = dunes;
    book["pyramid/map/pyramid"] = UiRecipe(260, 190, [](Painter& p) { Pyramid(p, {130, 185}, 250, 170); });
    book["pyramid/map/palm"] = UiRecipe(140, 200, [](Painter& p) { Palm(p, {60, 196}, 170); });
    book["pyramid/map/oasis"] = UiRecipe(240, 110, [](Painter& p) {
        // The water is smaller than the bank and sits 4 units higher, so the bank shows 12 units
        // wide in front and 4 behind, as if seen at a slant.
        p.Fill(VectorPath().AddEllipse({120, 60}, 112, 42), Color::Hex(0xC8A062));
        p.Fill(VectorPath().AddEllipse({120, 56}, 102, 34),
               Vertical(24, Color::Hex(0x7FD6F2), 90, Color::Hex(0x2A8FC8)));
        p.Fill(VectorPath().AddEllipse({96, 44}, 40, 8), Color(1, 1, 1, 0.45f));
    });
    book["pyramid/map/rock"] = UiRecipe(90, 60, [](Painter& p) {
        p.Shadow(VectorPath().AddEllipse({45, 40}, 38, 16), {0, 4}, 6, Color(0, 0, 0, 0.3f));
        p.Fill(VectorPath().AddEllipse({45, 34}, 38, 22), Vertical(12, kStone, 56, kStoneDark));
    });
    book["pyramid/map/path"] = UiRecipe(22, 22, [](Painter& p) {
        p.Shadow(Circle({11, 12}, 7), {0, 1}, 2, Color(0.3f, 0.15f, 0, 0.35f));
        p.Fill(Circle({11, 11}, 7), Vertical(4, Color::White(), 18, kSandLight));
    });

    // The level buttons and their stars.
    book["pyramid/map/button"] = UiRecipe(120, 120, [](Painter& p) {
        StoneDisc(p, {60, 56}, 52, kSandLight, kStone, kStoneRim);
    });
    book["pyramid/map/button_hard"] = UiRecipe(120, 120, [](Painter& p) {
        // The centre and radius are the plain button's, so the two can be swapped without a shift.
        // The crown is painted last to lie over the disc's upper edge.
        StoneDisc(p, {60, 56}, 52, kHardTop, kHardBottom, kHardRim);
        p.Fill(shape::Crown({60, 8}, 40, 22), Vertical(0, kGoldLight, 20, kGoldDark));
    });
    book["pyramid/map/star"] = UiRecipe(44, 44, [](Painter& p) {
        const VectorPath star = shape::RoundStar({22, 23}, 19);
        p.Shadow(star, {0, 2}, 3, Color(0, 0, 0, 0.4f));
        // The outline goes down before the fill, which then covers whatever part of the line falls
        // inside the star.
        p.Stroke(star, 3, kGoldDeep);
        p.Fill(star, Vertical(4, kGoldLight, 40, kGold));
    });
    book["pyramid/map/star_trail"] = UiRecipe(100, 40, [](Painter& p) {
        // The trail is strongest at the left: from k = 0 to 5 the ellipses move from x 20 to 85,
        // shrink from 16 x 9 to 6 x 4 in radius and fade from alpha 0.7 to 0.2.
        for (int k = 0; k < 6; ++k)
            p.Fill(VectorPath().AddEllipse({20 + 13 * static_cast<float>(k), 20},
                                           16 - 2 * static_cast<float>(k), 9 - static_cast<float>(k)),
                   kGoldLight.WithAlpha(0.7f - 0.1f * static_cast<float>(k)));
    });
    book["pyramid/map/unlock"] = UiRecipe(220, 220, [](Painter& p) {
        p.Glow(Circle({110, 110}, 50), 40, kGoldLight.WithAlpha(0.9f));
        // Eight sparkles, 45 degrees apart, stand on a circle of radius 80 around the glow.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * kPi / 4;
            p.Fill(shape::Sparkle({110 + std::cos(a) * 80, 110 + std::sin(a) * 80}, 18), Color::White());
        }
    });

    // The avatar's pin: a gold ring the mascot's face sits in, with a point below.
    book["pyramid/map/pin"] = UiRecipe(110, 140, [](Painter& p) {
        VectorPath pin;
        pin.AddCircle({55, 52}, 48);
        // The triangle's upper corners lie inside the circle, about 45.5 from its centre against a
        // radius of 48, so the point joins the ring without a gap.
        pin.AddPolygon({{30, 90}, {80, 90}, {55, 134}});
        p.Shadow(shape::Solid(pin), {0, 4}, 6, Color(0, 0, 0, 0.45f));
        p.Fill(shape::Solid(pin), Vertical(4, kGoldLight, 134, kGoldDark));
        p.Stroke(shape::Solid(pin), 3, kGoldDeep);
        // The white disc leaves a gold ring 8 units wide, 48 less 40.
        p.Fill(Circle({55, 52}, 40), Color::White());
    });

    // The pyramid level-end panels: the big stars, the missed goal's cross and the seed.
    book["pyramid/panel/star"] = UiRecipe(120, 120, [](Painter& p) {
        const VectorPath star = shape::RoundStar({60, 62}, 54);
        p.Shadow(star, {0, 4}, 6, Color(0, 0, 0, 0.4f));
        p.Stroke(star, 6, kGoldDeep);
        p.Fill(star, Vertical(8, kGoldLight, 112, kGold));
        p.Fill(VectorPath().AddEllipse({48, 40}, 18, 9), Color(1, 1, 1, 0.5f));
    });
    book["pyramid/panel/star_empty"] = UiRecipe(120, 120, [](Painter& p) {
        // The same centre and radius as the full star, so a full one placed over it covers it
        // exactly.
        const VectorPath star = shape::RoundStar({60, 62}, 54);
        p.Stroke(star, 6, Color::Hex(0x8A6A48));
        p.Fill(star, Vertical(8, Color::Hex(0xD9C3A0), 112, Color::Hex(0xB89A72)));
    });
    book["pyramid/panel/cross"] = UiRecipe(64, 64, [](Painter& p) {
        VectorPath cross;
        // One bar serves for both strokes. Its middle is (32, 32), the point both rotations turn
        // about, so the arms cross at the frame's centre.
        cross.AddRoundedRect(8, 26, 48, 12, 6);
        p.Save();
        p.Rotate(45, {32, 32});
        p.Shadow(cross, {0, 2}, 3, Color(0, 0, 0, 0.35f));
        p.Fill(cross, kRedBottom);
        p.Restore();
        // The first turn must be undone before this one: without the Restore, 45 and -45 would
        // cancel out and the second bar would lie flat. This bar casts no shadow, which would
        // otherwise fall on the first.
        p.Save();
        p.Rotate(-45, {32, 32});
        p.Fill(cross, kRedBottom);
        p.Restore();
    });
    book["pyramid/panel/seed"] = UiRecipe(80, 80, [](Painter& p) {
        const VectorPath seed = VectorPath().AddEllipse({40, 44}, 22, 30);
        p.Shadow(seed, {0, 3}, 4, Color(0, 0, 0, 0.35f));
        p.Fill(seed, Vertical(14, Color::Hex(0xE6B070), 74, Color::Hex(0x9A5A22)));
        p.Fill(shape::Leaf({40, 16}, {62, 2}, 14), Vertical(0, kLeafGreen, 20, kLeafGreenDark));
    });

    // The chests.
    book["pyramid/map/chest"] = UiRecipe(140, 140, [](Painter& p) { ChestBox(p, 140, 140, false); });
    // The same size as the closed chest, so the box stays in place when the pictures are swapped.
    book["pyramid/map/chest_open"] = UiRecipe(140, 140, [](Painter& p) { ChestBox(p, 140, 140, true); });
    book["pyramid/map/chest_glow"] = UiRecipe(200, 200, [](Painter& p) {
        // The circle gives the glow its shape and is not filled itself.
        p.Glow(Circle({100, 100}, 56), 40, kGoldLight.WithAlpha(0.8f));
    });
    // The heap of coins an opened chest shows above its rim (the chest's skeleton lifts it out).
    book["pyramid/map/chest_coins"] = UiRecipe(170, 60, [](Painter& p) {
        p.Glow(VectorPath().AddEllipse({85, 40}, 60, 16), 10, kGoldLight.WithAlpha(0.7f));
        // Coin centres, listed from the bottom row up as six, four and three, so that higher coins
        // are painted over lower ones. With radii of 15 and 9 the heap spans x 15 to 157 and y 1
        // to 57, close to the frame's 60-unit height.
        constexpr float kCoins[][2] = {{30, 46},  {52, 40}, {76, 44}, {100, 40}, {124, 45},
                                       {142, 48}, {42, 30}, {66, 26}, {92, 24},  {116, 29},
                                       {58, 14},  {84, 10}, {106, 15}};
        for (const auto& c : kCoins) {
            const VectorPath coin = VectorPath().AddEllipse({c[0], c[1]}, 15, 9);
            p.Stroke(coin, 2.4f, kGoldDeep);
            p.Fill(coin, Vertical(c[1] - 9, kGoldLight, c[1] + 9, kGoldDark));
            p.Fill(VectorPath().AddEllipse({c[0] - 3, c[1] - 3}, 6, 2.5f), Color(1, 1, 1, 0.55f));
        }
        p.Fill(shape::Sparkle({122, 12}, 12), Color::White());
        p.Fill(shape::Sparkle({40, 20}, 8), Color::White());
    });
}

}  // namespace art
