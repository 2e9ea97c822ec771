// UI recipes: buttons, panels, stars, bars, icons and backdrops.
#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {

// Pivot and borders keep the defaults of Recipe: the centre, and no nine-slice. Callers that need
// borders wrap the result in Sliced or set the fields themselves.
Recipe UiRecipe(float w, float h, std::function<void(Painter&)> draw) {
    Recipe r;
    r.width = w;
    r.height = h;
    r.scale = ArtLibrary::kUiScale;
    r.pixelsPerUnit = ArtLibrary::kUiPixelsPerUnit;
    r.draw = std::move(draw);
    return r;
}

// Differs from UiRecipe in its scale and pixels per unit alone. Use it for whatever has to match a
// card's size in the world.
Recipe WorldRecipe(float w, float h, std::function<void(Painter&)> draw) {
    Recipe r;
    r.width = w;
    r.height = h;
    r.scale = ArtLibrary::kCardScale;
    r.pixelsPerUnit = ArtLibrary::kCardPixelsPerUnit;
    r.draw = std::move(draw);
    return r;
}

// The canvas is the card itself, so painters can use CardOutline's coordinates as they are.
Recipe CardRecipe(std::function<void(Painter&)> draw) {
    return WorldRecipe(kCardW, kCardH, std::move(draw));
}

// Forwards to the four-sided overload below, so the borders are written in one place.
Recipe Sliced(Recipe r, float border) {
    return Sliced(std::move(r), border, border, border, border);
}

// r comes in by value, so a recipe passed as an lvalue keeps its own borders. Mind the order:
// bottom comes second and top last.
Recipe Sliced(Recipe r, float left, float bottom, float right, float top) {
    r.borderL = left;
    r.borderB = bottom;
    r.borderR = right;
    r.borderT = top;
    return r;
}

