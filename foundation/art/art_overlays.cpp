// Overlay recipes: blockers and markers laid over a card, each in the card's frame (120 x 168 units).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;
using engine::kDeg2Rad;
using engine::kPi;

// With the 120 x 168 frame this is (60, 84). Bandages and suit chevrons rotate about it, so they
// stay centred at any angle.
constexpr Vec2 kCentre{kCardW / 2, kCardH / 2};
// At the radius of 16 used for markers the badge spans x 83 to 115 and y 6 to 38, which keeps it
// inside the frame without a clip.
constexpr Vec2 kBadge{99, 22};  // the top-right corner badge of markers

// A small linear congruential generator. The same seed gives the same sequence, so moss and vines
// don't change between two paintings; adding, removing or reordering calls changes everything
// drawn after them from the same generator.
struct Rng {
    unsigned state;
    float Next() {
        // Unsigned arithmetic wraps on overflow, and the generator relies on that as its modulus.
        state = state * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat soonest in this kind of generator. The 16
        // bits kept are divided by 65535, so both 0 and 1 can come out.
        return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// A round badge in the card's corner, with a soft shadow and a light rim.
void Badge(Painter& p, Vec2 c, float r, Color top, Color bottom, Color rim) {
    // Painted back to front: the shadow, the whole disc in the rim colour, then a face 1.8 units
    // smaller. What the face leaves uncovered is the rim, so r must be larger than 1.8.
    VectorPath disc;
    disc.AddCircle(c, r);
    p.Shadow(disc, {0, 1.8f}, 3.5f, Color(0, 0, 0, 0.4f));
    p.Fill(disc, rim);
    VectorPath face;
    face.AddCircle(c, r - 1.8f);
    p.Fill(face, Vertical(c.y - r, top, c.y + r, bottom));
    VectorPath shine;
    shine.AddEllipse({c.x, c.y - r * 0.45f}, r * 0.62f, r * 0.36f);
    p.Fill(shine, Color(1, 1, 1, 0.28f));
}

// ---- Bandage ------------------------------------------------------------------------------------------

void Plaster(Painter& p, float angle) {
    // The strip is laid out level and the canvas is turned about the card's centre, so pad, holes
    // and shine turn with it. Restore at the end lets the next plaster start from an unturned
    // canvas.
    p.Save();
    p.Rotate(angle, kCentre);
    // Turned by 34 degrees, a length of 150 still spans about 124 units across, more than the
    // card's 120, so the strip runs off both sides.
    const float len = 150, w = 30;
    VectorPath strip;
    strip.AddRoundedRect(kCentre.x - len / 2, kCentre.y - w / 2, len, w, 10);
    p.Shadow(strip, {1.5f, 3}, 5, Color(0.25f, 0.12f, 0, 0.35f));
    p.Fill(strip, Vertical(kCentre.y - w / 2, Color::Hex(0xF9D8B0), kCentre.y + w / 2, Color::Hex(0xE6B483)));
    p.Stroke(strip, 1.2f, Color::Hex(0xC98E5A));
    VectorPath pad;
    pad.AddRoundedRect(kCentre.x - 22, kCentre.y - 10, 44, 20, 5);
    p.Fill(pad, Vertical(kCentre.y - 10, Color::Hex(0xFFF6EA), kCentre.y + 10, Color::Hex(0xF4DEC4)));
    p.Stroke(pad, 1, Color::Hex(0xE0B88E));
    VectorPath holes;
    // Six columns of three holes. The columns nearest the centre are 40 units away and the pad
    // reaches only 22, so no hole touches it.
    for (float x : {-60.0f, -50.0f, -40.0f, 40.0f, 50.0f, 60.0f})
        for (float y : {-6.0f, 0.0f, 6.0f})
            holes.AddCircle({kCentre.x + x, kCentre.y + y}, 1.3f);
    p.Fill(holes, Color::Hex(0xC98E5A, 0.7f));
    VectorPath shine;
    shine.AddRoundedRect(kCentre.x - len / 2 + 6, kCentre.y - w / 2 + 2.5f, len - 12, 5, 2.5f);
    p.Fill(shine, Color(1, 1, 1, 0.35f));
    p.Restore();
}

// The second plaster covers the first where they cross, so its pad is the one in full view.
void DrawBandage(Painter& p) {
    Plaster(p, 34);
    Plaster(p, -34);
}

// ---- Moss ---------------------------------------------------------------------------------------------

void MossClump(Painter& p, Vec2 c, float r, Color base, Color dark, unsigned seed) {
    // The seed shapes the outline here and also starts the bump generator below, so one number
    // fixes the whole clump.
    const VectorPath body = shape::Blob(c, r, 0.16f, 5, seed);
    p.Shadow(body, {0, 2.5f}, 5, Color(0.1f, 0.05f, 0, 0.35f));
    p.Fill(body, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.4f, Lighter(base, 0.25f), dark));
    Rng rng{seed};
    // Bumps may be centred right at the rim and reach past it; the clip cuts them to the clump's
    // outline.
    p.Clipped(body, [&](Painter& q) {
        VectorPath bumps, dots;
        for (int i = 0; i < 22; ++i) {
            // The square root spreads the bumps evenly over the area; without it they would crowd
            // the middle. A draw of 0.25 gives half the radius, and the circle of half the radius
            // holds a quarter of the area.
            const float a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Next()) * r;
            const float br = rng.Range(r * 0.14f, r * 0.3f);
            const Vec2 bc{c.x + d * std::cos(a), c.y + d * std::sin(a)};
            bumps.AddCircle(bc, br);
            // Each dot sits up and to the left of its bump's centre, on the same side as the light
            // spot of the body's gradient.
            dots.AddCircle({bc.x - br * 0.3f, bc.y - br * 0.35f}, br * 0.35f);
        }
        q.Fill(bumps, Lighter(base, 0.12f).WithAlpha(0.55f));
        q.Fill(dots, Lighter(base, 0.5f).WithAlpha(0.55f));
    });
    // Stroked after the bumps, so they can't paint over the outline.
    p.Stroke(body, 1.0f, Darker(dark, 0.25f).WithAlpha(0.6f));
}

