// The level scene's own art: the level path's stops, the chests, the side and tab icons, the title's logo
// and mascot, the level start panel's tiles, the lucky wheel and the calendar's days. Drawn like the rest
// of the UI: glossy shapes with a dark rim and a soft shadow, at 2x.
#include <cmath>
#include <string>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// A raised glossy disc: shadow, rim, face with a vertical gradient, gloss on top.
void Disc(Painter& p, Vec2 c, float r, Color top, Color bottom, Color rim) {
    // The rim is a full circle set 7% lower than the face, which has only 92% of its radius, so
    // the dark edge is thick below and thin above. For r = 52 at y = 56 the rim shows about 0.5 at
    // the top and 7.8 at the bottom. That is why callers place the centre a little above the
    // middle of their canvas.
    p.Shadow(Circle({c.x, c.y + r * 0.08f}, r), {0, r * 0.06f}, r * 0.14f, Color(0, 0, 0, 0.4f));
    p.Fill(Circle({c.x, c.y + r * 0.07f}, r), rim);
    // The gradient spans the full radius, slightly more than the face, so the end colours are not
    // quite reached at its edge.
    p.Fill(Circle(c, r * 0.92f), Vertical(c.y - r, top, c.y + r, bottom));
    p.Stroke(Circle(c, r * 0.92f), r * 0.05f, Darker(rim, 0.1f).WithAlpha(0.6f));
    // The gloss runs from 0.77 r to 0.13 r above the centre, so it stays on the upper half of the
    // face.
    p.Fill(VectorPath().AddEllipse({c.x, c.y - r * 0.45f}, r * 0.6f, r * 0.32f), Color(1, 1, 1, 0.35f));
}

// A rounded plate with a rim, for badges, tiles and bars.
void Plate(Painter& p, float x, float y, float w, float h, float r, Color top, Color bottom, Color rim) {
    // Shadow and rim are the plate's own shape moved down by 3, so a plate needs at least h + 3 of
    // height on its canvas, and more for the shadow.
    p.Shadow(Rounded(x, y + 3, w, h, r), {0, 2}, 5, Color(0, 0, 0, 0.3f));
    p.Fill(Rounded(x, y + 3, w, h, r), rim);
    p.Fill(Rounded(x, y, w, h, r), Vertical(y, top, y + h, bottom));
    // The gloss is inset by 6 on both sides, so the plate must be wider than 12.
    p.Fill(Rounded(x + 6, y + 4, w - 12, h * 0.35f, r * 0.6f), Color(1, 1, 1, 0.28f));
}

// A white glyph with a dark rim, the way the game's round buttons carry theirs.
void Glyph(Painter& p, const VectorPath& path, Color rim) {
    p.Shadow(path, {0, 2}, 3, Color(0, 0, 0, 0.35f));
    // The stroke goes first and the fill covers its inner part, which leaves the dark rim only
    // around the outside.
    p.Stroke(path, 3.2f, rim);
    // The gradient is tied to canvas heights 0 to 120, not to the glyph's bounds, so separate
    // glyphs of one icon are shaded as one.
    p.Fill(path, Vertical(0, Color::White(), 120, Color::Hex(0xE8EEF4)));
}

// The outline grows with the text, 8% of its size: about 5 for a size of 62 and 2 for 26. The
// shadow's offset stays fixed.
void TextGlyph(Painter& p, std::string_view text, Vec2 c, float size, Color rim) {
    TextStyle style;
    style.outline = size * 0.08f;
    style.outlineColor = rim;
    style.shadowOffset = {0, 2};
    p.Text(text, c, size, Paint::Solid(Color::White()), style);
}