namespace {

using namespace palette;
using engine::kDeg2Rad;
using engine::kPi;

// A button's colours: the face's gradient from top to bottom, and the rim from which ButtonBody
// derives the base and the outline.
struct Family {
    Color top, bottom, rim;
};

// A name not listed gets the green family. "green" itself has no test and arrives the same way, so
// a misspelt name gives a green button, not an error.
Family ButtonFamily(std::string_view name) {
    if (name == "blue") return {kBlueTop, kBlueBottom, kBlueRim};
    if (name == "orange") return {kOrangeTop, kOrangeBottom, kOrangeRim};
    if (name == "red") return {kRedTop, kRedBottom, kRedRim};
    if (name == "grey") return {kGreyTop, kGreyBottom, kGreyRim};
    if (name == "purple") return {kPurpleTop, kPurpleBottom, kPurpleRim};
    return {kGreenTop, kGreenBottom, kGreenRim};
}

// A glossy raised button of the given outline: a darker base below it, the face, a light rim along the
// top and a gloss over the upper half.
void ButtonBody(Painter& p, const VectorPath& face, const VectorPath& base, const VectorPath& gloss,
                float top, float bottom, const Family& f) {
    // The layers go from back to front and depend on that order: the face hides the base except
    // for the strip sticking out below it, and the gloss must lie over both. top and bottom are
    // the face's extent, and the gradients are measured from them.
    p.Shadow(base, {0, 3}, 6, Color(0, 0, 0, 0.35f));
    p.Fill(base, Vertical(top, f.rim, bottom, Darker(f.rim, 0.25f)));
    p.Fill(face, Vertical(top, f.top, bottom, f.bottom));
    // A light crescent along the top edge: the face less itself moved down.
    p.Fill(shape::Ring(face, face.Transformed({1, 1}, {0, 2.5f})), Color(1, 1, 1, 0.45f));
    p.Stroke(face, 1.6f, Darker(f.rim, 0.1f).WithAlpha(0.55f));
    // The gloss fades from 55% to 8% white over the upper 45% of the face. For a rectangular
    // button from y = 3 to 75 the fade ends at about y = 35.
    p.Fill(gloss, Vertical(top, Color(1, 1, 1, 0.55f), top + (bottom - top) * 0.45f, Color(1, 1, 1, 0.08f)));
}

void RectButton(Painter& p, const Family& f) {
    // 200 x 88 units: the face 192 x 70 at the top, the base 6 units deeper.
    const float x = 4, y = 3, w = 192, h = 72, r = 30;
    VectorPath face, base, gloss;
    face.AddRoundedRect(x, y, w, h, r);
    base.AddRoundedRect(x, y + 6, w, h, r);
    // The gloss's radius is half its height, h * 0.21 against h * 0.42, so its ends are fully
    // round.
    gloss.AddRoundedRect(x + 12, y + 5, w - 24, h * 0.42f, h * 0.21f);
    ButtonBody(p, face, base, gloss, y, y + h, f);
    VectorPath dot;
    // The highlight covers x = 23 to 37. That is inside the left border of 40 given in
    // AddUiRecipes, so widening the button doesn't smear it.
    dot.AddEllipse({x + 26, y + 14}, 7, 4);
    p.Fill(dot, Color(1, 1, 1, 0.6f));
}

// The icon painter is called last and receives the face's centre, not the canvas's. The face sits
// 3 units above the middle so that the base, 5 units lower, still fits: face and base together
// span y = 3 to 84 of 88.
void RoundButton(Painter& p, const Family& f, const std::function<void(Painter&, Vec2)>& icon) {
    const Vec2 c{44, 41};
    const float r = 38;
    VectorPath face, base, gloss;
    face.AddCircle(c, r);
    base.AddCircle({c.x, c.y + 5}, r);
    gloss.AddEllipse({c.x, c.y - r * 0.48f}, r * 0.72f, r * 0.4f);
    ButtonBody(p, face, base, gloss, c.y - r, c.y + r, f);
    icon(p, c);
}

// A white icon with a dark rim and a soft shadow.
void WhiteIcon(Painter& p, const VectorPath& icon, Color rim) {
    p.Shadow(icon, {0, 2}, 3, Color(0, 0, 0, 0.35f));
    // The stroke is painted before the fill, which covers its inner half. About 1.6 units of rim
    // remain outside, and the white shape keeps its full width.
    p.Stroke(icon, 3.2f, rim);
    // The gradient is fixed to the 88-unit canvas of the round buttons, not to the icon's own
    // height.
    p.Fill(icon, Vertical(0, Color::White(), 88, Color::Hex(0xE8EEF4)));
}

// Builds an X from two bars with round ends. The end circles are centred on the bar's ends, so a
// bar is len + thick long in total: 34 + 11 = 45 for the close button.
VectorPath Cross(Vec2 c, float len, float thick) {
    VectorPath out;
    for (float angle : {45.0f, -45.0f}) {
        const float a = angle * kDeg2Rad;
        // d runs half the length along the bar and n half the thickness across it, so c plus or
        // minus both gives the four corners.
        const Vec2 d{std::cos(a) * len / 2, std::sin(a) * len / 2};
        const Vec2 n{-std::sin(a) * thick / 2, std::cos(a) * thick / 2};
        VectorPath bar;
        bar.AddPolygon({c - d - n, c + d - n, c + d + n, c - d + n});
        bar.AddCircle(c - d, thick / 2).AddCircle(c + d, thick / 2);
        // Each bar overlaps its own end circles, and the two bars overlap each other, so
        // shape::Solid is applied to each bar and again to the pair.
        const VectorPath solid = shape::Solid(bar);
        for (const auto& contour : solid.contours())
            out.AddPolygon(contour);
    }
    return shape::Solid(out);
}

// ---- Panel and ribbon ---------------------------------------------------------------------------------

void DrawPanel(Painter& p) {
    VectorPath outer, inner;
    outer.AddRoundedRect(8, 6, 284, 284, 40);
    // The inner panel is set in by 12 units all round, which is the width of the wooden rim. The
    // rim isn't drawn by itself: it is what remains of the outer fill.
    inner.AddRoundedRect(20, 18, 260, 260, 30);
    p.Shadow(outer, {0, 5}, 10, Color(0, 0, 0, 0.4f));
    p.Fill(outer, Vertical(6, Color::Hex(0xC4824A), 290, kPanelRimDark));
    p.Fill(shape::Ring(VectorPath().AddRoundedRect(11, 9, 278, 278, 37),
                       VectorPath().AddRoundedRect(13, 11, 274, 274, 35)),
           Color(1, 1, 1, 0.25f));
    p.Fill(inner, Vertical(18, kPanel, 278, kPanelShade));
    // The inside sits lower than the rim: a soft shadow under the rim's top edge.
    p.Clipped(inner, [&](Painter& q) {
        VectorPath band;
        // The strip ends at y = 18, exactly where the inner panel begins. The clip keeps
        // everything else out, so only the strip's shadow falls into the panel.
        band.AddRect(0, 0, 300, 18);
        q.Shadow(band, {0, 2}, 10, Color(0.35f, 0.18f, 0.05f, 0.35f));
    });
    // Rivets in the corners.
    for (Vec2 c : {Vec2{24.5f, 22.5f}, Vec2{275.5f, 22.5f}, Vec2{24.5f, 273.5f}, Vec2{275.5f, 273.5f}}) {
        VectorPath r;
        // The rivets sit in the corner curve between inner and outer outline, on the wood. They
        // lie within the panel's 70-unit borders, so they stay round when it is stretched.
        r.AddCircle(c, 3.2f);
        p.Fill(r, Vertical(c.y - 3, kGoldLight, c.y + 3, kGoldDark));
    }
}

void DrawRibbon(Painter& p) {
    // 420 x 96: folded tails behind, the band in front.
    const Color band = Color::Hex(0xE0333F), bandDark = Color::Hex(0x9C1624), tail = Color::Hex(0xB81E2C);
    for (int side : {-1, 1}) {
        // x0 is the tail's outer end and x1 the inner one. Taking them from side lets one polygon
        // serve both tails, mirrored about x = 210.
        const float x0 = side < 0 ? 6.0f : 414.0f, x1 = side < 0 ? 70.0f : 350.0f;
        VectorPath t;
        // The last point is the notch: 28% of the way in, at x of about 24 on the left and 396 on
        // the right, and at y = 59, halfway between the tail's edges.
        t.AddPolygon({{x0, 30}, {x1, 30}, {x1, 88}, {x0, 88}, {x0 + (x1 - x0) * 0.28f, 59}});
        const VectorPath solid = shape::Solid(t);
        p.Shadow(solid, {0, 3}, 5, Color(0, 0, 0, 0.3f));
        p.Fill(solid, Vertical(30, tail, 88, Darker(tail, 0.3f)));
        // The fold where the tail tucks behind the band.
        VectorPath fold;
        const float fx = side < 0 ? 56.0f : 364.0f;
        // The triangle hangs from the band's lower edge at y = 74 down to the tail's at y = 88,
        // filling the corner where cloth would turn back.
        fold.AddPolygon({{fx, 74}, {side < 0 ? 70.0f : 350.0f, 74}, {side < 0 ? 70.0f : 350.0f, 88}});
        p.Fill(shape::Solid(fold), Color::Hex(0x5E0A14));
    }
    VectorPath front;
    // Straight, so that the stretched middle of the nine-slice stays straight too.
    front.AddRoundedRect(40, 10, 340, 64, 4);
    const VectorPath f = shape::Solid(front);
    p.Shadow(f, {0, 4}, 6, Color(0, 0, 0, 0.35f));
    p.Fill(f, Vertical(6, Lighter(band, 0.15f), 74, bandDark));
    VectorPath shine;
    shine.AddRoundedRect(46, 14, 328, 14, 7);
    p.Fill(shape::Solid(shine), Color(1, 1, 1, 0.22f));
    // Stitching along both edges.
    for (float y : {17.0f, 66.0f}) {
        // The dashes start at x = 50 and the last one begins at 362, so they stop short of the
        // band's end at 380. Those in the middle slice stretch with the ribbon.
        for (float x = 50; x < 372; x += 12) {
            VectorPath dash;
            dash.AddRoundedRect(x, y - 0.8f, 6, 1.6f, 0.8f);
            p.Fill(dash, Color(1, 0.85f, 0.7f, 0.5f));
        }
    }
}

// ---- Stars and bars -----------------------------------------------------------------------------------

void DrawStar(Painter& p, bool filled) {
    // Both states use the same two star outlines, so an empty star can be replaced by a filled one
    // without a jump.
    const Vec2 c{48, 50};
    const VectorPath star = shape::RoundStar(c, 43, 0.5f, 0.16f);
    const VectorPath inner = shape::RoundStar({c.x, c.y + 1}, 34, 0.5f, 0.16f);
    if (filled) {
        p.Shadow(star, {0, 3}, 5, Color(0.3f, 0.15f, 0, 0.4f));
        p.Fill(star, Vertical(c.y - 43, Color::Hex(0xE6A21A), c.y + 43, Color::Hex(0xA8620C)));
        p.Fill(inner, Vertical(c.y - 34, Color::Hex(0xFFF08A), c.y + 30, Color::Hex(0xF8B824)));
        // The shine's ellipse reaches past the star's edge, and the clip trims it to the inner
        // star.
        p.Clipped(inner, [&](Painter& q) {
            VectorPath shine;
            shine.AddEllipse({c.x - 6, c.y - 16}, 22, 13);
            q.Fill(shine, Color(1, 1, 1, 0.45f));
        });
        p.Fill(shape::Sparkle({c.x + 16, c.y - 14}, 12), Color::White());
    } else {
        // An empty slot: a sunken star with a light lower edge.
        p.Fill(star.Transformed({1, 1}, {0, 2}), Color(1, 1, 1, 0.3f));
        p.Fill(star, Vertical(c.y - 43, Color::Hex(0x6A4A32), c.y + 43, Color::Hex(0x8A6A4A)));
        p.Fill(inner, Vertical(c.y - 34, Color::Hex(0x2E1E12), c.y + 34, Color::Hex(0x5A4030)));
        p.Clipped(inner, [&](Painter& q) {
            // This makes an inner shadow: the caster is a large rectangle with the star cut out of
            // it. Its shadow, moved down by 3, spills into the hole, and the clip keeps just that
            // part.
            q.Shadow(shape::Ring(VectorPath().AddRect(-50, -50, 200, 200), inner), {0, 3}, 6,
                     Color(0, 0, 0, 0.6f));
        });
    }
}

void DrawBarFrame(Painter& p) {
    VectorPath outer, inner;
    outer.AddRoundedRect(1, 1, 238, 38, 19);
    // Inset by 3.5 units with the radius reduced by the same amount, from 19 to 15.5, so the rim
    // has an even width around the round ends.
    inner.AddRoundedRect(4.5f, 4.5f, 231, 31, 15.5f);
    p.Fill(outer, Vertical(1, Color::Hex(0xB87A44), 39, kPanelRimDark));
    p.Fill(inner, Vertical(4.5f, Color::Hex(0x3A2412), 35.5f, Color::Hex(0x5C3A1E)));
    p.Clipped(inner, [&](Painter& q) {
        VectorPath band;
        // The strip ends at y = 4, just above the inner bar's top at 4.5. It stays outside the
        // clip, and only its shadow darkens the trough.
        band.AddRect(0, -10, 240, 14);
        q.Shadow(band, {0, 1}, 5, Color(0, 0, 0, 0.5f));
    });
}

void DrawBarFill(Painter& p) {
    VectorPath bar, shine;
    // The fill is drawn on the same 240 x 40 canvas as the frame and leaves half a unit to the
    // trough on each side. Laid over the frame at the same size, it fits without further offsets.
    bar.AddRoundedRect(5, 5, 230, 30, 15);
    shine.AddRoundedRect(12, 8, 216, 9, 4.5f);
    p.Fill(bar, Vertical(5, Color::Hex(0xA8F060), 35, Color::Hex(0x3A9E26)));
    p.Stroke(bar, 1.2f, Color::Hex(0x2A7A1C, 0.7f));
    p.Fill(shine, Color(1, 1, 1, 0.45f));
}

// ---- Icons --------------------------------------------------------------------------------------------

void DrawCoin(Painter& p, Vec2 c, float r) {
    // Measurements are multiples of r, so the coin scales as a whole. The edge is the same circle
    // 0.08 r lower, and the crescent left below the face gives the coin its thickness.
    VectorPath edge, face, ring;
    edge.AddCircle({c.x, c.y + r * 0.08f}, r);
    face.AddCircle(c, r);
    p.Shadow(edge, {0, r * 0.06f}, r * 0.12f, Color(0.3f, 0.15f, 0, 0.45f));
    p.Fill(edge, kGoldDeep);
    p.Fill(face, Vertical(c.y - r, Color::Hex(0xFFE27A), c.y + r, Color::Hex(0xE09A1C)));
    ring = shape::Ring(VectorPath().AddCircle(c, r * 0.8f), VectorPath().AddCircle(c, r * 0.7f));
    p.Fill(ring, Color::Hex(0xC07A10, 0.7f));
    const VectorPath star = shape::RoundStar({c.x, c.y + r * 0.03f}, r * 0.5f, 0.5f, 0.16f);
    // A dark copy of the star 0.05 r lower, 2 units at r = 40, makes the star look raised. It has
    // to be painted before the bright one.
    p.Fill(star.Transformed({1, 1}, {0, r * 0.05f}), Color::Hex(0xB06A0C, 0.8f));
    p.Fill(star, Vertical(c.y - r * 0.5f, Color::Hex(0xFFF4B0), c.y + r * 0.5f, Color::Hex(0xF4B52A)));
    p.Clipped(face, [&](Painter& q) {
        VectorPath shine;
        shine.AddEllipse({c.x - r * 0.35f, c.y - r * 0.45f}, r * 0.55f, r * 0.3f);
        q.Fill(shine, Color(1, 1, 1, 0.35f));
    });
}

// The dark heart shows as a rim around one drawn at 90%. At size 80 the inner heart is 72 and sits
// 0.8 units higher, so the rim is a little heavier at the bottom.
void DrawHeart(Painter& p, Vec2 c, float size) {
    const VectorPath heart = shape::Heart(c, size);
    p.Shadow(heart, {0, size * 0.04f}, size * 0.08f, Color(0.3f, 0, 0, 0.45f));
    p.Fill(heart, Color::Hex(0x8E0E1E));
    const VectorPath inner = shape::Heart({c.x, c.y - size * 0.01f}, size * 0.9f);
    p.Fill(inner, Vertical(c.y - size / 2, Color::Hex(0xFF6A78), c.y + size / 2, Color::Hex(0xD01E34)));
    p.Clipped(inner, [&](Painter& q) {
        VectorPath shine;
        shine.AddEllipse({c.x - size * 0.22f, c.y - size * 0.22f}, size * 0.2f, size * 0.13f);
        q.Fill(shine, Color(1, 1, 1, 0.6f));
    });
}

// The shared card of the tool icons: edge colour, then paper 1.5 units smaller on each side, then
// the caller's face.
void DrawMiniCard(Painter& p, Vec2 c, float w, float h, float angle,
                  const std::function<void(Painter&, Vec2)>& face, Color paper = kCream,
                  Color edge = kCardEdge) {
    p.Save();
    p.Rotate(angle, c);
    VectorPath card;
    card.AddRoundedRect(c.x - w / 2, c.y - h / 2, w, h, w * 0.12f);
    p.Shadow(card, {0, 2}, 4, Color(0, 0, 0, 0.35f));
    p.Fill(card, edge);
    VectorPath paperPath;
    paperPath.AddRoundedRect(c.x - w / 2 + 1.5f, c.y - h / 2 + 1.5f, w - 3, h - 3, w * 0.1f);
    p.Fill(paperPath, Vertical(c.y - h / 2, Lighter(paper, 0.3f), c.y + h / 2, paper));
    // An empty face leaves the card blank. The face is painted before Restore, so it works in
    // upright coordinates around c and is turned along with the card.
    if (face) face(p, c);
    p.Restore();
}

void DrawGoldCard(Painter& p) {
    DrawMiniCard(
        p, {48, 50}, 56, 76, -10,
        [](Painter& q, Vec2 c) {
            q.Fill(shape::RoundStar(c, 18),
                   Vertical(c.y - 18, Color::White(), c.y + 18, Color::Hex(0xFFE9A0)));
            q.Stroke(shape::RoundStar(c, 18), 1.2f, kGoldDark);
        },
        kGold, kGoldDeep);
    // The sparkles come after the card has restored its rotation, so they stand upright and are
    // placed in canvas units.
    p.Fill(shape::Sparkle({76, 18}, 18), Color::White());
    p.Fill(shape::Sparkle({18, 80}, 12), kGoldLight);
}

// s scales offsets and stroke alike. At s = 1.15 the stone is 36 x 2 x 1.15, or about 83 units
// wide.
void DrawGem(Painter& p, Vec2 c, float s) {
    // A brilliant seen from the side: a table, the crown facets and the pavilion to a point.
    const Vec2 tl{c.x - 22 * s, c.y - 20 * s}, tr{c.x + 22 * s, c.y - 20 * s};
    const Vec2 ml{c.x - 36 * s, c.y - 4 * s}, mr{c.x + 36 * s, c.y - 4 * s}, bottom{c.x, c.y + 34 * s};
    // The points must follow the outline around: both table corners, the right girdle, the tip,
    // the left girdle. Another order would make the polygon cross itself.
    const VectorPath whole = shape::Solid(VectorPath().AddPolygon({tl, tr, mr, bottom, ml}));
    p.Shadow(whole, {0, 3 * s}, 5 * s, Color(0, 0, 0.2f, 0.45f));
    const Color light = Color::Hex(0x9FF0FF), mid = Color::Hex(0x32B4F0), dark = Color::Hex(0x1458B8),
                deep = Color::Hex(0x0C3A86);
    auto facet = [&](std::vector<Vec2> pts, Color col) {
        p.Fill(shape::Solid(VectorPath().AddPolygon(pts)), col);
    };
    const Vec2 t1{c.x - 8 * s, c.y - 20 * s}, t2{c.x + 8 * s, c.y - 20 * s};
    const Vec2 m1{c.x - 14 * s, c.y - 4 * s}, m2{c.x + 14 * s, c.y - 4 * s};
    // The six facets share their corner points t1, t2, m1, m2 and the tip, so together they cover
    // the outline without gaps. They get darker towards the lower right, as if lit from the upper
    // left. The stroke afterwards evens out the outer edge.
    facet({tl, t1, m1, ml}, mid);
    facet({t1, t2, m2, m1}, light);
    facet({t2, tr, mr, m2}, mid);
    facet({ml, m1, bottom}, dark);
    facet({m1, m2, bottom}, mid);
    facet({m2, mr, bottom}, deep);
    p.Stroke(whole, 1.6f * s, Color::Hex(0x0A2E6E));
    p.Fill(shape::Sparkle({c.x - 12 * s, c.y - 12 * s}, 12 * s), Color::White());
}

void DrawJesterCard(Painter& p) {
    DrawMiniCard(p, {60, 62}, 70, 96, -8, [](Painter& q, Vec2 c) {
        // Hat of three points.
        const Color cols[] = {Color::Hex(0x8E44D8), Color::Hex(0xE8384A), Color::Hex(0x2FB36A)};
        const Vec2 tips[] = {{c.x - 24, c.y - 16}, {c.x, c.y - 32}, {c.x + 24, c.y - 16}};
        // The middle point is drawn last, out of index order, so it lies in front of the two side
        // ones.
        for (int i : {0, 2, 1}) {
            VectorPath cone;
            // The shift spreads the side points' feet: they run from -16 to 6 and from -6 to 16
            // around c.x, the middle one from -11 to 11.
            const float shift = (i == 0) ? -5.0f : (i == 2 ? 5.0f : 0.0f);
            cone.MoveTo({c.x + shift - 11, c.y + 6})
                .QuadTo({(c.x + tips[i].x) / 2 - 4, c.y - 6}, tips[i])
                .QuadTo({(c.x + tips[i].x) / 2 + 4, c.y - 2}, {c.x + shift + 11, c.y + 6});
            cone.Close();
            const VectorPath solid = shape::Solid(cone);
            q.Fill(solid, cols[i]);
            q.Stroke(solid, 1.2f, Darker(cols[i], 0.4f));
            VectorPath bell;
            bell.AddCircle(tips[i], 4.5f);
            q.Fill(bell, Vertical(tips[i].y - 4, kGoldLight, tips[i].y + 4, kGoldDark));
        }
        // The gold band spans -17 to 17 and starts 2 units above the cones' feet, so it hides
        // their lower ends. It must therefore follow the loop.
        VectorPath band;
        band.AddRoundedRect(c.x - 17, c.y + 4, 34, 9, 4);
        q.Fill(band, Vertical(c.y + 4, kGoldLight, c.y + 13, kGoldDark));
        q.Fill(shape::RoundStar({c.x, c.y + 28}, 10),
               Vertical(c.y + 18, Color::Hex(0xB266F0), c.y + 38, Color::Hex(0x6A22B8)));
    });
}

void DrawWand(Painter& p) {
    p.Save();
    // The wand is built upright and then turned about (60, 66), which brings its white tip to the
    // upper left, under the star. The three gradients are given across the upright rod, x = 55 to
    // 65, and turn with it.
    p.Rotate(-45, {60, 66});
    VectorPath rod, tip, grip;
    rod.AddRoundedRect(55, 36, 10, 78, 5);
    tip.AddRoundedRect(55, 36, 10, 14, 5);
    grip.AddRoundedRect(55, 96, 10, 18, 5);
    p.Shadow(rod, {2, 3}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(rod, Paint::Linear({55, 0}, Color::Hex(0x4A4E60), {65, 0}, Color::Hex(0x14161E)));
    p.Fill(tip, Paint::Linear({55, 0}, Color::White(), {65, 0}, Color::Hex(0xC8CCD8)));
    p.Fill(grip, Paint::Linear({55, 0}, kGoldLight, {65, 0}, kGoldDark));
    p.Restore();
    const Vec2 star{38, 38};
    VectorPath glow;
    // The circle's radius equals the gradient's, and the gradient ends at alpha 0, so the glow has
    // no visible edge. Change both together.
    glow.AddCircle(star, 30);
    p.Fill(glow, Paint::Radial(star, 30, Color(1, 0.95f, 0.6f, 0.8f), Color(1, 0.9f, 0.4f, 0)));
    const VectorPath s = shape::RoundStar(star, 22, 0.48f);
    p.Fill(s, Vertical(star.y - 22, Color::Hex(0xFFF6B0), star.y + 22, Color::Hex(0xF4B52A)));
    p.Stroke(s, 1.5f, kGoldDark);
    p.Fill(shape::Sparkle({82, 22}, 18), Color::White());
    p.Fill(shape::Sparkle({16, 78}, 14), kGoldLight);
    p.Fill(shape::Sparkle({74, 52}, 10), Color::Hex(0xFFF6B0));
}

void DrawAddFive(Painter& p) {
    // One painter for the card back, handed to DrawMiniCard three times. It is positioned from c
    // alone, so it fits each card in the fan.
    auto back = [](Painter& q, Vec2 c) {
        VectorPath inner;
        inner.AddRoundedRect(c.x - 21, c.y - 30, 42, 60, 4);
        q.Fill(inner, Vertical(c.y - 30, Color::Hex(0xD8343F), c.y + 30, kBackRedDark));
        q.Stroke(inner, 1.4f, kGold);
        q.Fill(shape::Clover(c, 22), kGold);
    };
    DrawMiniCard(p, {46, 60}, 50, 70, -14, back);
    DrawMiniCard(p, {58, 56}, 50, 70, -2, back);
    DrawMiniCard(p, {70, 54}, 50, 70, 10, back);
    // The badge follows the cards because it overlaps their lower right part. Its radius is half
    // its height, which makes it a pill.
    VectorPath badge;
    badge.AddRoundedRect(54, 78, 58, 36, 18);
    p.Shadow(badge, {0, 2}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(badge, Vertical(78, kGreenTop, 114, kGreenBottom));
    p.Stroke(badge, 2, kGreenRim);
    TextStyle st;
    st.outline = 2;
    st.outlineColor = kGreenRim;
    p.Text("+5", {83, 96}, 28, Paint::Solid(Color::White()), st);
}

void DrawEye(Painter& p) {
    // Three cards fanned face up behind an open eye.
    auto face = [](Suit suit, const char* rank) {
        // Returns a painter that runs after this call has ended, so suit and rank are captured by
        // value. rank is a bare pointer, and the string literals passed below stay valid for the
        // whole run.
        return [suit, rank](Painter& q, Vec2 c) {
            q.Text(rank, {c.x - 9, c.y - 18}, 16, SuitPaint(suit, c.y - 26, c.y - 10));
            DrawSuit(q, suit, {c.x + 3, c.y + 8}, 22, false);
        };
    };
    DrawMiniCard(p, {40, 52}, 44, 62, -18, face(Suit::Spades, "A"));
    DrawMiniCard(p, {80, 52}, 44, 62, 18, face(Suit::Diamonds, "Q"));
    // The middle card comes after its neighbours and lies over both. The eye painted next covers
    // the lower parts of the fan.
    DrawMiniCard(p, {60, 46}, 44, 62, 0, face(Suit::Hearts, "K"));
    const Vec2 c{60, 90};
    VectorPath eye;
    eye.MoveTo({c.x - 40, c.y})
        .QuadTo({c.x, c.y - 34}, {c.x + 40, c.y})
        .QuadTo({c.x, c.y + 34}, {c.x - 40, c.y})
        .Close();
    const VectorPath e = shape::Solid(eye);
    p.Shadow(e, {0, 2}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(e, Color::Hex(0x1E3A6A));
    const VectorPath white = shape::Solid(VectorPath()
                                              .MoveTo({c.x - 35, c.y})
                                              .QuadTo({c.x, c.y - 28}, {c.x + 35, c.y})
                                              .QuadTo({c.x, c.y + 28}, {c.x - 35, c.y})
                                              .Close());
    p.Fill(white, Vertical(c.y - 14, Color::White(), c.y + 14, Color::Hex(0xDCE6F2)));
    p.Clipped(white, [&](Painter& q) {
        VectorPath iris, pupil, shine;
        iris.AddCircle(c, 13);
        pupil.AddCircle(c, 6.5f);
        shine.AddCircle({c.x - 4, c.y - 4}, 3);
        q.Fill(iris, Paint::Radial({c.x, c.y - 3}, 14, Color::Hex(0x6EC8FF), Color::Hex(0x1F6FC8)));
        q.Fill(pupil, Color::Hex(0x0C1A30));
        q.Fill(shine, Color::White());
    });
}

// Stand first, ball after: the ball's bottom is at y = 92 while the stand's top curve rises to y =
// 86, so the ball appears to sit in it.
void DrawCrystalBall(Painter& p) {
    const Vec2 c{60, 52};
    VectorPath base, foot;
    base.MoveTo({34, 92}).QuadTo({60, 80}, {86, 92}).LineTo({94, 110}).QuadTo({60, 116}, {26, 110}).Close();
    foot.AddRoundedRect(22, 106, 76, 10, 5);
    const VectorPath b = shape::Solid(base);
    p.Shadow(b, {0, 3}, 5, Color(0, 0, 0, 0.4f));
    p.Fill(b, Vertical(82, kGoldLight, 112, kGoldDark));
    p.Fill(foot, Vertical(106, kGoldDark, 116, kGoldDeep));
    VectorPath ball, halo;
    ball.AddCircle(c, 40);
    halo.AddCircle(c, 52);
    // The halo fades to alpha 0 exactly at its own radius of 52, so it ends without an edge. It
    // lies behind the ball and over the stand.
    p.Fill(halo, Paint::Radial(c, 52, Color(0.75f, 0.55f, 1, 0.5f), Color(0.75f, 0.55f, 1, 0)));
    p.Fill(ball, Paint::Radial({c.x - 10, c.y - 12}, 50, Color::Hex(0xE8D4FF), Color::Hex(0x4A1C9C)));
    p.Clipped(ball, [&](Painter& q) {
        // A card glimpsed inside.
        q.Save();
        q.Rotate(8, c);
        VectorPath card;
        card.AddRoundedRect(c.x - 13, c.y - 17, 26, 36, 4);
        q.Fill(card, Color(1, 1, 1, 0.55f));
        q.Restore();
        // The question mark is drawn after Restore, so it stands upright while the card behind it
        // is tilted by 8 degrees.
        q.Text("?", {c.x + 1, c.y + 1}, 26, Paint::Solid(Color::Hex(0x6A2ACF, 0.85f)));
        VectorPath shine;
        shine.AddEllipse({c.x - 14, c.y - 20}, 14, 9);
        q.Fill(shine, Color(1, 1, 1, 0.55f));
    });
    p.Stroke(ball, 1.5f, Color::Hex(0x3A1480, 0.7f));
    p.Fill(shape::Sparkle({92, 20}, 16), Color::White());
    p.Fill(shape::Sparkle({24, 30}, 10), Color::Hex(0xF0E0FF));
}

void DrawScissors(Painter& p) {
    const Vec2 pivot{60, 54};
    // Each pass draws half of the scissors, blade and handle together, with x offsets multiplied
    // by side. The pass for 1 is painted second and lies on top at the crossing.
    for (int side : {-1, 1}) {
        p.Save();
        p.Rotate(static_cast<float>(side) * 16, pivot);
        // A blade up from the pivot and a ring handle below it.
        VectorPath blade;
        blade.MoveTo({pivot.x - 5.0f * side, pivot.y + 6})
            .LineTo({pivot.x + 5.0f * side, pivot.y + 6})
            .QuadTo({pivot.x + 7.0f * side, pivot.y - 30}, {pivot.x + 1.0f * side, pivot.y - 48})
            .QuadTo({pivot.x - 6.0f * side, pivot.y - 26}, {pivot.x - 5.0f * side, pivot.y + 6})
            .Close();
        const VectorPath b = shape::Solid(blade);
        p.Shadow(b, {1, 2}, 3, Color(0, 0, 0, 0.35f));
        p.Fill(b, Paint::Linear({pivot.x - 6, 0}, Color::White(), {pivot.x + 6, 0}, Color::Hex(0x9AA2B2)));
        p.Stroke(b, 1.1f, Color::Hex(0x4A5060));
        // The handle lies on the other side of the pivot from its blade: for side = 1 the blade
        // leans right and the ring is centred 12 units to the left. That is what makes the halves
        // cross.
        const Vec2 hc{pivot.x - 12.0f * side, pivot.y + 34};
        const VectorPath ring =
            shape::Ring(VectorPath().AddEllipse(hc, 15, 18), VectorPath().AddEllipse(hc, 8.5f, 11.5f));
        VectorPath neck;
        // The neck ends 14 units above the ring's centre. The ring's band there runs from 18 to
        // 11.5 above it, so the neck stops inside the band and doesn't show in the finger hole.
        neck.AddPolygon({{pivot.x - 5, pivot.y + 2},
                         {pivot.x + 5, pivot.y + 2},
                         {hc.x + 6, hc.y - 14},
                         {hc.x - 6, hc.y - 14}});
        const VectorPath n = shape::Solid(neck);
        p.Shadow(ring, {1, 2}, 3, Color(0, 0, 0, 0.35f));
        p.Fill(n, Vertical(pivot.y, kRedTop, hc.y, kRedBottom));
        p.Fill(ring, Vertical(hc.y - 18, kRedTop, hc.y + 18, kRedBottom));
        p.Stroke(ring, 1.1f, kRedRim);
        p.Restore();
    }
    // The screw is painted after both halves, outside their rotations, and covers the place where
    // they cross.
    VectorPath screw;
    screw.AddCircle(pivot, 5);
    p.Fill(screw, Vertical(pivot.y - 5, kGoldLight, pivot.y + 5, kGoldDark));
    p.Stroke(screw, 1, kGoldDeep);
}

void DrawFireworks(Painter& p) {
    // A burst behind a rocket flying up to the right.
    const Vec2 burst{78, 38};
    const Color cols[] = {Color::Hex(0xFFD84A), Color::Hex(0xFF5A6E), Color::Hex(0x6ED8FF),
                          Color::Hex(0x9CF07A)};
    for (int i = 0; i < 12; ++i) {
        // Twelve rays at steps of 30 degrees. The four colours repeat three times around, and each
        // dot takes the colour after its own ray's, so the two never match.
        const float a = static_cast<float>(i) * 30 * kDeg2Rad;
        const Vec2 d{std::cos(a), std::sin(a)};
        p.Stroke(shape::Line({burst + d * 12, burst + d * 30}), 3.2f, cols[i % 4]);
        VectorPath dot;
        dot.AddCircle(burst + d * 35, 2.6f);
        p.Fill(dot, cols[(i + 1) % 4]);
    }
    p.Fill(shape::Sparkle(burst, 18), Color::White());
    p.Save();
    // The rocket is built pointing up and turned by 45 degrees about its centre, which aims it at
    // the burst. Its shapes and gradients below are given in upright coordinates.
    p.Rotate(45, {46, 76});
    const Vec2 c{46, 76};
    VectorPath body, nose, finL, finR, flame, window;
    body.AddRoundedRect(c.x - 10, c.y - 22, 20, 42, 8);
    nose.MoveTo({c.x - 10, c.y - 18})
        .QuadTo({c.x - 8, c.y - 34}, {c.x, c.y - 42})
        .QuadTo({c.x + 8, c.y - 34}, {c.x + 10, c.y - 18})
        .Close();
    finL.AddPolygon({{c.x - 10, c.y + 4}, {c.x - 20, c.y + 22}, {c.x - 10, c.y + 18}});
    finR.AddPolygon({{c.x + 10, c.y + 4}, {c.x + 10, c.y + 18}, {c.x + 20, c.y + 22}});
    flame.MoveTo({c.x - 7, c.y + 20})
        .QuadTo({c.x - 6, c.y + 34}, {c.x, c.y + 44})
        .QuadTo({c.x + 6, c.y + 34}, {c.x + 7, c.y + 20})
        .Close();
    window.AddCircle({c.x, c.y - 6}, 5);
    // Paint order hides the joints: the flame and fins go before the body, the nose after it to
    // cover the body's rounded top. The flame fades to 20% at its tip.
    p.Fill(shape::Solid(flame),
           Vertical(c.y + 20, Color::Hex(0xFFF2A0), c.y + 44, Color::Hex(0xFF6A1E, 0.2f)));
    p.Shadow(body, {2, 2}, 4, Color(0, 0, 0, 0.35f));
    p.Fill(shape::Solid(finL), kBlueBottom);
    p.Fill(shape::Solid(finR), kBlueBottom);
    p.Fill(body, Paint::Linear({c.x - 10, 0}, Color::White(), {c.x + 10, 0}, Color::Hex(0xC8D0DC)));
    p.Fill(shape::Solid(nose), Paint::Linear({c.x - 10, 0}, kRedTop, {c.x + 10, 0}, kRedBottom));
    p.Fill(window, Color::Hex(0x1F6FC8));
    VectorPath wshine;
    wshine.AddCircle({c.x - 1.5f, c.y - 7.5f}, 1.8f);
    p.Fill(wshine, Color::White());
    p.Restore();
}

void DrawUndo(Painter& p) {
    const Vec2 c{60, 62};
    const VectorPath arrow = shape::ArcArrow(c, 32, 14, 60, -200, 2.3f);
    p.Shadow(arrow, {0, 3}, 4, Color(0, 0, 0, 0.4f));
    // Stroke before fill, as in WhiteIcon: the fill hides the inner half, and 2.5 units of blue
    // remain outside.
    p.Stroke(arrow, 5, Color::Hex(0x1A4C94));
    p.Fill(arrow, Vertical(20, Color::White(), 100, Color::Hex(0xD6E6F8)));
}

// ---- Backdrops ----------------------------------------------------------------------------------------

float Noise(int x, int y) {
    // The arithmetic is unsigned, so overflow wraps in a defined way. The result depends on x and
    // y alone and lies from 0 to 1 with both ends possible, so a picture gets the same grain each
    // time it is drawn.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Scales every pixel's colour by 1 + amount * (noise - 0.5): a fine grain.
void Grain(Pixmap& image, float amount) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            auto& px = image.at(x, y);
            // Two layers of noise: one value per pixel, and a coarser one at half strength that
            // stays constant over blocks of 3 x 3. With amount = 0.08 the factor k stays between
            // 0.94 and 1.06.
            const float k =
                1 + amount * (Noise(x, y) - 0.5f) + amount * 0.5f * (Noise(x / 3, y / 3 + 7919) - 0.5f);
            auto ch = [&](std::uint8_t v) {
                // The ceiling is the pixel's own alpha, the bound that colours premultiplied by
                // alpha have to keep. Without the clamp a bright channel could pass 255 and wrap:
                // 250 x 1.06 is 265. The cast rounds down.
                return static_cast<std::uint8_t>(std::clamp(v * k, 0.0f, static_cast<float>(px.a)));
            };
            px.r = ch(px.r);
            px.g = ch(px.g);
            px.b = ch(px.b);
        }
}

void DrawTable(Painter& p) {
    // The felt is placed by fractions of the canvas, so it follows the painter's size. The weave's
    // pitch of 40 units is fixed.
    const float w = p.width(), h = p.height();
    VectorPath all;
    all.AddRect(0, 0, w, h);
    p.Fill(all, Paint::Radial({w / 2, h * 0.42f}, h * 0.7f, kFeltLight, kFeltDark));
    // A faint woven diamond pattern.
    VectorPath weave;
    // Both loops run one step past the far edges, so diamonds cut by the border are drawn too.
    // With a reach of 16 and a pitch of 40, neighbours stay 8 units apart.
    for (float y = 0; y < h + 40; y += 40)
        for (float x = 0; x < w + 40; x += 40)
            weave.AddPolygon({{x, y - 16}, {x + 16, y}, {x, y + 16}, {x - 16, y}});
    p.Fill(weave, Color(1, 1, 1, 0.025f));
    // Grain rewrites pixels already in the target, so it has to follow the felt and weave. The
    // vignette comes later and stays smooth.
    Grain(p.target(), 0.08f);
    // Vignette.
    p.Fill(all, Paint::Radial({w / 2, h * 0.45f}, h * 0.75f, Color(0, 0, 0, 0), Color(0, 0.02f, 0, 0.55f)));
}

void DrawSky(Painter& p) {
    const float w = p.width(), h = p.height();
    VectorPath all;
    all.AddRect(0, 0, w, h);
    p.Fill(all, Vertical(0, Color::Hex(0x4FA8E8), h * 0.62f, Color::Hex(0xCDEEFF)));
    VectorPath low;
    low.AddRect(0, h * 0.55f, w, h * 0.45f);
    // The warm haze starts at alpha 0 in the blue gradient's own lower colour, so no seam shows
    // where this rectangle begins, and it reaches full strength at 70% of the height.
    p.Fill(low, Vertical(h * 0.55f, Color::Hex(0xCDEEFF, 0), h * 0.7f, Color::Hex(0xFFF1CC)));
    VectorPath sun;
    sun.AddCircle({w * 0.8f, h * 0.12f}, 170);
    p.Fill(sun,
           Paint::Radial({w * 0.8f, h * 0.12f}, 170, Color(1, 0.97f, 0.8f, 0.9f), Color(1, 0.95f, 0.7f, 0)));
    VectorPath disc;
    disc.AddCircle({w * 0.8f, h * 0.12f}, 44);
    p.Fill(disc, Color::Hex(0xFFF6D0));
    // c is the centre of the flat base and s scales the puffs around it. The bluish copy 6 x s
    // lower goes first and shows beneath the white as a shaded underside.
    auto cloud = [&](Vec2 c, float s) {
        VectorPath cl;
        cl.AddEllipse({c.x, c.y}, 60 * s, 26 * s);
        cl.AddCircle({c.x - 30 * s, c.y - 14 * s}, 28 * s);
        cl.AddCircle({c.x + 10 * s, c.y - 26 * s}, 36 * s);
        cl.AddCircle({c.x + 44 * s, c.y - 8 * s}, 24 * s);
        const VectorPath solid = shape::Solid(cl);
        p.Fill(solid.Transformed({1, 1}, {0, 6 * s}), Color(0.6f, 0.75f, 0.9f, 0.35f));
        p.Fill(solid, Vertical(c.y - 60 * s, Color::White(), c.y + 26 * s, Color::Hex(0xE6F2FC)));
    };
    // The clouds' places are plain units chosen for a 720-wide canvas; unlike the sun, they don't
    // follow w and h.
    cloud({140, 220}, 1.3f);
    cloud({520, 420}, 1.0f);
    cloud({90, 560}, 0.8f);
    cloud({600, 130}, 0.7f);
}

// Samples a wavy line at 73 points and closes it down to bottom. waves counts the slow sine's
// cycles across the width, phase slides the pattern.
VectorPath HillLine(float w, float baseY, float amp, float waves, float phase, float bottom) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 72; ++i) {
        const float x = w * static_cast<float>(i) / 72;
        const float t = x / w * waves * 2 * kPi + phase;
        // The weights 0.6 and 0.4 add up to 1, so the line never leaves baseY by more than amp.
        // For the far hills that is 793.6 plus or minus 40 on a height of 1280.
        pts.push_back({x, baseY - amp * (0.6f * std::sin(t) + 0.4f * std::sin(2.3f * t + 1.3f))});
    }
    pts.push_back({w, bottom});
    pts.push_back({0, bottom});
    return shape::Solid(VectorPath().AddPolygon(pts));
}

void DrawHills(Painter& p) {
    const float w = p.width(), h = p.height();
    const VectorPath far = HillLine(w, h * 0.62f, 40, 1.3f, 0.4f, h);
    p.Fill(far, Vertical(h * 0.55f, Color::Hex(0x9ED88A), h * 0.8f, Color::Hex(0x6FB85A)));
    const VectorPath near = HillLine(w, h * 0.7f, 46, 0.9f, 2.2f, h);
    // The shadow goes upwards, onto the far hills already painted, and separates the two ridges.
    p.Shadow(near, {0, -4}, 12, Color(0.1f, 0.3f, 0.05f, 0.3f));
    p.Fill(near, Vertical(h * 0.62f, Color::Hex(0x7CCB55), h * 0.9f, Color::Hex(0x3E9A36)));
    // Round trees on the far hills.
    for (Vec2 t : {Vec2{90, h * 0.6f}, Vec2{130, h * 0.615f}, Vec2{560, h * 0.585f}, Vec2{610, h * 0.6f}}) {
        VectorPath trunk, crown;
        // t is a point near the ground. The trunk reaches 10 units below it, into the hill, and 8
        // above it, where the crown painted next hides its top.
        trunk.AddRect(t.x - 3, t.y - 8, 6, 18);
        crown.AddCircle({t.x, t.y - 18}, 18);
        p.Fill(trunk, Color::Hex(0x7A5030));
        p.Fill(crown, Paint::Radial({t.x - 6, t.y - 26}, 26, Color::Hex(0x8ED866), Color::Hex(0x3C8A2E)));
    }
}

// HillLine supplies the field's edge, and the tufts then recompute that edge to stand on it. The
// flowers need no such care, as they start 30 units below top while the edge stays within 14 of
// it.
void DrawGrass(Painter& p) {
    const float w = p.width(), h = p.height();
    const float top = h * 0.78f;
    const VectorPath field = HillLine(w, top, 14, 1.6f, 1.0f, h);
    p.Fill(field, Vertical(top - 14, Color::Hex(0x6CC240), h, Color::Hex(0x2E7A24)));
    // Tufts of blades along the edge and spread below.
    std::uint32_t seed = 12345;
    // A small generator with a fixed seed, so the meadow looks the same each time. The calls below
    // share one sequence: an added, removed or reordered call changes the tufts and flowers after
    // it.
    auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    VectorPath dark, light;
    for (int i = 0; i < 260; ++i) {
        const float x = rnd() * w;
        // This repeats HillLine's formula with the field's own values, amp 14, waves 1.6 and phase
        // 1.0. Change them in the call above and they must change here too, or tufts will float
        // above the edge or sink below it.
        const float edge = top - 14 * (0.6f * std::sin(x / w * 1.6f * 2 * kPi + 1.0f) +
                                       0.4f * std::sin(2.3f * (x / w * 1.6f * 2 * kPi + 1.0f) + 1.3f));
        // The first 120 tufts are kept within the top 8% of the depth below the edge, which makes
        // a dense fringe. The other 140 spread over the whole field.
        const float y = edge + 6 + rnd() * (h - edge) * (i < 120 ? 0.08f : 1.0f);
        const float len = 10 + rnd() * 16, lean = (rnd() - 0.5f) * 10;
        // Another random value sorts the tuft into one of two paths, so 260 tufts cost just two
        // fills.
        VectorPath& into = rnd() < 0.5f ? dark : light;
        into.MoveTo({x - 2.5f, y})
            .QuadTo({x + lean * 0.3f, y - len * 0.6f}, {x + lean, y - len})
            .QuadTo({x + lean * 0.2f + 1, y - len * 0.5f}, {x + 2.5f, y})
            .Close();
    }
    p.Fill(shape::Solid(dark), Color::Hex(0x2E7A24, 0.8f));
    p.Fill(shape::Solid(light), Color::Hex(0x8AD85A, 0.8f));
    // Flowers.
    const Color petals[] = {Color::White(), Color::Hex(0xFFD84A), Color::Hex(0xFF8AA0)};
    for (int i = 0; i < 26; ++i) {
        // Inside braces the two rnd() calls are evaluated left to right, so x takes the first
        // value and y the second. The flowers stay between top + 30 and h - 10.
        const Vec2 c{rnd() * w, top + 30 + rnd() * (h - top - 40)};
        VectorPath fl;
        for (int k = 0; k < 5; ++k) {
            // Five petals sit at steps of 72 degrees, 4.5 units from the centre. With a radius of
            // 3.6 they overlap their neighbours, and the yellow middle covers the rest.
            const float a = static_cast<float>(k) / 5 * 2 * kPi;
            fl.AddCircle({c.x + 4.5f * std::cos(a), c.y + 4.5f * std::sin(a)}, 3.6f);
        }
        p.Fill(shape::Solid(fl), petals[i % 3]);
        VectorPath mid;
        mid.AddCircle(c, 2.6f);
        p.Fill(mid, Color::Hex(0xF0A020));
    }
}

// One texture pixel per unit, so a backdrop is 720 x 1280 pixels. It sets the fields directly
// because the scale differs from both UiRecipe and WorldRecipe.
Recipe Backdrop(std::function<void(Painter&)> draw) {
    Recipe r;
    r.width = 720;
    r.height = 1280;
    r.scale = 1;
    r.pixelsPerUnit = 100;
    r.draw = std::move(draw);
    return r;
}

}  // namespace