void DrawMoss(Painter& p, Color base, Color dark, unsigned seed) {
    // Clumps along the bottom and the right side, leaving the rank in the top-left corner to read.
    p.Clipped(CardOutline(-1), [&](Painter& q) {
        // The offsets give each clump its own shape. With base seeds 7 and 31 the green clumps use
        // 8 to 12 and the red ones 32 to 36, so no two clumps are alike.
        MossClump(q, {20, 158}, 30, base, dark, seed + 1);
        MossClump(q, {110, 92}, 24, base, dark, seed + 2);
        MossClump(q, {104, 150}, 34, base, dark, seed + 3);
        MossClump(q, {62, 166}, 22, base, dark, seed + 4);
        MossClump(q, {110, 34}, 14, base, dark, seed + 5);
    });
    // Specks.
    Rng rng{seed + 9};
    // No clip is needed here: with the largest radius of 3.5 the specks stay within x 46.5 to
    // 115.5 and y 56.5 to 153.5.
    VectorPath specks;
    for (int i = 0; i < 7; ++i)
        specks.AddCircle({rng.Range(50, 112), rng.Range(60, 150)}, rng.Range(1.8f, 3.5f));
    p.Fill(specks, base);
}

// ---- Vines --------------------------------------------------------------------------------------------

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // Cubic Bezier: the four weights add up to 1, t = 0 gives a and t = 1 gives d, while b and c
    // only pull the curve towards them.
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// Samples the curve into a polyline, strokes that in ever thinner layers to make a rounded stem,
// then walks along the same curve again to hang eight leaves on alternating sides, with a thorn
// under each if asked.
void Vine(Painter& p, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color stem, Color leaf, Color leafDark, bool thorns,
          unsigned seed) {
    std::vector<Vec2> pts;
    // Inclusive, so 41 points make 40 segments and the last point is exactly d.
    for (int i = 0; i <= 40; ++i)
        pts.push_back(Bezier(a, b, c, d, static_cast<float>(i) / 40));
    const VectorPath line = shape::Line(pts);
    // A shadow, the stem and a lighter line along it.
    p.Save();
    // Only the shadow is shifted; the canvas is restored before the stem is stroked, or the stem
    // would no longer meet the leaves, which are placed from the unshifted curve.
    p.Translate({1.5f, 3});
    p.Stroke(line, 8, Color(0.1f, 0.05f, 0, 0.25f));
    p.Restore();
    p.Stroke(line, 7.5f, Darker(stem, 0.3f));
    // 2.5 units narrower than the dark stroke below it, which leaves a dark edge of 1.25 on either
    // side.
    p.Stroke(line, 5, stem);
    std::vector<Vec2> hi;
    for (Vec2 q : pts)
        hi.push_back(q + Vec2{-0.8f, -1.2f});
    p.Stroke(shape::Line(hi), 1.4f, Lighter(stem, 0.35f));
    Rng rng{seed};
    for (int i = 1; i < 9; ++i) {
        // The jitter is at most a fifth of a step, so the leaves keep their order and stay off the
        // ends: the first falls between t = 0.089 and 0.133, the last between 0.867 and 0.911.
        const float t = (static_cast<float>(i) + rng.Range(-0.2f, 0.2f)) / 9;
        const Vec2 at = Bezier(a, b, c, d, t);
        // The direction comes from a second point slightly further along. The cap at 1 has no
        // effect with the present range of t and matters only if leaves are placed nearer the end.
        const Vec2 ahead = Bezier(a, b, c, d, std::min(1.0f, t + 0.02f));
        Vec2 dir = ahead - at;
        // Keeps the division below from dividing by zero should the two points coincide.
        const float len = std::max(1e-3f, dir.Length());
        dir = dir / len;
        const float side = (i % 2 == 0) ? 1.0f : -1.0f;
        // The direction turned by a quarter, still of length 1; the sign of side puts even leaves
        // on one side of the stem and odd ones on the other.
        const Vec2 normal{-dir.y * side, dir.x * side};
        // The thorn's base lies 2 units from the centre line, within the stem's half width of
        // 3.75, so no gap shows. The leaf is painted after it and covers it where they overlap.
        if (thorns) {
            VectorPath thorn;
            thorn.AddPolygon(
                {at + normal * 2 - dir * 3, at + normal * 9 + dir * 2, at + normal * 2 + dir * 3});
            p.Fill(shape::Solid(thorn), Darker(stem, 0.2f));
        }
        // The tip leans 8 units forward along the stem while reaching 18 out, so leaves point
        // along the vine's growth.
        const Vec2 tip = at + normal * 18 + dir * 8;
        const VectorPath lf = shape::Leaf(at + normal * 2, tip, 6.5f);
        p.Shadow(lf, {1, 2}, 3, Color(0.1f, 0.05f, 0, 0.3f));
        p.Fill(lf, Paint::Linear(at, Lighter(leaf, 0.2f), tip, leafDark));
        p.Stroke(shape::Line({at + normal * 2, at + normal * 10 + dir * 4}), 0.9f, Darker(leafDark, 0.2f));
    }
}