void Chest(Painter& p, float w, float h, Color top, Color bottom, Color rim, bool star) {
    // Positions are fractions of the canvas, but corner radii, rim widths and shadow are fixed, so
    // a chest of a very different size would look heavier or lighter. At 140 x 140 the body is 112
    // wide and starts at x = 14.
    const float x = w * 0.1f, y = h * 0.3f, bw = w * 0.8f, bh = h * 0.58f;
    p.Shadow(Rounded(x, y + 6, bw, bh, 10), {0, 4}, 8, Color(0, 0, 0, 0.4f));
    // The lid, a half-round on top of the box.
    VectorPath lid;
    // The control points lie above the curve: at 140 x 140 they are at y = 14, while the lid
    // itself peaks near 25.
    lid.MoveTo({x, y + h * 0.12f})
        .CubicTo({x, y - h * 0.2f}, {x + bw, y - h * 0.2f}, {x + bw, y + h * 0.12f})
        .Close();
    p.Fill(lid, Vertical(y - h * 0.15f, Lighter(top, 0.2f), y + h * 0.12f, top));
    p.Stroke(lid, 3, rim);
    // Painted after the lid and starting at y = 56 on a 140 canvas, above the lid's lower edge at
    // 58.8, so the body hides that edge and its rim.
    p.Fill(Rounded(x, y + h * 0.1f, bw, bh, 8), Vertical(y, top, y + bh, bottom));
    p.Stroke(Rounded(x, y + h * 0.1f, bw, bh, 8), 3, rim);
    // Gold bands and the lock plate.
    for (float bx : {x + bw * 0.18f, x + bw * 0.74f})
        p.Fill(Rounded(bx, y - h * 0.08f, bw * 0.08f, bh + h * 0.18f, 3),
               Vertical(y, kGoldLight, y + bh, kGoldDark));
    // The level band crosses the upright ones, so it is painted over them, and the lock plate in
    // turn goes over it.
    p.Fill(Rounded(x, y + h * 0.1f, bw, h * 0.07f, 3), Vertical(y, kGoldLight, y + h * 0.2f, kGoldDark));
    const Vec2 lock{w / 2, y + h * 0.24f};
    p.Fill(Rounded(lock.x - w * 0.09f, lock.y - h * 0.07f, w * 0.18f, h * 0.18f, 5),
           Vertical(lock.y - 10, kGoldLight, lock.y + 12, kGoldDark));
    // Both marks sit at the lock's centre; the star is twice the size of the plain keyhole dot.
    if (star)
        p.Fill(shape::RoundStar(lock, w * 0.07f), Color::White());
    else
        p.Fill(Circle(lock, w * 0.035f), kGoldDeep);
}

// Builds eight tapered teeth, one every 45 degrees, around a disc with a hole in it. r is the
// distance from the centre to the middle of a tooth's tip.
VectorPath Gear(Vec2 c, float r) {
    VectorPath teeth;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kPi / 4;
        // d points outwards along the tooth and n across it; both have length 1, so the factors
        // below are plain fractions of r.
        const Vec2 d{std::cos(a), std::sin(a)};
        const Vec2 n{-d.y, d.x};
        const Vec2 base = c + d * (r * 0.7f), tip = c + d * r;
        teeth.AddPolygon(
            {base - n * (r * 0.2f), tip - n * (r * 0.14f), tip + n * (r * 0.14f), base + n * (r * 0.2f)});
    }
    // The disc's radius of 0.76 r reaches past the teeth's base corners at about 0.73 r, so no gap
    // opens between tooth and disc.
    teeth.AddCircle(c, r * 0.76f);
    return shape::Ring(shape::Solid(teeth), Circle(c, r * 0.3f));
}

// Paints the coloured disc and then hands its centre to the icon painter, which should place its
// shapes relative to that point.
void RoundIcon(Painter& p, const char* family, const std::function<void(Painter&, Vec2)>& icon) {
    // Blue is the default: the name "blue" is never tested, and a name that matches none of the
    // four below also gives a blue disc.
    Color top = kBlueTop, bottom = kBlueBottom, rim = kBlueRim;
    // The string_view makes this compare characters rather than pointers. The commas join three
    // assignments into one statement, so all of them depend on the condition.
    if (std::string_view(family) == "orange") top = kOrangeTop, bottom = kOrangeBottom, rim = kOrangeRim;
    if (std::string_view(family) == "purple") top = kPurpleTop, bottom = kPurpleBottom, rim = kPurpleRim;
    if (std::string_view(family) == "green") top = kGreenTop, bottom = kGreenBottom, rim = kGreenRim;
    if (std::string_view(family) == "red") top = kRedTop, bottom = kRedBottom, rim = kRedRim;
    Disc(p, {60, 56}, 52, top, bottom, rim);
    icon(p, {60, 56});
}

}  // namespace

