// The pyramid mode's own card overlays: the chain of four links with its count, the kelp with its level,
// the leaf that brings five cards, the red, blue and candy bonus marks, the save slot's frame, a flying
// card's shadow and the glint over the draw pile at a level's end.
#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

// The overlays are drawn in card units with y growing downward. Their x positions are mostly
// offsets from this centre, but many heights are plain numbers, such as the badge at y 140 and the
// bonus star at y 120. A change to kCardH alone would therefore shift some parts and leave others
// where they are.
constexpr Vec2 kCentre{kCardW / 2, kCardH / 2};

// A count in a round badge at the card's bottom centre.
void CountBadge(Painter& p, int count, Color rim, Color ink) {
    // The layers are stacked by paint order: shadow, rim disc, white face, number. The face's
    // radius is 14.5 against the rim's 17, so a coloured ring 2.5 wide stays visible around it.
    VectorPath disc;
    disc.AddCircle({kCentre.x, 140}, 17);
    p.Shadow(disc, {0, 2}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(disc, rim);
    VectorPath face;
    face.AddCircle({kCentre.x, 140}, 14.5f);
    p.Fill(face, Color::White());
    // The callers below pass 1 to 4 for links and 1 to 9 for kelp, so the number is a single digit
    // at this size. A second digit would need a check against the face's 29-unit width.
    p.Text(std::to_string(count), {kCentre.x, 140}, 22, Paint::Solid(ink));
}

// The chain looks the same for every count: two crossing diagonals of nine links. `links` changes
// nothing but the number in the badge.
void DrawLinks(Painter& p, int links) {
    const Color steel = Color::Hex(0x8C97A6), dark = Color::Hex(0x4A5260);
    // The links are drawn through the clipped painter `q`, so those at the ends of the diagonals
    // are cut at the card's outline. The badge is painted after the clip, straight on `p`, and so
    // lies on top of the chain.
    p.Clipped(CardOutline(-1), [&](Painter& q) {
        for (int pass = 0; pass < 2; ++pass) {
            // With dir = 1 the row runs from top left to bottom right; with -1 it runs from bottom
            // left to top right. For i = -4 the link sits at (-60, -80) from the centre in the
            // first pass and at (-60, +80) in the second. At i = 0 both passes use the centre
            // itself, where the second link covers the first.
            const float dir = pass == 0 ? 1.0f : -1.0f;
            for (int i = -4; i <= 4; ++i) {
                VectorPath link;
                const Vec2 c{kCentre.x + static_cast<float>(i) * 15,
                             kCentre.y + dir * static_cast<float>(i) * 20};
                link.AddEllipse(c, 11, 7);
                VectorPath hole;
                hole.AddEllipse(c, 6, 2.5f);
                const VectorPath ring = shape::Ring(link, hole);
                q.Shadow(ring, {0, 2}, 3, Color(0, 0, 0, 0.35f));
                // The gradient is tied to the link's own centre, so the links are shaded alike,
                // light above and dark below, wherever they lie on the diagonal.
                q.Fill(ring, Vertical(c.y - 7, Lighter(steel, 0.35f), c.y + 7, dark));
            }
        }
    });
    CountBadge(p, links, dark, dark);
}

// The five blades do not depend on `level`, which appears as the badge's number. As with the
// links, the blades are clipped to the card and the badge is painted over them.
void DrawKelp(Painter& p, int level) {
    const Color light = Color::Hex(0x4FB39A), dark = Color::Hex(0x1F6B5A);
    p.Clipped(CardOutline(-1), [&](Painter& q) {
        for (int i = 0; i < 5; ++i) {
            const float x = 14 + static_cast<float>(i) * 23;
            // Blades root at y 172, 23 units apart. Their tips lean right for even i and left for
            // odd i, and their heights cycle through 30, 44 and 58. For i = 1 the blade goes from
            // (37, 172) to (27, 44). The two cycles have different lengths, which keeps the row
            // from looking regular.
            const VectorPath blade =
                shape::Leaf({x, 172}, {x + (i % 2 == 0 ? 10.0f : -10.0f), 30 + (i % 3) * 14.0f}, 20);
            q.Shadow(blade, {0, 2}, 3, Color(0, 0, 0, 0.3f));
            // One gradient range serves all the blades, so equal heights get equal shades and a
            // shorter blade starts with a darker tip.
            q.Fill(blade, Vertical(30, Lighter(light, 0.2f), 172, dark));
        }
    });
    CountBadge(p, level, dark, dark);
}

// The leaf lies across the card from lower left to upper right. The vein repeats the leaf's two
// end points, so both pairs must be changed together. The "+5" is fixed text and does not follow
// any count in the game's rules.
void DrawLeafCover(Painter& p) {
    const Color light = Color::Hex(0x8BD45A), dark = Color::Hex(0x3E7F24);
    const VectorPath leaf = shape::Leaf({kCentre.x - 30, 150}, {kCentre.x + 34, 40}, 62);
    p.Shadow(leaf, {0, 3}, 5, Color(0, 0, 0, 0.35f));
    p.Fill(leaf, Vertical(40, light, 150, dark));
    p.Stroke(shape::Line({{kCentre.x - 30, 150}, {kCentre.x + 34, 40}}), 2.5f, Darker(dark, 0.2f));
    p.Text("+5", {kCentre.x + 22, 132}, 24, Paint::Solid(Color::White()));
}

// The gradient runs from y 90 to y 150, which is the star's centre at 120 plus and minus its
// radius of 30. Moving or resizing the star means changing those two numbers as well.
void DrawBonusMark(Painter& p, Color top, Color bottom, const char* text) {
    VectorPath star = shape::RoundStar({kCentre.x, 120}, 30, 0.5f);
    p.Shadow(star, {0, 2}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(star, Vertical(90, top, 150, bottom));
    p.Stroke(star, 2, Color::White());
    p.Text(text, {kCentre.x, 121}, 18, Paint::Solid(Color::White()));
}

}  // namespace

// Registers the drawings under their names. Nothing is painted here directly: the book receives
// recipes that hold the drawing functions.
void AddPyramidRecipes(RecipeBook& book) {
    // `n` is captured by value, so a stored drawing keeps its own number after the loop has moved
    // on; a reference would be left dangling. Names exist for 1 to 4 here and for 1 to 9 in the
    // kelp loop.
    for (int n = 1; n <= 4; ++n)
        book["pyramid/chain/" + std::to_string(n)] = CardRecipe([n](Painter& p) { DrawLinks(p, n); });
    for (int n = 1; n <= 9; ++n)
        book["pyramid/kelp/" + std::to_string(n)] = CardRecipe([n](Painter& p) { DrawKelp(p, n); });
    book["pyramid/leaf"] = CardRecipe(DrawLeafCover);
    book["pyramid/bonus/red"] =
        CardRecipe([](Painter& p) { DrawBonusMark(p, Color::Hex(0xFF6B5E), Color::Hex(0xC0281E), "R"); });
    book["pyramid/bonus/blue"] =
        CardRecipe([](Painter& p) { DrawBonusMark(p, Color::Hex(0x6FB8FF), Color::Hex(0x1E5FC0), "B"); });
    book["pyramid/bonus/candy"] =
        CardRecipe([](Painter& p) { DrawBonusMark(p, Color::Hex(0xFF9AE0), Color::Hex(0xB43C96), "+3"); });
    // The UFO that brings the UFO joker: a saucer with its dome and lights, twice a card wide, and the
    // beam it lowers the joker on.
    book["pyramid/ufo"] = [] {
        Recipe r = CardRecipe([](Painter& p) {
            const float cx = kCardW;
            p.Shadow(VectorPath().AddEllipse({cx, 112}, 112, 34), {0, 6}, 10, Color(0, 0, 0, 0.35f));
            // The dome spans y 34 to 126 and is painted before the hull, which begins at y 82 in
            // the middle. The hull hides the dome's lower part, so the dome seems to rise out of
            // it.
            p.Fill(VectorPath().AddEllipse({cx, 80}, 50, 46),
                   Vertical(34, Color(0.85f, 0.97f, 1, 0.95f), 112, Color(0.45f, 0.75f, 0.95f, 0.9f)));
            p.Fill(VectorPath().AddEllipse({cx, 66}, 22, 14), Color(1, 1, 1, 0.55f));
            p.Fill(VectorPath().AddEllipse({cx, 112}, 112, 30),
                   Vertical(82, Color::Hex(0xC9D2DD), 142, Color::Hex(0x5E6B7C)));
            p.Fill(VectorPath().AddEllipse({cx, 104}, 96, 12), Color(1, 1, 1, 0.25f));
            // Seven lamps stand 28 units apart, from -84 to +84 around the middle. Comparing the
            // remainder with 0 also works for negative i, where -3 % 2 is -1: the outermost lamps
            // are orange and the middle one is yellow.
            for (int i = -3; i <= 3; ++i) {
                VectorPath lamp;
                lamp.AddCircle({cx + static_cast<float>(i) * 28, 118}, 7);
                p.Fill(lamp, i % 2 == 0 ? Color::Hex(0xFFD54A) : Color::Hex(0xFF7A59));
            }
        });
        // The drawing is centred on x = kCardW, which is the middle of the frame only once the
        // frame is two cards wide.
        r.width = kCardW * 2;
        return r;
    }();
    book["pyramid/ufo_light"] = [] {
        Recipe r = CardRecipe([](Painter& p) {
            VectorPath beam;
            // The beam is 60 units wide at the top and 220 at the bottom, centred on the same x as
            // the saucer. Its frame is widened in the same way, so the two pictures line up when
            // placed at one point.
            beam.MoveTo({kCardW - 30, 0})
                .LineTo({kCardW + 30, 0})
                .LineTo({kCardW + 110, kCardH})
                .LineTo({kCardW - 110, kCardH})
                .Close();
            // Both ends have the same colour and differ in alpha alone, 0.75 down to 0.05, so the
            // light fades out without changing its hue.
            p.Fill(beam, Vertical(0, Color(1, 0.97f, 0.7f, 0.75f), kCardH, Color(1, 0.97f, 0.7f, 0.05f)));
        });
        r.width = kCardW * 2;
        return r;
    }();
    // The burst where a gold card lands on the waste pile.
    book["pyramid/gold_burst"] = CardRecipe([](Painter& p) {
        const Vec2 c = kCentre;
        VectorPath rays = shape::RoundStar(c, 78, 0.35f);
        p.Fill(rays, Color(1, 0.86f, 0.35f, 0.55f));
        VectorPath glow;
        glow.AddCircle(c, 34);
        p.Fill(glow, Color(1, 0.95f, 0.7f, 0.85f));
        VectorPath star = shape::RoundStar(c, 26, 0.5f);
        p.Fill(star, Vertical(c.y - 26, Color::Hex(0xFFF3B0), c.y + 26, Color::Hex(0xE0A516)));
    });
    // The soft shadow a flying card casts on the table.
    book["pyramid/card_shadow"] = CardRecipe([](Painter& p) {
        // With no offset, the blur spreads evenly on all sides. The picture holds no card, just
        // this blurred edge and the translucent fill over it.
        p.Shadow(CardOutline(5), {0, 0}, 7, Color(0, 0, 0, 0.5f));
        p.Fill(CardOutline(7), Color(0, 0, 0, 0.38f));
    });
    // The glint that sweeps over the draw pile while its cards are counted at a level's end.
    book["pyramid/hand_sweep"] = CardRecipe([](Painter& p) {
        const Vec2 c = kCentre;
        VectorPath halo;
        halo.AddCircle(c, 56);
        // The gradient's radius equals the disc's, and its outer colour has alpha 0, so the halo
        // vanishes exactly at the disc's edge. A smaller disc would show a hard rim.
        p.Fill(halo, Paint::Radial(c, 56, Color(1, 0.97f, 0.78f, 0.8f), Color(1, 0.9f, 0.5f, 0)));
        VectorPath star = shape::RoundStar(c, 30, 0.32f);
        p.Fill(star, Vertical(c.y - 30, Color::White(), c.y + 30, Color::Hex(0xFFE27A)));
        VectorPath core;
        core.AddCircle(c, 9);
        p.Fill(core, Color::White());
    });
    book["pyramid/save_frame"] = CardRecipe([](Painter& p) {
        const VectorPath outline = CardOutline(2);
        p.Fill(outline, Color(1, 1, 1, 0.12f));
        p.Stroke(outline, 3, Color(1, 1, 1, 0.7f));
        p.Text("SAVE", kCentre, 24, Paint::Solid(Color(1, 1, 1, 0.8f)));
    });
}

}  // namespace art