void DrawVines(Painter& p, Color stem, Color leaf, Color leafDark, bool thorns) {
    // Both curves start and end 6 units outside the card, so that the clip, not a stroke's end,
    // finishes the stems at the edge. The fixed seeds give green and red vines the same leaf
    // positions.
    p.Clipped(CardOutline(-1), [&](Painter& q) {
        Vine(q, {-6, 20}, {60, 40}, {40, 130}, {126, 150}, stem, leaf, leafDark, thorns, 11);
        Vine(q, {126, 12}, {70, 50}, {90, 120}, {-6, 160}, stem, leaf, leafDark, thorns, 23);
    });
}

// ---- Leaves -------------------------------------------------------------------------------------------

void BigLeaf(Painter& p, Vec2 base, float angle, float len, Color light, Color dark) {
    // The leaf is drawn upright and the canvas turned about its base, so the gradient, midrib and
    // veins need no angles of their own.
    p.Save();
    p.Rotate(angle, base);
    const Vec2 tip{base.x, base.y - len};
    const VectorPath lf = shape::Leaf(base, tip, len * 0.4f);
    p.Shadow(lf, {1.5f, 3}, 5, Color(0.1f, 0.05f, 0, 0.35f));
    p.Fill(lf, Paint::Linear({base.x - len * 0.3f, base.y}, light, {base.x + len * 0.3f, tip.y}, dark));
    // Midrib and veins.
    p.Stroke(shape::Line({base, base + (tip - base) * 0.92f}), 1.4f, Lighter(light, 0.35f).WithAlpha(0.8f));
    for (int i = 1; i <= 4; ++i) {
        const float t = static_cast<float>(i) / 5.5f;
        const Vec2 m = base + (tip - base) * t;
        // The sine makes the veins follow the leaf's width, longest in the middle: for a length of
        // 132 the four pairs are about 21, 28, 28 and 21 units wide on each side.
        const float w = len * 0.22f * std::sin(t * kPi * 0.9f + 0.3f);
        p.Stroke(shape::Line({m, m + Vec2{-w, -w * 0.6f}}), 0.9f, Lighter(light, 0.3f).WithAlpha(0.6f));
        p.Stroke(shape::Line({m, m + Vec2{w, -w * 0.6f}}), 0.9f, Lighter(light, 0.3f).WithAlpha(0.6f));
    }
    p.Stroke(shape::Line({base, base + Vec2{0, 7}}), 2.4f, Darker(dark, 0.2f));
    p.Restore();
}