// Only fills the book; nothing is painted until a recipe's draw function runs. The outer painters
// capture nothing, so they stay valid after this function returns.
void AddLevelSceneRecipes(RecipeBook& book) {
    // The level path.
    book["level/stop/won"] = UiRecipe(120, 120, [](Painter& p) {
        Disc(p, {60, 56}, 52, kGreenTop, kGreenBottom, kGreenRim);
    });
    book["level/stop/current"] = UiRecipe(120, 120, [](Painter& p) {
        Disc(p, {60, 56}, 52, kGoldLight, kGold, kGoldDeep);
        // The face has a radius of about 48, so this ring at 40 lies inside it and sets the
        // current stop apart by shape as well as colour.
        p.Stroke(Circle({60, 56}, 40), 3, Color(1, 1, 1, 0.7f));
    });
    book["level/stop/locked"] = UiRecipe(120, 120, [](Painter& p) {
        Disc(p, {60, 56}, 52, kGreyTop, kGreyBottom, kGreyRim);
    });
    book["level/stop/glow"] = UiRecipe(200, 200, [](Painter& p) {
        p.Glow(Circle({100, 100}, 60), 36, kGoldLight.WithAlpha(0.9f));
        // Twelve rays, one every 30 degrees, each widening from 12 at the centre to 32 at a
        // distance of 98, just inside the canvas's half width of 100. They are filled one by one,
        // so their faint colour adds up where they overlap near the middle.
        for (int k = 0; k < 12; ++k) {
            const float a = static_cast<float>(k) * kPi / 6;
            const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
            p.Fill(VectorPath().AddPolygon({Vec2{100, 100} + n * 6, Vec2{100, 100} + d * 98 + n * 16,
                                            Vec2{100, 100} + d * 98 - n * 16, Vec2{100, 100} - n * 6}),
                   Color(1, 0.95f, 0.7f, 0.18f));
        }
    });
    book["level/path/dot"] = UiRecipe(24, 24, [](Painter& p) {
        p.Shadow(Circle({12, 13}, 8), {0, 1}, 2, Color(0, 0, 0, 0.3f));
        p.Fill(Circle({12, 12}, 8), Vertical(4, kCream, 20, kCreamShade));
    });
    book["level/lock"] = UiRecipe(64, 64, [](Painter& p) {
        // The loop is 6 thick at the sides and top. Its lower end at y = 40 disappears behind the
        // body, which starts at 26 and therefore has to be painted afterwards.
        VectorPath shackle = shape::Ring(Rounded(18, 6, 28, 34, 14), Rounded(24, 12, 16, 26, 8));
        Glyph(p, shackle, kGreyRim);
        Plate(p, 12, 26, 40, 30, 7, kGoldLight, kGoldDark, kGoldDeep);
        p.Fill(Circle({32, 40}, 4), kGoldDeep);
    });

    // Chests.
    book["level/chest/star"] = UiRecipe(
        140, 140, [](Painter& p) { Chest(p, 140, 140, kPurpleTop, kPurpleBottom, kPurpleRim, true); });
    // Differs from the star chest in its colours and in having a round keyhole.
    book["level/chest/level"] =
        UiRecipe(140, 140, [](Painter& p) { Chest(p, 140, 140, kBlueTop, kBlueBottom, kBlueRim, false); });

    // Small parts.
    book["level/caption"] = Sliced(
        UiRecipe(120, 40, [](Painter& p) { Plate(p, 2, 2, 116, 33, 14, kPanel, kPanelShade, kPanelRim); }),
        16);
    book["level/badge"] = UiRecipe(48, 48, [](Painter& p) {
        // The disc and the mark share one centre, so they have to be moved together.
        Disc(p, {24, 22}, 20, kRedTop, kRedBottom, kRedRim);
        TextGlyph(p, "!", {24, 22}, 26, kRedRim);
    });
    book["level/tick"] = UiRecipe(64, 64, [](Painter& p) {
        Disc(p, {32, 30}, 28, kGreenTop, kGreenBottom, kGreenRim);
        VectorPath tick;
        // The points go around the outline of both strokes as a single shape, so that Glyph's rim
        // does not cut across the corner.
        tick.AddPolygon({{17, 31}, {22, 25}, {29, 32}, {43, 17}, {48, 23}, {29, 42}});
        Glyph(p, tick, kGreenRim);
    });
    book["level/hand"] = UiRecipe(96, 96, [](Painter& p) {
        VectorPath arrow;
        // Points upwards: the tip is at (48, 8), the head spans 12 to 84 and the shaft 34 to 62,
        // all centred on 48.
        arrow.AddPolygon({{48, 8}, {84, 46}, {62, 46}, {62, 86}, {34, 86}, {34, 46}, {12, 46}});
        p.Shadow(arrow, {0, 3}, 5, Color(0, 0, 0, 0.4f));
        p.Stroke(arrow, 4, kOrangeRim);
        p.Fill(arrow, Vertical(8, kGoldLight, 86, kOrangeBottom));
    });
    // The slice border of 30 has to contain the whole rounded corner, or stretching would distort
    // it. The plate starts at 4 with a radius of 22, so its curve ends at 26; at the bottom it
    // begins at 140, exactly 30 above the canvas's edge.
    book["level/tile"] = Sliced(
        UiRecipe(160, 170,
                 [](Painter& p) { Plate(p, 4, 4, 152, 158, 22, Color::White(), kCreamShade, kPanelRim); }),
        30);
    // The corner ends at 2 + 24 = 26, inside the border of 30. The fill is one flat colour, so
    // stretching the middle leaves no visible mark.
    book["level/shelf"] =
        Sliced(UiRecipe(120, 120,
                        [](Painter& p) {
                            p.Fill(Rounded(2, 2, 116, 116, 24), kPanelShade);
                            p.Stroke(Rounded(3, 3, 114, 114, 24), 2, kPanelRim.WithAlpha(0.5f));
                        }),
               30);
    book["level/tabbar"] =
        Sliced(UiRecipe(160, 112,
                        [](Painter& p) {
                            // The bar touches the canvas at both sides and at the bottom, 8 + 104
                            // = 112, with 8 left free only at the top.
                            p.Fill(Rounded(0, 8, 160, 104, 30),
                                   Vertical(8, Color::Hex(0x7A4A22), 112, Color::Hex(0x4E2A10)));
                            p.Fill(Rounded(0, 8, 160, 10, 5), Color(1, 1, 1, 0.18f));
                        }),
               34);
    // The same gold as the current stop on the path; the corner ends at 4 + 24 = 28, within the
    // border of 30.
    book["level/tab/selected"] = Sliced(
        UiRecipe(128, 96, [](Painter& p) { Plate(p, 4, 2, 120, 88, 24, kGoldLight, kGold, kGoldDeep); }), 30);
    book["level/ufo"] = UiRecipe(96, 96, [](Painter& p) {
        // The dome goes first, since the saucer from y = 42 down has to hide the dome's lower
        // part, which reaches 56.
        p.Fill(VectorPath().AddEllipse({48, 40}, 18, 16), Color(0.7f, 0.9f, 1, 0.9f));
        p.Fill(VectorPath().AddEllipse({48, 56}, 42, 14), Vertical(42, kGreyTop, 70, kGreyBottom));
        for (float x : {22.0f, 48.0f, 74.0f})
            p.Fill(Circle({x, 57}, 4), kGold);
    });

    // Side and tab icons.
    book["level/icon/calendar"] = UiRecipe(120, 120, [](Painter& p) {
        Plate(p, 16, 22, 88, 84, 14, Color::White(), kCreamShade, kRedRim);
        // The header has the page's own left edge, top and width, so it covers the page's upper
        // part exactly; the number is then centred in the space left below it.
        p.Fill(Rounded(16, 22, 88, 26, 12), Vertical(22, kRedTop, 48, kRedBottom));
        // The two pins stand 22 to either side of the middle and start 10 above the page, so they
        // seem to hold it.
        for (float x : {38.0f, 82.0f})
            p.Fill(Rounded(x - 4, 12, 8, 20, 4), kGreyBottom);
        TextGlyph(p, "7", {60, 78}, 44, kRedRim);
    });
    book["level/icon/spin"] = UiRecipe(120, 120, [](Painter& p) {
        const Vec2 c{60, 60};
        p.Shadow(Circle(c, 50), {0, 3}, 5, Color(0, 0, 0, 0.4f));
        p.Fill(Circle(c, 50), kGoldDeep);
        // Four colours serve eight wedges through k % 4, so neighbours differ, also where the last
        // wedge meets the first, and opposite wedges match.
        const Color sectors[4] = {kRedBottom, kBlueBottom, kGreenBottom, kPurpleBottom};
        for (int k = 0; k < 8; ++k) {
            VectorPath wedge;
            wedge.MoveTo(c);
            // The curved edge is made of eight short straight pieces, hence nine points. The last
            // point of wedge k is the first of wedge k + 1, so the wedges meet without a gap.
            for (int s = 0; s <= 8; ++s) {
                const float a = (static_cast<float>(k) + static_cast<float>(s) / 8) * kPi / 4;
                wedge.LineTo({c.x + std::cos(a) * 44, c.y + std::sin(a) * 44});
            }
            wedge.Close();
            p.Fill(wedge, sectors[k % 4]);
        }
        Disc(p, c, 12, kGoldLight, kGold, kGoldDeep);
        VectorPath pointer;
        // The tip points down to y = 22, past the wheel's upper edge at 10, so the pointer is
        // painted last.
        pointer.AddPolygon({{50, 2}, {70, 2}, {60, 22}});
        p.Fill(pointer, kRed);
    });
    // The sweet gift: a pink box with a gold ribbon and bow.
    book["level/icon/gift"] = UiRecipe(120, 120, [](Painter& p) {
        // Painted from back to front: box, lid, ribbon, bow. The lid is 6 wider than the box on
        // each side and overlaps its top.
        Plate(p, 18, 50, 84, 58, 8, kPurpleTop, kPurpleBottom, kPurpleRim);
        Plate(p, 12, 34, 96, 24, 8, kRedTop, kRedBottom, kRedRim);
        p.Fill(Rounded(52, 34, 16, 74, 3), Vertical(34, kGoldLight, 108, kGoldDeep));
        // dx mirrors one loop of the bow about x = 60; its outer points fall at 30 and 26 on the
        // left, 90 and 94 on the right. The knot is painted afterwards to cover the inner ends.
        for (float dx : {-1.0f, 1.0f}) {
            VectorPath loop;
            loop.AddPolygon({{60, 34}, {60 + dx * 30, 12}, {60 + dx * 34, 30}, {60 + dx * 12, 36}});
            p.Fill(loop, kGold);
        }
        Disc(p, {60, 32}, 8, kGoldLight, kGold, kGoldDeep);
    });
    book["level/icon/settings"] = UiRecipe(120, 120, [](Painter& p) {
        RoundIcon(p, "blue", [](Painter& q, Vec2 c) { Glyph(q, Gear(c, 30), kBlueRim); });
    });
    book["level/icon/leaderboard"] = UiRecipe(120, 120, [](Painter& p) {
        RoundIcon(p, "purple", [](Painter& q, Vec2 c) {
            VectorPath bars;
            // All three bars end at c.y + 26, so a change to a bar's height needs the opposite
            // change to its top. They are 18 wide with gaps of 3.
            bars.AddRoundedRect(c.x - 30, c.y - 2, 18, 28, 3);
            bars.AddRoundedRect(c.x - 9, c.y - 22, 18, 48, 3);
            bars.AddRoundedRect(c.x + 12, c.y - 10, 18, 36, 3);
            Glyph(q, bars, kPurpleRim);
        });
    });
    book["level/icon/home"] = UiRecipe(120, 120, [](Painter& p) {
        VectorPath house;
        // The roof reaches from 14 to 106 and the walls only from 28 to 92, which makes the eaves.
        // The door ends at y = 102, level with the walls.
        house.AddPolygon({{60, 14}, {106, 56}, {92, 56}, {92, 102}, {28, 102}, {28, 56}, {14, 56}});
        p.Shadow(house, {0, 3}, 5, Color(0, 0, 0, 0.4f));
        p.Stroke(house, 4, kRedRim);
        p.Fill(house, Vertical(14, kRedTop, 102, kRedBottom));
        p.Fill(Rounded(50, 70, 20, 32, 5), kPanelRimDark);
    });
    book["level/icon/farm"] = UiRecipe(120, 120, [](Painter& p) {
        VectorPath barn;
        barn.AddPolygon({{14, 50}, {60, 16}, {106, 50}, {106, 104}, {14, 104}});
        p.Shadow(barn, {0, 3}, 5, Color(0, 0, 0, 0.4f));
        p.Stroke(barn, 4, kRedRim);
        p.Fill(barn, Vertical(16, kRedTop, 104, kRedDark));
        p.Fill(Rounded(40, 62, 40, 42, 4), Color::White());
        // Inset by 4 at the sides and top but ending at the same y = 104, so the white frame has
        // no sill.
        p.Fill(Rounded(44, 66, 32, 38, 3), kPanelRim);
    });
    book["level/icon/flower"] = UiRecipe(120, 120, [](Painter& p) {
        const Vec2 c{60, 52};
        // Stem and leaf come first so that the petals cover the stem's upper end.
        p.Fill(Rounded(56, 60, 8, 50, 4), kLeafGreenDark);
        p.Fill(shape::Leaf({60, 92}, {86, 74}, 14), kLeafGreen);
        // Six round petals, one every 60 degrees. Their centres are 22 apart and their radius is
        // 16, so neighbours overlap by 10 and leave no gaps. The gradient spans the whole flower,
        // making the upper petals lighter than the lower ones as one shape.
        for (int k = 0; k < 6; ++k) {
            const float a = static_cast<float>(k) * kPi / 3;
            p.Fill(VectorPath().AddEllipse({c.x + std::cos(a) * 22, c.y + std::sin(a) * 22}, 16, 16),
                   Vertical(c.y - 40, kRedTop, c.y + 40, kRedBottom));
        }
        Disc(p, c, 14, kGoldLight, kGold, kGoldDeep);
    });
    book["level/icon/music"] = UiRecipe(96, 96, [](Painter& p) {
        VectorPath note;
        // Head, stem and flag overlap: the stem starts at x = 42, inside the head, which reaches
        // 48. They are joined into one path so that Glyph rims them together.
        note.AddEllipse({34, 70}, 14, 11)
            .AddRoundedRect(42, 16, 8, 56, 3)
            .AddPolygon({{42, 16}, {76, 26}, {76, 38}, {42, 28}});
        Glyph(p, shape::Solid(note), kBlueRim);
    });
    book["level/icon/sound"] = UiRecipe(96, 96, [](Painter& p) {
        VectorPath speaker;
        speaker.AddPolygon({{16, 38}, {32, 38}, {52, 20}, {52, 76}, {32, 58}, {16, 58}});
        Glyph(p, speaker, kBlueRim);
        p.Stroke(VectorPath(shape::Arc({54, 48}, 16, 5, -50, 50)), 1, Color::White());
        // Both arcs share the centre (54, 48) and run equally far above and below the level line,
        // so the waves stay in line with the speaker.
        Glyph(p, shape::Arc({54, 48}, 22, 6, -50, 50), kBlueRim);
    });
    book["level/icon/globe"] = UiRecipe(96, 96, [](Painter& p) {
        const Vec2 c{48, 48};
        Glyph(p, shape::Ring(Circle(c, 34), Circle(c, 28)), kBlueRim);
        // The narrow ellipse has the outer ring's height, 34 outside and 28 inside, so it meets
        // the ring at top and bottom. The level bar ends 32 from the centre, within the ring's own
        // thickness.
        Glyph(p, shape::Ring(VectorPath().AddEllipse(c, 14, 34), VectorPath().AddEllipse(c, 9, 28)),
              kBlueRim);
        Glyph(p, Rounded(16, 45, 64, 6, 3), kBlueRim);
    });
    book["level/icon/help"] = UiRecipe(120, 120, [](Painter& p) {
        RoundIcon(p, "green", [](Painter& q, Vec2 c) { TextGlyph(q, "?", c, 62, kGreenRim); });
    });
    book["level/icon/rate"] = UiRecipe(120, 120, [](Painter& p) {
        RoundIcon(p, "orange", [](Painter& q, Vec2 c) { Glyph(q, shape::RoundStar(c, 32), kOrangeRim); });
    });
    book["level/icon/share"] = UiRecipe(120, 120, [](Painter& p) {
        RoundIcon(p, "blue", [](Painter& q, Vec2 c) {
            VectorPath s;
            // Three dots and two slanted bars in one path. The bars run from centre to centre, so
            // their ends are hidden inside the dots.
            s.AddCircle({c.x - 18, c.y}, 10)
                .AddCircle({c.x + 18, c.y - 18}, 10)
                .AddCircle({c.x + 18, c.y + 18}, 10);
            s.AddPolygon(
                {{c.x - 18, c.y - 4}, {c.x + 18, c.y - 22}, {c.x + 18, c.y - 14}, {c.x - 18, c.y + 4}});
            s.AddPolygon(
                {{c.x - 18, c.y - 4}, {c.x + 18, c.y + 14}, {c.x + 18, c.y + 22}, {c.x - 18, c.y + 4}});
            Glyph(q, shape::Solid(s), kBlueRim);
        });
    });
    book["level/icon/noads"] = UiRecipe(120, 120, [](Painter& p) {
        RoundIcon(p, "red", [](Painter& q, Vec2 c) {
            TextGlyph(q, "AD", c, 36, kRedRim);
            VectorPath slash;
            // A straight band from the lower left to the upper right; it is filled after the text
            // so that it crosses the letters out.
            slash.AddPolygon(
                {{c.x - 30, c.y + 26}, {c.x + 26, c.y - 30}, {c.x + 30, c.y - 26}, {c.x - 26, c.y + 30}});
            q.Fill(slash, Color::White());
        });
    });
    book["level/icon/leave"] = UiRecipe(96, 96, [](Painter& p) {
        VectorPath door = shape::Ring(Rounded(18, 14, 40, 68, 6), Rounded(26, 22, 24, 52, 3));
        Glyph(p, door, kRedRim);
        VectorPath arrow;
        // The arrow begins at x = 40, inside the door's opening of 26 to 50, and passes over the
        // right side of the frame, so it has to follow the door.
        arrow.AddPolygon({{40, 44}, {64, 44}, {64, 34}, {84, 48}, {64, 62}, {64, 52}, {40, 52}});
        Glyph(p, arrow, kRedRim);
    });
    book["level/icon/video"] = UiRecipe(96, 96, [](Painter& p) {
        Glyph(p, Rounded(12, 26, 52, 44, 8), kPurpleRim);
        VectorPath lens;
        // The lens widens away from the body and leaves a gap of 2 after the body's right edge at
        // 64.
        lens.AddPolygon({{66, 40}, {86, 28}, {86, 68}, {66, 56}});
        Glyph(p, lens, kPurpleRim);
    });

    // The title.
    book["level/logo"] = UiRecipe(600, 220, [](Painter& p) {
        // The rim is the word drawn dark around itself: eight copies, then the gold word on top.
        const Vec2 c{300, 100};
        // The copies sit 7 away in every direction but are also moved 6 down, so the rim reaches
        // 13 below the gold word and only 1 above it, like the thick lower edge of the discs.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * kPi / 4;
            p.Text("Corvane", {c.x + std::cos(a) * 7, c.y + 6 + std::sin(a) * 7}, 128, Paint::Solid(kRedRim));
        }
        p.Text("Corvane", c, 128, Vertical(40, kGoldLight, 160, kOrangeBottom));
        for (Vec2 s : {Vec2{70, 40}, Vec2{540, 52}, Vec2{500, 170}})
            p.Fill(shape::Sparkle(s, 34), Color::White());
        // The smaller word gets an even rim of 3, without the downward shift.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * kPi / 4;
            p.Text("SOLITAIRE", {c.x + std::cos(a) * 3, 190 + std::sin(a) * 3}, 40, Paint::Solid(kGreenRim));
        }
        p.Text("SOLITAIRE", {c.x, 190}, 40, Paint::Solid(Color::White()));
    });
    book["level/mascot"] = UiRecipe(120, 120, [](Painter& p) {
        const Vec2 c{60, 62};
        Disc(p, c, 50, Color::Hex(0xFFE0B8), Color::Hex(0xF2B98A), kPanelRim);
        // Painted after the head so that the crown rests on top of it; eyes and cheeks are pairs
        // mirrored about x = 60.
        p.Fill(shape::Crown({60, 18}, 54, 28), Vertical(4, kGoldLight, 32, kGoldDark));
        for (float x : {44.0f, 76.0f})
            p.Fill(Circle({x, 58}, 6), kInk);
        VectorPath smile = shape::Arc({60, 66}, 16, 4, 20, 160);
        p.Fill(smile, kRedDark);
        for (float x : {36.0f, 84.0f})
            p.Fill(Circle({x, 74}, 7), Color(1, 0.4f, 0.4f, 0.35f));
    });

    // The lucky wheel: eight sectors, sector k at 45k degrees anticlockwise from the top.
    book["level/spin/wheel"] = UiRecipe(500, 500, [](Painter& p) {
        const Vec2 c{250, 250};
        p.Shadow(Circle(c, 244), {0, 6}, 10, Color(0, 0, 0, 0.45f));
        p.Fill(Circle(c, 244), Vertical(0, kGoldLight, 500, kGoldDeep));
        const Color sectors[4] = {kRedBottom, kBlueBottom, kGreenBottom, kPurpleBottom};
        for (int k = 0; k < 8; ++k) {
            VectorPath wedge;
            wedge.MoveTo(c);
            // Heights grow downwards, so -90 degrees is the top and smaller angles go
            // anticlockwise. Taking off half a sector, 22.5, centres sector 0 on the top: it spans
            // -112.5 to -67.5, and sector 2 is centred on -180, the left side.
            const float from = -90 - 22.5f - 45.0f * static_cast<float>(k);
            // Twelve steps of 3.75 degrees each, finer than on the small icon because the straight
            // pieces would show at this size.
            for (int s = 0; s <= 12; ++s) {
                const float a = (from + 45.0f * static_cast<float>(s) / 12) * kPi / 180;
                wedge.LineTo({c.x + std::cos(a) * 222, c.y + std::sin(a) * 222});
            }
            wedge.Close();
            // The gradient covers the canvas rather than the wedge, so the wheel is lit from above
            // as a whole. Each wedge is stroked straight after its fill, so a later neighbour can
            // cover part of that line.
            p.Fill(wedge, Vertical(0, Lighter(sectors[k % 4], 0.25f), 500, sectors[k % 4]));
            p.Stroke(wedge, 3, kGoldLight);
        }
        // Sixteen studs, one every 22.5 degrees, so they fall on each sector's edge and on its
        // middle. Their radius of 233 is halfway between the wedges' 222 and the wheel's 244.
        for (int k = 0; k < 16; ++k) {
            const float a = static_cast<float>(k) * kPi / 8;
            p.Fill(Circle({c.x + std::cos(a) * 233, c.y + std::sin(a) * 233}, 6), Color::White());
        }
    });
    book["level/spin/pointer"] = UiRecipe(70, 90, [](Painter& p) {
        VectorPath tip;
        // The tip points down to (35, 86). The disc rounds off the wide upper end, and the two are
        // made one shape so that the rim runs around both.
        tip.AddPolygon({{35, 86}, {6, 26}, {64, 26}});
        tip.AddCircle({35, 28}, 26);
        const VectorPath solid = shape::Solid(tip);
        p.Shadow(solid, {0, 3}, 4, Color(0, 0, 0, 0.4f));
        p.Stroke(solid, 4, kRedRim);
        p.Fill(solid, Vertical(0, kRedTop, 90, kRedBottom));
    });
    book["level/spin/hub"] = UiRecipe(110, 110, [](Painter& p) {
        // The centre lies 2 above the canvas's middle, leaving room for the thicker rim below.
        Disc(p, {55, 53}, 48, kGoldLight, kGold, kGoldDeep);
        p.Fill(shape::RoundStar({55, 53}, 26), Color::White());
    });

    // The calendar's days.
    book["level/day"] = Sliced(
        UiRecipe(120, 120,
                 [](Painter& p) { Plate(p, 4, 4, 112, 108, 20, Color::White(), kCreamShade, kPanelRim); }),
        28);
    // The same geometry as the ordinary day, so both need the same border: the corner ends at 4 +
    // 20 = 24, inside 28. Only the colours differ.
    book["level/day/wide"] =
        Sliced(UiRecipe(120, 120,
                        [](Painter& p) { Plate(p, 4, 4, 112, 108, 20, kGoldLight, kCreamShade, kGoldDeep); }),
               28);
    // Has no plate of its own, just a glow and a frame. The frame's corner ends at 6 + 22 = 28,
    // and half its stroke brings that to 31 at most on the inner side, where the line is already
    // straight.
    book["level/day/current"] = Sliced(UiRecipe(120, 120,
                                                [](Painter& p) {
                                                    p.Glow(Rounded(10, 10, 100, 100, 20), 10, kGold);
                                                    p.Stroke(Rounded(6, 6, 108, 108, 22), 6, kGold);
                                                }),
                                       30);
}

}  // namespace art