// Fills the book by name, replacing an entry that is already there. Nothing is painted yet: the
// lambdas run when a recipe's draw is called, so they capture by value or not at all.
void AddUiRecipes(RecipeBook& book) {
    for (const char* name : {"green", "blue", "orange", "red", "grey", "purple"}) {
        const Family f = ButtonFamily(name);
        // The borders contain the corners, which end 34 units in from the sides. Of the height of
        // 88 they leave 6 units to stretch, with 2 more kept at the bottom than at the top.
        book[std::string("ui/button/") + name] =
            Sliced(UiRecipe(200, 88, [f](Painter& p) { RectButton(p, f); }), 40, 42, 40, 40);
    }
    book["ui/button/close"] = UiRecipe(88, 88, [](Painter& p) {
        RoundButton(p, ButtonFamily("red"),
                    [](Painter& q, Vec2 c) { WhiteIcon(q, Cross(c, 34, 11), kRedRim); });
    });
    book["ui/button/back"] = UiRecipe(88, 88, [](Painter& p) {
        RoundButton(p, ButtonFamily("orange"), [](Painter& q, Vec2 c) {
            VectorPath a;
            // Seven points clockwise from the tip on the left: the upper half of the head, the
            // shaft, then the lower half mirrored about c.y.
            a.AddPolygon({{c.x - 18, c.y},
                          {c.x - 2, c.y - 16},
                          {c.x - 2, c.y - 7},
                          {c.x + 17, c.y - 7},
                          {c.x + 17, c.y + 7},
                          {c.x - 2, c.y + 7},
                          {c.x - 2, c.y + 16}});
            WhiteIcon(q, shape::Solid(a), kOrangeRim);
        });
    });
    book["ui/button/pause"] = UiRecipe(88, 88, [](Painter& p) {
        RoundButton(p, ButtonFamily("blue"), [](Painter& q, Vec2 c) {
            VectorPath bars;
            // The bars span -14 to -4 and 4 to 14, so the pair is centred on c.x with a gap of 8.
            bars.AddRoundedRect(c.x - 14, c.y - 16, 10, 32, 3);
            bars.AddRoundedRect(c.x + 4, c.y - 16, 10, 32, 3);
            WhiteIcon(q, bars, kBlueRim);
        });
    });
    // Borders of 70 hold the outer corner, which ends 8 + 40 = 48 units in. The ribbon's 100 on
    // the next line hold its tails and folds, which end at x = 70.
    book["ui/panel"] = Sliced(UiRecipe(300, 300, DrawPanel), 70, 70, 70, 70);
    book["ui/panel/ribbon"] = Sliced(UiRecipe(420, 96, DrawRibbon), 100, 0, 100, 0);
    book["ui/star/filled"] = UiRecipe(96, 96, [](Painter& p) { DrawStar(p, true); });
    book["ui/star/empty"] = UiRecipe(96, 96, [](Painter& p) { DrawStar(p, false); });
    // Top and bottom borders of 20 use up the whole height of 40, so the bar has no middle to
    // stretch upwards. Frame and fill need the same borders to stay aligned at any width.
    book["ui/progress/frame"] = Sliced(UiRecipe(240, 40, DrawBarFrame), 20, 20, 20, 20);
    book["ui/progress/fill"] = Sliced(UiRecipe(240, 40, DrawBarFill), 20, 20, 20, 20);
    // A plain white square filled to its edges, so stretching it brings up no rim. Scale and
    // pixels per unit are set back to 1 and 100, which makes the texture 4 x 4 pixels.
    Recipe pixel =
        UiRecipe(4, 4, [](Painter& p) { p.Fill(VectorPath().AddRect(0, 0, 4, 4), Color::White()); });
    pixel.scale = 1;
    pixel.pixelsPerUnit = 100;
    book["ui/pixel"] = pixel;

    book["icon/coin"] = UiRecipe(96, 96, [](Painter& p) { DrawCoin(p, {48, 46}, 40); });
    book["icon/heart"] = UiRecipe(96, 96, [](Painter& p) { DrawHeart(p, {48, 48}, 80); });
    book["icon/gold_card"] = UiRecipe(96, 96, DrawGoldCard);
    book["icon/gem"] = UiRecipe(96, 96, [](Painter& p) { DrawGem(p, {48, 46}, 1.15f); });
    book["icon/tool/0"] = UiRecipe(120, 120, DrawJesterCard);
    book["icon/tool/1"] = UiRecipe(120, 120, DrawWand);
    book["icon/tool/2"] = UiRecipe(120, 120, DrawAddFive);
    book["icon/tool/3"] = UiRecipe(120, 120, DrawEye);
    book["icon/tool/4"] = UiRecipe(120, 120, DrawCrystalBall);
    book["icon/tool/5"] = UiRecipe(120, 120, DrawScissors);
    book["icon/tool/6"] = UiRecipe(120, 120, DrawFireworks);
    book["icon/undo"] = UiRecipe(120, 120, DrawUndo);

    book["bg/table"] = Backdrop(DrawTable);
    book["bg/level/sky"] = Backdrop(DrawSky);
    book["bg/level/hills"] = Backdrop(DrawHills);
    book["bg/level/grass"] = Backdrop(DrawGrass);
    // The three layers in one sprite, painted from back to front. Each also has its own entry
    // above; drawn separately they need this same order.
    book["bg/level"] = Backdrop([](Painter& p) {
        DrawSky(p);
        DrawHills(p);
        DrawGrass(p);
    });

    // A checkerboard of 4 x 4 squares, 16 units each, that fills the 64-unit canvas. The pixels
    // per unit keep the default of 100.
    Recipe missing;
    missing.width = missing.height = 64;
    missing.scale = 1;
    missing.draw = [](Painter& p) {
        // The conditional yields one of these two paths itself, not a copy, so the rectangle is
        // added to it. An even x + y goes to light, so the top left square is light.
        VectorPath light, dark;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ((x + y) % 2 == 0 ? light : dark)
                    .AddRect(static_cast<float>(x) * 16, static_cast<float>(y) * 16, 16, 16);
        p.Fill(light, kMissing);
        p.Fill(dark, Color::Hex(0x200020));
    };
    book["missing"] = missing;
}

}  // namespace art