void DrawLeaves(Painter& p, int count, Color light, Color dark) {
    // A fan of big leaves from the card's bottom edge, one per leaf left, the middle ones on top; the count
    // in a badge.
    const int n = std::clamp(count, 1, 5);
    // Neighbouring leaves are 26 degrees apart: five leaves stand at -52, -26, 0, 26 and 52, two
    // at -13 and 13.
    const float spread = 26.0f * static_cast<float>(n - 1);
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        order.push_back(i);
    // A single leaf stands upright; it is a case of its own because the general formula would
    // divide by n - 1 = 0.
    auto angleOf = [&](int i) {
        return n == 1 ? 0.0f : -spread / 2 + spread * static_cast<float>(i) / static_cast<float>(n - 1);
    };
    // The largest tilt comes first and is therefore painted lowest. For five leaves the pair at 52
    // degrees goes down first, then the pair at 26, then the upright one.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::fabs(angleOf(a)) > std::fabs(angleOf(b)); });
    p.Clipped(CardOutline(-1), [&](Painter& q) {
        for (int i : order) {
            // The shade depends on the place in the fan, not on the painting order, so
            // neighbouring leaves differ in colour.
            const Color l = (i % 2 == 0) ? light : Lighter(light, 0.15f);
            // Outer leaves are a little shorter: 132 units upright, about 116 at 52 degrees.
            BigLeaf(q, {kCentre.x, 164}, angleOf(i), 132 - std::fabs(angleOf(i)) * 0.3f, l, dark);
        }
    });
    // Painted after the fan so that it covers the place where the leaves meet.
    Badge(p, {kCentre.x, 138}, 15, Color::White(), Color::Hex(0xE8E2D0), Darker(dark, 0.1f));
    p.Text(std::to_string(count), {kCentre.x, 138}, 20, Paint::Solid(Darker(dark, 0.15f)));
}

// ---- Chains -------------------------------------------------------------------------------------------

void Padlock(Painter& p, Vec2 c, float s, Color top, Color bottom, Color rim) {
    // Every measure is multiplied by s. The point c is near the top of the body, not the lock's
    // middle: the body runs from 2s above it to 28s below, and the shackle rises to about 19.5s
    // above. Angles 180 to 360 are the upper half because y grows downwards.
    VectorPath shackle = shape::Arc({c.x, c.y - 6 * s}, 11 * s, 5 * s, 180, 360);
    VectorPath legs;
    legs.AddRect(c.x - 13.5f * s, c.y - 6.5f * s, 5 * s, 8 * s);
    legs.AddRect(c.x + 8.5f * s, c.y - 6.5f * s, 5 * s, 8 * s);
    // The bow and both legs are gathered into one path so that they share one shadow, one gradient
    // and one outline instead of showing seams.
    VectorPath sh = shackle;
    for (const auto& cc : legs.contours())
        sh.AddPolygon(cc);
    sh = shape::Solid(sh);
    p.Shadow(sh, {0, 2 * s}, 3 * s, Color(0, 0, 0, 0.3f));
    p.Fill(sh, Vertical(c.y - 24 * s, Color::Hex(0xF4F6FA), c.y, Color::Hex(0x8C94A6)));
    p.Stroke(sh, 0.9f * s, Color::Hex(0x4A5060));
    // Painted after the shackle and overlapping the legs by 3.5s, which hides their lower ends.
    VectorPath body;
    body.AddRoundedRect(c.x - 19 * s, c.y - 2 * s, 38 * s, 30 * s, 6 * s);
    p.Shadow(body, {0, 2.5f * s}, 4 * s, Color(0, 0, 0, 0.4f));
    p.Fill(body, Vertical(c.y - 2 * s, top, c.y + 28 * s, bottom));
    p.Stroke(body, 1.4f * s, rim);
    VectorPath shine;
    shine.AddRoundedRect(c.x - 15 * s, c.y + 1 * s, 30 * s, 7 * s, 3.5f * s);
    p.Fill(shine, Color(1, 1, 1, 0.35f));
    // The slot starts inside the circle, 12s below c where the circle ends at 15s, so the two read
    // as one keyhole.
    VectorPath hole;
    hole.AddCircle({c.x, c.y + 11 * s}, 4 * s);
    hole.AddPolygon({{c.x - 2.2f * s, c.y + 12 * s},
                     {c.x + 2.2f * s, c.y + 12 * s},
                     {c.x + 3 * s, c.y + 21 * s},
                     {c.x - 3 * s, c.y + 21 * s}});
    p.Fill(shape::Solid(hole), Darker(rim, 0.4f));
}

// Links alternate between two views: flat ones are rings of 22 x 18 units with a hole, the others
// are seen edge-on as solid bars of 18 x 11.
void ChainLink(Painter& p, Vec2 c, float angle, bool flat) {
    p.Save();
    p.Rotate(angle, c);
    VectorPath outer, inner;
    const float w = flat ? 22 : 18, h = flat ? 12 : 5;
    outer.AddRoundedRect(c.x - w / 2, c.y - h / 2 - 3, w, h + 6, (h + 6) / 2);
    // For a flat link the hole is 14 x 10, which leaves a wall 4 units thick all round.
    inner.AddRoundedRect(c.x - w / 2 + 4, c.y - h / 2 + 1, w - 8, std::max(0.5f, h - 2),
                         std::max(0.25f, (h - 2) / 2));
    const VectorPath link = flat ? shape::Ring(outer, inner) : shape::Solid(outer);
    p.Fill(link, Vertical(c.y - h, Color::Hex(0xE4E8EE), c.y + h, Color::Hex(0x727A8A)));
    p.Stroke(link, 0.9f, Color::Hex(0x3E4452));
    p.Restore();
}

// The look is the same for every count; only the number in the badge tells how many are left.
void DrawChain(Painter& p, int count) {
    p.Clipped(CardOutline(-1), [&](Painter& q) {
        for (int pass = 0; pass < 2; ++pass) {
            // About the angle of the card's diagonals (168 over 120 gives 54.5 degrees), so the
            // two passes form a cross from corner to corner, the second over the first.
            const float angle = pass == 0 ? 54.5f : -54.5f;
            const float a = angle * kDeg2Rad;
            const Vec2 dir{std::cos(a), std::sin(a)};
            // Links 16 units apart overlap by 4, since half a flat link and half an edge-on one
            // make 20. The outermost centres are 96 from the middle and a flat link adds 11, which
            // passes the corner at about 103, so the chain has no visible end.
            for (int i = -6; i <= 6; ++i) {
                const Vec2 c = kCentre + dir * (static_cast<float>(i) * 16);
                ChainLink(q, c, angle, (i + 6) % 2 == 0);
            }
        }
    });
    // Placed over the crossing of the two chains, and outside the clip since it lies well within
    // the card.
    Padlock(p, {kCentre.x, kCentre.y - 4}, 1.1f, Color::Hex(0xB8BEC8), Color::Hex(0x6C7484),
            Color::Hex(0x3E4452));
    Badge(p, {kCentre.x + 24, kCentre.y + 24}, 11, Color::White(), Color::Hex(0xE4E8EE),
          Color::Hex(0x3E4452));
    p.Text(std::to_string(count), {kCentre.x + 24, kCentre.y + 24}, 15, Paint::Solid(Color::Hex(0x3E4452)));
}

// ---- Letters ------------------------------------------------------------------------------------------

void DrawLetterTile(Painter& p, char letter, bool red) {
    const Color top = red ? Color::Hex(0xFF7A70) : Color::Hex(0x6FB6FF);
    const Color bottom = red ? Color::Hex(0xC8202E) : kLetterBlueDark;
    const Color rim = red ? Color::Hex(0x7E1020) : Color::Hex(0x123E7C);
    // A veil over the card, then a raised tile with the letter.
    p.Fill(CardOutline(0), Color(1, 1, 1, 0.25f));
    VectorPath tile;
    // The tile starts at y = 66, so the upper part of the card, with its corner rank, is covered
    // only by the light veil.
    tile.AddRoundedRect(kCentre.x - 40, 66, 80, 86, 14);
    p.Shadow(tile, {0, 4}, 8, Color(0, 0, 0, 0.4f));
    p.Fill(tile, rim);
    VectorPath face;
    // The face leaves 3 units of rim at the sides, 2 above and 6 below; the deeper strip at the
    // bottom makes the tile look raised.
    face.AddRoundedRect(kCentre.x - 37, 68, 74, 78, 12);
    p.Fill(face, Vertical(68, top, 146, bottom));
    VectorPath shine;
    shine.AddRoundedRect(kCentre.x - 32, 71, 64, 26, 10);
    p.Fill(shine, Vertical(71, Color(1, 1, 1, 0.4f), 97, Color(1, 1, 1, 0.05f)));
    TextStyle st;
    st.outline = 2.5f;
    st.outlineColor = rim;
    st.shadowOffset = {0, 3};
    st.shadowColor = Color(0, 0, 0, 0.3f);
    p.Text(std::string(1, letter), {kCentre.x, 108}, 56,
           Vertical(84, Color::White(), 134, Color::Hex(0xEAF2FF)), st);
}

void DrawLetterBadge(Painter& p, char letter, bool red) {
    const Color top = red ? Color::Hex(0xFF8A80) : Color::Hex(0x7CC0FF);
    const Color bottom = red ? Color::Hex(0xC8202E) : kLetterBlueDark;
    const Color rim = red ? Color::Hex(0x7E1020) : Color::Hex(0x123E7C);
    Badge(p, kBadge, 16, top, bottom, rim);
    TextStyle st;
    st.outline = 1.4f;
    st.outlineColor = rim;
    p.Text(std::string(1, letter), kBadge, 20, Paint::Solid(Color::White()), st);
}

// ---- Triangles ----------------------------------------------------------------------------------------

// Both halves draw the same card design, each clipped to its side of the diagonal, so they join.
void DrawTriangle(Painter& p, bool upper) {
    // Raising this would move each half's cut into its own side, so the opening between them would
    // be twice the value.
    const float gap = 0;  // the halves meet exactly
    // The diagonal runs from the bottom-left corner to the top-right one; n points into the upper half.
    const Vec2 a{0, kCardH}, b{kCardW, 0};
    const Vec2 d = (b - a) / (b - a).Length();
    // The direction turned by a quarter towards the half being drawn: roughly (-0.81, -0.58) for
    // the upper half, which is the top-left one, and the opposite for the lower.
    const Vec2 n = upper ? Vec2{d.y, -d.x} : Vec2{-d.y, d.x};
    const Vec2 shift = n * gap;
    // The outer corners lie 10 units outside the frame and the cut runs 20 past both card corners,
    // so this shape limits the drawing along the diagonal only.
    VectorPath half;
    if (upper)
        half.AddPolygon({{-10, -10},
                         {kCardW + 10 + shift.x, -10},
                         b + shift + d * 20,
                         a + shift - d * 20,
                         {-10, kCardH + 10}});
    else
        half.AddPolygon({{kCardW + 10, -10},
                         {kCardW + 10, kCardH + 10},
                         {-10, kCardH + 10},
                         a + shift - d * 20,
                         b + shift + d * 20});
    const VectorPath clip = shape::Solid(half);
    p.Clipped(clip, [&](Painter& q) {
        q.Fill(CardOutline(0), Color::Hex(0x3A1F6E));
        q.Fill(CardOutline(1.4f), Paint::Radial(kCentre, 110, Color::Hex(0x8A5AE0), Color::Hex(0x4A2596)));
        q.Clipped(CardOutline(6), [&](Painter& r) {
            VectorPath stripes;
            // Each stripe leans 117.6 units to the right on its way down, so stripes must begin
            // far left of the card to fill its lower-left corner: one starting at -117.6 reaches
            // the bottom at x = 0.
            for (float x = -200; x < 200; x += 12)
                stripes.AddPolygon(
                    {{x, 0}, {x + 5, 0}, {x + 5 + 168 * 0.7f, kCardH}, {x + 168 * 0.7f, kCardH}});
            r.Fill(stripes, Color(1, 1, 1, 0.06f));
        });
        q.Fill(shape::Ring(CardOutline(5), CardOutline(6.6f)), kGold);
        const VectorPath star = shape::RoundStar(kCentre, 34, 0.48f);
        q.Shadow(star, {0, 2}, 5, Color(0, 0, 0, 0.35f));
        q.Fill(star, Vertical(kCentre.y - 34, kGoldLight, kCentre.y + 34, kGoldDark));
        q.Stroke(star, 1.2f, kGoldDeep);
    });
    // A gold edge along the cut.
    const Vec2 e0 = a + shift + n * 0.9f - d * 20, e1 = b + shift + n * 0.9f + d * 20;
    // The line is moved 0.9 into the half, half its width of 1.8, so its outer side lies right on
    // the cut. Joined, the two halves show a gold seam of 3.6.
    p.Clipped(clip, [&](Painter& q) {
        q.Clipped(CardOutline(0), [&](Painter& r) { r.Stroke(shape::Line({e0, e1}), 1.8f, kGoldLight); });
    });
}

// ---- Suit-symbol cards --------------------------------------------------------------------------------

void DrawSuitCard(Painter& p, Suit suit) {
    const bool red = IsRed(suit);
    const Color glow = red ? Color::Hex(0xFFC8C0) : Color::Hex(0xC8D2E6);
    p.Fill(CardOutline(0), Vertical(0, Lighter(kCardEdge, 0.1f), kCardH, kCardEdge));
    // Inset by 1.4, so the darker fill below stays visible as the card's edge.
    p.Fill(CardOutline(1.4f), Paint::Radial(kCentre, 95, Color::White(), glow));
    // Inward chevrons: the symbol draws a card of its suit in.
    for (int i = 0; i < 4; ++i) {
        p.Save();
        // One chevron, drawn above the centre and pointing at it, is turned to 45, 135, 225 and
        // 315 degrees. It lies 52 to 66 units out, clear of the ring at 44 and still inside the
        // card.
        p.Rotate(static_cast<float>(i) * 90 + 45, kCentre);
        VectorPath chevron;
        chevron.AddPolygon({{kCentre.x - 8, kCentre.y - 66},
                            {kCentre.x, kCentre.y - 58},
                            {kCentre.x + 8, kCentre.y - 66},
                            {kCentre.x + 8, kCentre.y - 60},
                            {kCentre.x, kCentre.y - 52},
                            {kCentre.x - 8, kCentre.y - 60}});
        p.Fill(shape::Solid(chevron), (red ? kRed : kInkSoft).WithAlpha(0.45f));
        p.Restore();
    }
    VectorPath ring;
    ring.AddCircle(kCentre, 44);
    p.Fill(ring, Color(1, 1, 1, 0.7f));
    VectorPath dashes;
    // 24 steps of 15 degrees close the circle; each dash takes 8 of them and leaves a gap of 7.
    for (int i = 0; i < 24; ++i) {
        const float a0 = static_cast<float>(i) * 15;
        dashes.AddPolygon(shape::Arc(kCentre, 44, 2.6f, a0, a0 + 8).contours()[0]);
    }
    p.Fill(dashes, (red ? kRed : kInkSoft).WithAlpha(0.7f));
    const VectorPath big = shape::SuitShape(suit, kCentre, 62);
    p.Shadow(big, {0, 3}, 6, Color(0, 0, 0, 0.3f));
    // The white symbol of size 62 stays visible around the coloured one of size 54 as a light
    // border.
    p.Fill(big, Color::White());
    const VectorPath inner = shape::SuitShape(suit, kCentre, 54);
    p.Fill(inner, SuitPaint(suit, kCentre.y - 27, kCentre.y + 27));
    p.Clipped(inner, [&](Painter& q) {
        VectorPath e;
        e.AddEllipse({kCentre.x - 10, kCentre.y - 18}, 24, 15);
        q.Fill(e, Color(1, 1, 1, 0.3f));
    });
}

// ---- Locks and keys -----------------------------------------------------------------------------------

struct Tint {
    Color top, bottom, rim;
};

// Any name not listed gives the gold tint, so a misspelt colour is not reported. The plain lock
// uses this on purpose of its name: "gold" has no line of its own.
Tint LockTint(std::string_view colour) {
    if (colour == "gray") return {Color::Hex(0xD8DCE2), Color::Hex(0x848C9A), Color::Hex(0x4A5060)};
    if (colour == "blue") return {kBlueTop, kBlueBottom, kBlueRim};
    if (colour == "green") return {kGreenTop, kGreenBottom, kGreenRim};
    if (colour == "red") return {kRedTop, kRedBottom, kRedRim};
    if (colour == "purple") return {kPurpleTop, kPurpleBottom, kPurpleRim};
    return {kGoldLight, kGoldDark, kGoldDeep};
}

void DrawLock(Painter& p, const Tint& t) {
    p.Fill(CardOutline(0), Color(0.05f, 0.05f, 0.12f, 0.38f));
    VectorPath halo;
    halo.AddCircle({kCentre.x, kCentre.y + 2}, 46);
    // The gradient reaches zero alpha at 46, the circle's own radius, so the halo has no visible
    // edge.
    p.Fill(halo, Paint::Radial({kCentre.x, kCentre.y + 2}, 46, Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0)));
    Padlock(p, {kCentre.x, kCentre.y - 2}, 1.5f, t.top, t.bottom, t.rim);
}

void DrawKey(Painter& p, const Tint& t) {
    // The key is laid out level, bow on the left, and turned as a whole. Unlike the lock it does
    // not darken the card first.
    p.Save();
    p.Rotate(-40, {kCentre.x, 112});
    const Vec2 c{kCentre.x - 22, 112};
    // The bow is a ring (its hole wound the other way), so the shaft and teeth are a path of their own.
    VectorPath shaft;
    // The shaft starts 10 units from the bow's centre, between the hole's radius of 6 and the
    // outer 13, so it joins the ring without entering the hole. The teeth start 2 units inside the
    // shaft for the same reason.
    shaft.AddRoundedRect(c.x + 10, c.y - 4, 44, 8, 3);
    shaft.AddRect(c.x + 40, c.y + 2, 6, 10);
    shaft.AddRect(c.x + 30, c.y + 2, 5, 7);
    const VectorPath ring = shape::Ring(VectorPath().AddCircle(c, 13), VectorPath().AddCircle(c, 6));
    const VectorPath solidShaft = shape::Solid(shaft);
    // Both shadows go down before either part is filled, or the ring's shadow would fall on the
    // finished shaft.
    for (const VectorPath* part : {&solidShaft, &ring}) {
        p.Shadow(*part, {1, 2.5f}, 4, Color(0, 0, 0, 0.4f));
    }
    for (const VectorPath* part : {&solidShaft, &ring}) {
        // Both parts use the same gradient span, so the colours match where they join.
        p.Fill(*part, Vertical(c.y - 13, t.top, c.y + 13, t.bottom));
        p.Stroke(*part, 1.2f, t.rim);
    }
    p.Restore();
}

// ---- Arrow cards and the lucky marker -----------------------------------------------------------------

void DrawArrowMarker(Painter& p, bool up) {
    if (up)
        Badge(p, kBadge, 16, kGreenTop, kGreenBottom, kGreenRim);
    else
        Badge(p, kBadge, 16, kRedTop, kRedBottom, kRedRim);
    VectorPath arrow;
    // Only the offsets along y are multiplied by s, so one outline serves both ways. For up the
    // tip is at y = 13 and the tail at 31; for down they swap.
    const float s = up ? -1.0f : 1.0f;
    const Vec2 c = kBadge;
    arrow.AddPolygon({{c.x, c.y + 9 * s},
                      {c.x + 9, c.y},
                      {c.x + 4, c.y},
                      {c.x + 4, c.y - 9 * s},
                      {c.x - 4, c.y - 9 * s},
                      {c.x - 4, c.y},
                      {c.x - 9, c.y}});
    const VectorPath solid = shape::Solid(arrow);
    p.Fill(solid, Color::White());
    p.Stroke(solid, 1.0f, up ? kGreenRim : kRedRim);
}

void DrawLuckyMarker(Painter& p) {
    Badge(p, kBadge, 16, kGoldLight, kGoldDark, kGoldDeep);
    p.Fill(shape::Clover(kBadge, 22),
           Vertical(kBadge.y - 11, Color::Hex(0x9CF07A), kBadge.y + 11, Color::Hex(0x2F9A3A)));
}

}  // namespace

// Only registers closures under the names that are later asked for; no overlay is painted here. A
// new overlay needs its entry in this function to be found.
void AddOverlayRecipes(RecipeBook& book) {
    book["overlay/bandage"] = CardRecipe(DrawBandage);
    book["overlay/moss/green"] = CardRecipe([](Painter& p) { DrawMoss(p, kMossGreen, kMossGreenDark, 7); });
    book["overlay/moss/red"] = CardRecipe([](Painter& p) { DrawMoss(p, kMossRed, kMossRedDark, 31); });
    book["overlay/vine/green"] =
        CardRecipe([](Painter& p) { DrawVines(p, Color::Hex(0x4E8A2A), kLeafGreen, kLeafGreenDark, false); });
    book["overlay/vine/red"] =
        CardRecipe([](Painter& p) { DrawVines(p, Color::Hex(0x8A2A3A), kLeafRed, kLeafRedDark, true); });
    for (int n = 1; n <= 5; ++n) {
        // n is captured by value because the recipe runs after the loop has ended; a reference
        // would be dangling by then. The letter, suit and colour loops below do the same.
        book["overlay/leaves/green/" + std::to_string(n)] =
            CardRecipe([n](Painter& p) { DrawLeaves(p, n, Color::Hex(0x7CCB4A), kLeafGreenDark); });
        book["overlay/leaves/red/" + std::to_string(n)] =
            CardRecipe([n](Painter& p) { DrawLeaves(p, n, Color::Hex(0xF28A3A), kLeafRedDark); });
    }
    for (int n = 1; n <= 3; ++n)
        book["overlay/chain/" + std::to_string(n)] = CardRecipe([n](Painter& p) { DrawChain(p, n); });
    // Relies on A to Z being consecutive character codes; each letter gives four recipes, 104 in
    // all.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string l(1, c);
        book["overlay/letter/" + l] = CardRecipe([c](Painter& p) { DrawLetterTile(p, c, false); });
        book["overlay/letter_red/" + l] = CardRecipe([c](Painter& p) { DrawLetterTile(p, c, true); });
        book["overlay/letter_badge/" + l] = CardRecipe([c](Painter& p) { DrawLetterBadge(p, c, false); });
        book["overlay/letter_badge_red/" + l] = CardRecipe([c](Painter& p) { DrawLetterBadge(p, c, true); });
    }
    book["overlay/triangle/upper"] = CardRecipe([](Painter& p) { DrawTriangle(p, true); });
    book["overlay/triangle/lower"] = CardRecipe([](Painter& p) { DrawTriangle(p, false); });
    for (Suit s : {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs})
        book[std::string("overlay/suit/") + SuitName(s)] =
            CardRecipe([s](Painter& p) { DrawSuitCard(p, s); });
    book["overlay/lock"] = CardRecipe([](Painter& p) { DrawLock(p, LockTint("gold")); });
    for (const char* colour : {"gray", "blue", "green", "red", "purple"}) {
        // The name is copied into a string that the closures own, so the view LockTint receives
        // stays valid while they run.
        const std::string c = colour;
        book["overlay/lock/" + c] = CardRecipe([c](Painter& p) { DrawLock(p, LockTint(c)); });
        book["overlay/key/" + c] = CardRecipe([c](Painter& p) { DrawKey(p, LockTint(c)); });
    }
    book["overlay/arrow/up"] = CardRecipe([](Painter& p) { DrawArrowMarker(p, true); });
    book["overlay/arrow/down"] = CardRecipe([](Painter& p) { DrawArrowMarker(p, false); });
    book["overlay/lucky"] = CardRecipe(DrawLuckyMarker);
}

}  // namespace art
