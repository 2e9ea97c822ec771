// The farm's and the flower collection's art: the parts the seven animals' skeletons are drawn from
// (each kind faces left, its head at the left of its body), the farm meadow, the foods, the tips and the
// menu, and the flowers' pots, stems, buds and eight blooms with the shelves they stand on.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;
// Every rim that Toon draws uses this brown, and RopeTail strokes the whole cord with it, so
// changing it recolours all the outlined art at once.
constexpr Color kOutline = Color::Hex(0x3A2A1E);

// The rx and ry are half-widths, so callers that want a margin of 3 pass w / 2 - 3 for a part that
// is w wide.
VectorPath Ellipse(Vec2 c, float rx, float ry) {
    return VectorPath().AddEllipse(c, rx, ry);
}

// A filled shape with the farm's dark outline and a soft gloss across its top.
void Toon(Painter& p, const VectorPath& path, Color top, Color bottom, float y0, float y1, float rim = 2.4f) {
    // The stroke must come before the fill. The opaque fill then hides whatever part of the stroke
    // falls inside the shape, and only the outer edge shows as a rim. Several overlapping shapes
    // put into one path therefore get one rim round the whole, while separate calls would each
    // show their own. The y0 and y1 only place the two colours of the gradient and need not match
    // the shape's bounds.
    p.Stroke(path, rim * 2, kOutline);
    p.Fill(path, Vertical(y0, top, y1, bottom));
}

void Eye(Painter& p, Vec2 c, float r) {
    p.Fill(VectorPath().AddCircle(c, r), kInk);
    p.Fill(VectorPath().AddCircle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.38f), Color::White());
}

// The colour is translucent and tints what already lies beneath it, so a cheek has to be drawn
// after the face it belongs to.
void Cheek(Painter& p, Vec2 c, float r) {
    p.Fill(Ellipse(c, r, r * 0.7f), Color(1, 0.45f, 0.45f, 0.45f));
}

// --- The animals' parts -------------------------------------------------------------------------------

struct Coat {
    // Both are passed to Toon as the ends of a vertical gradient, top being the colour at the
    // upper edge.
    Color top, bottom;
};

// The ellipse stays 3 units inside the part on each side, which leaves room for the 2.4 rim. The
// pale highlight goes on last and lies high and slightly left of centre.
void Body(Painter& p, float w, float h, Coat coat) {
    const VectorPath body = Ellipse({w / 2, h / 2}, w / 2 - 3, h / 2 - 3);
    Toon(p, body, coat.top, coat.bottom, 0, h);
    p.Fill(Ellipse({w * 0.46f, h * 0.28f}, w * 0.3f, h * 0.12f), Color(1, 1, 1, 0.25f));
}

// The corner radius is half the inner width, so the ends come out as half circles: an 18 by 36 leg
// gives a 12 by 32 bar with radius 6. The hoof is painted afterwards across the lowest part, from
// h - 10 to h - 2, and hides the fur there.
void Leg(Painter& p, float w, float h, Color fur, Color hoof) {
    Toon(p, Rounded(3, 2, w - 6, h - 4, (w - 6) / 2), Lighter(fur, 0.1f), fur, 0, h, 2);
    p.Fill(Rounded(3, h - 10, w - 6, 8, 3), hoof);
}

// The chicken is registered by hand because it has a wing and a two-colour leg that the shared
// four-legged parts do not offer. The lambdas stay in the book after this call returns, so those
// using the local feather colours capture them by value; a reference would dangle.
void AddChicken(RecipeBook& book) {
    const Color feather = Color::White(), shade = Color::Hex(0xEDE3D2);
    book["farm/chicken/body"] = UiRecipe(66, 58, [=](Painter& p) { Body(p, 66, 58, {feather, shade}); });
    book["farm/chicken/head"] = UiRecipe(44, 48, [=](Painter& p) {
        // The comb on top, the beak to the left, the wattle under it.
        VectorPath comb;
        // The comb is drawn first and the head circle, whose top is at y = 11, then covers its
        // foot, so it seems to grow out of the head.
        comb.AddCircle({18, 9}, 6).AddCircle({25, 7}, 6).AddCircle({31, 11}, 5);
        Toon(p, shape::Solid(comb), kRedTop, kRedBottom, 0, 16, 1.6f);
        Toon(p, VectorPath().AddCircle({24, 26}, 15), feather, shade, 10, 42);
        VectorPath beak;
        // The tip reaches x = 1 and the base sits at x = 11, just inside the head circle that
        // starts at x = 9. Drawn after the head, the beak overlaps it without a gap.
        beak.AddPolygon({{11, 22}, {1, 27}, {11, 31}});
        Toon(p, beak, kGoldLight, kOrangeBottom, 22, 31, 1.4f);
        p.Fill(Ellipse({13, 36}, 3.5f, 5), kRedBottom);
        Eye(p, {20, 23}, 3);
        Cheek(p, {27, 31}, 3.5f);
    });
    book["farm/chicken/leg"] = UiRecipe(14, 24, [](Painter& p) {
        p.Fill(Rounded(5, 0, 4, 20, 2), kOrangeBottom);
        p.Fill(VectorPath().AddPolygon({{1, 22}, {7, 17}, {13, 22}, {13, 24}, {1, 24}}), kOrangeBottom);
    });
    book["farm/chicken/wing"] = UiRecipe(38, 28, [=](Painter& p) {
        VectorPath wing;
        // Both curves share their end points, (34, 6) at the shoulder and (4, 20) at the feather
        // tip, so moving one of these means changing it in each place where it appears.
        wing.MoveTo({34, 6}).CubicTo({20, 0}, {2, 6}, {4, 20}).CubicTo({14, 26}, {30, 22}, {34, 6}).Close();
        Toon(p, wing, Color::Hex(0xF6EFE2), Color::Hex(0xDCCFB8), 0, 28, 1.8f);
        // Three short strokes, each leaning 3 units left on its way down, suggest separate
        // feathers on the wing.
        for (float x : {12.0f, 19.0f, 26.0f})
            p.Stroke(shape::Line({{x, 12}, {x - 3, 20}}), 1.4f, Color::Hex(0xC9B89C));
    });
    book["farm/chicken/tail"] = UiRecipe(30, 36, [=](Painter& p) {
        VectorPath tail;
        tail.AddEllipse({12, 18}, 8, 14).AddEllipse({20, 14}, 7, 12);
        Toon(p, shape::Solid(tail), feather, shade, 2, 34, 1.8f);
    });
}

// A four-legged kind: its coat, its legs and hooves, and a head drawn by `head`.
struct Quad {
    // The kinds below fill this struct by position, so reordering or inserting a field silently
    // shifts their numbers. The name is a borrowed pointer and is copied along with the struct
    // into the stored recipes; string literals live long enough for that.
    const char* name;
    // These are the canvas sizes of the four parts. The drawing functions place nearly everything
    // as fractions of them, with fixed margins and radii on top, so a part can be resized here,
    // but small details do not scale with it.
    float bodyW, bodyH, headW, headH, legW, legH, tailW, tailH;
    Coat coat;
    // Leg draws with these and not with the coat, which lets the panda and the sheep have dark
    // legs under a white body.
    Color leg, hoof;
};

// Registers four recipes under "farm/<name>/", for example "farm/cow/head". Only the leg is the
// same for all kinds; the other three come from the functions passed in. The struct and the
// functions are captured by value because the recipes are kept in the book after this call and its
// arguments are gone.
void AddQuadParts(RecipeBook& book, const Quad& q, std::function<void(Painter&, const Quad&)> body,
                  std::function<void(Painter&, const Quad&)> head,
                  std::function<void(Painter&, const Quad&)> tail) {
    const std::string base = std::string("farm/") + q.name + "/";
    book[base + "body"] = UiRecipe(q.bodyW, q.bodyH, [q, body](Painter& p) { body(p, q); });
    book[base + "head"] = UiRecipe(q.headW, q.headH, [q, head](Painter& p) { head(p, q); });
    book[base + "leg"] = UiRecipe(q.legW, q.legH, [q](Painter& p) { Leg(p, q.legW, q.legH, q.leg, q.hoof); });
    book[base + "tail"] = UiRecipe(q.tailW, q.tailH, [q, tail](Painter& p) { tail(p, q); });
}

void PlainBody(Painter& p, const Quad& q) {
    Body(p, q.bodyW, q.bodyH, q.coat);
}

void WoolBody(Painter& p, const Quad& q) {
    // The central blob takes its radius from the height alone, so on a body wider than it is high
    // it leaves the two sides empty. The ring of lumps below fills them.
    const VectorPath wool = shape::Blob({q.bodyW / 2, q.bodyH / 2}, q.bodyH / 2 - 5, 0.1f, 9, 7);
    VectorPath puffy = wool;
    for (int k = 0; k < 9; ++k) {
        // Nine lumps of radius 11 are set evenly round an ellipse, 40 degrees apart. On the 90 by
        // 62 alpaca the first sits at (76, 31) and reaches x = 87, leaving 3 units for the rim. A
        // larger lump radius needs the 14 and 12 raised with it, or the wool runs off the part.
        const float a = static_cast<float>(k) * 2 * kPi / 9;
        puffy.AddCircle(
            {q.bodyW / 2 + std::cos(a) * (q.bodyW / 2 - 14), q.bodyH / 2 + std::sin(a) * (q.bodyH / 2 - 12)},
            11);
    }
    Toon(p, shape::Solid(puffy), q.coat.top, q.coat.bottom, 0, q.bodyH);
    // Five pale curls run left to right at x = 18, 32, 46, 60 and 74, alternating between y = 20
    // and y = 32. These are fixed units and do not follow the body's size.
    for (int k = 0; k < 5; ++k)
        p.Fill(VectorPath().AddCircle(
                   {18.0f + static_cast<float>(k) * 14, 20.0f + static_cast<float>(k % 2) * 12}, 5),
               Color(1, 1, 1, 0.45f));
}

void SpottedBody(Painter& p, const Quad& q) {
    const VectorPath body = Ellipse({q.bodyW / 2, q.bodyH / 2}, q.bodyW / 2 - 3, q.bodyH / 2 - 3);
    Toon(p, body, q.coat.top, q.coat.bottom, 0, q.bodyH);
    // The clip keeps the spots inside the body and off its rim. It matters most for the third one:
    // on the 104 by 66 cow its centre, about (89, 13), already lies just outside the ellipse.
    // Drawing has to go through the painter handed to the callback.
    p.Clipped(body, [&](Painter& c) {
        c.Fill(shape::Blob({q.bodyW * 0.32f, q.bodyH * 0.4f}, 14, 0.25f, 5, 3), kInk);
        c.Fill(shape::Blob({q.bodyW * 0.7f, q.bodyH * 0.62f}, 12, 0.25f, 5, 11), kInk);
        c.Fill(shape::Blob({q.bodyW * 0.86f, q.bodyH * 0.2f}, 9, 0.25f, 5, 5), kInk);
    });
    // The highlight comes after the spots so that it brightens them too, as one sheen across the
    // back.
    p.Fill(Ellipse({q.bodyW * 0.46f, q.bodyH * 0.22f}, q.bodyW * 0.25f, q.bodyH * 0.09f),
           Color(1, 1, 1, 0.3f));
}

void PandaBody(Painter& p, const Quad& q) {
    const VectorPath body = Ellipse({q.bodyW / 2, q.bodyH / 2}, q.bodyW / 2 - 3, q.bodyH / 2 - 3);
    // The body's colours are written here and not read from q.coat. The panda's coat holds the
    // same two values and colours its tail, so a new white has to be set in both places.
    Toon(p, body, Color::White(), Color::Hex(0xE4E4EA), 0, q.bodyH);
    p.Clipped(body, [&](Painter& c) {
        // The dark band starts 4 units above the part and ends 4 below it, and the clip trims it
        // to the curve of back and belly. On the 92 wide panda it covers roughly x = 20 to 40,
        // near the head at the left.
        c.Fill(Rounded(q.bodyW * 0.22f, -4, q.bodyW * 0.22f, q.bodyH + 8, 10), Color::Hex(0x2A2A32));
    });
}

void TuftTail(Painter& p, const Quad& q) {
    Toon(p, Ellipse({q.tailW / 2, q.tailH / 2}, q.tailW / 2 - 3, q.tailH / 2 - 3), q.coat.top, q.coat.bottom,
         0, q.tailH, 1.8f);
}

void RopeTail(Painter& p, const Quad& q) {
    // The cord is a bare stroke in the outline colour, with no fill of its own. The tuft is
    // painted afterwards and hides its lower end: on the cow the cord stops at y = 35.2 and the
    // tuft spans about 30.8 to 43.1.
    p.Stroke(shape::Line(
                 {{3, q.tailH * 0.15f}, {q.tailW * 0.6f, q.tailH * 0.5f}, {q.tailW * 0.45f, q.tailH * 0.8f}}),
             4, kOutline);
    p.Fill(Ellipse({q.tailW * 0.45f, q.tailH * 0.84f}, q.tailW * 0.32f, q.tailH * 0.14f), kInk);
}

void ManeTail(Painter& p, const Quad& q) {
    VectorPath tail;
    // The root is at the left edge, where the body is, since the animals face left. One curve
    // swings out to the right and down to the tip, the other returns closer in, so the tail thins
    // towards its end.
    tail.MoveTo({2, 6})
        .CubicTo({q.tailW, 4}, {q.tailW, q.tailH * 0.7f}, {q.tailW * 0.6f, q.tailH - 2})
        .CubicTo({q.tailW * 0.3f, q.tailH * 0.6f}, {4, q.tailH * 0.4f}, {2, 6})
        .Close();
    // The mane in HorseHead uses the same two browns as literals; change both together to keep the
    // hair matched.
    Toon(p, tail, Color::Hex(0x6A3A1A), Color::Hex(0x3E200C), 0, q.tailH, 1.8f);
}

void DogTail(Painter& p, const Quad& q) {
    VectorPath tail;
    // The tail starts at the left edge and curves up to a point in the top right corner. Both
    // curves meet at that tip and at the root, which makes it slim at either end and fuller
    // between.
    tail.MoveTo({2, q.tailH * 0.6f})
        .CubicTo({q.tailW * 0.5f, q.tailH * 0.7f}, {q.tailW * 0.8f, q.tailH * 0.3f}, {q.tailW - 2, 2})
        .CubicTo({q.tailW * 0.7f, q.tailH * 0.7f}, {q.tailW * 0.4f, q.tailH}, {2, q.tailH * 0.6f})
        .Close();
    Toon(p, tail, q.coat.top, q.coat.bottom, 0, q.tailH, 1.8f);
}

void CowHead(Painter& p, const Quad& q) {
    const float w = q.headW, h = q.headH;
    // Horns and ears are painted before the face, which then covers their roots.
    for (float x : {w * 0.24f, w * 0.76f}) {
        VectorPath horn;
        // The test on x makes each horn lean outwards. With w = 58 the left one, based at x =
        // 13.9, has its tip at 8.9, and the right one, based at 44.1, has its tip at 49.1.
        horn.AddPolygon({{x - 4, h * 0.22f}, {x + (x < w / 2 ? -5.0f : 5.0f), 3}, {x + 4, h * 0.22f}});
        Toon(p, horn, kCream, kCreamShade, 0, h * 0.2f, 1.4f);
    }
    for (float x : {5.0f, w - 5.0f})
        Toon(p, Ellipse({x, h * 0.36f}, 7, 5), q.coat.top, q.coat.bottom, 0, h, 1.6f);
    Toon(p, Ellipse({w / 2, h * 0.46f}, w * 0.38f, h * 0.36f), q.coat.top, q.coat.bottom, 0, h);
    // This patch reaches under the right eye, so it has to be painted before the eyes; afterwards
    // it would cover the white glint and the eye would vanish into it.
    p.Fill(shape::Blob({w * 0.62f, h * 0.32f}, 8, 0.2f, 5, 9), kInk);
    // The muzzle is centred at 0.44 of the width and the face at 0.5, and this shift to the left
    // is what turns the head that way. The nostrils at 0.35 and 0.53 lie evenly about the muzzle's
    // own centre.
    Toon(p, Ellipse({w * 0.44f, h * 0.74f}, w * 0.3f, h * 0.17f), Color::Hex(0xFFC8C8), Color::Hex(0xF09A9A),
         h * 0.6f, h * 0.9f, 1.6f);
    for (float x : {w * 0.35f, w * 0.53f})
        p.Fill(Ellipse({x, h * 0.74f}, 2.5f, 3.5f), Color::Hex(0x9A4040));
    Eye(p, {w * 0.33f, h * 0.44f}, 3.4f);
    Eye(p, {w * 0.6f, h * 0.44f}, 3.4f);
}

void SheepHead(Painter& p, const Quad& q) {
    const float w = q.headW, h = q.headH;
    VectorPath fluff;
    for (float x : {w * 0.3f, w * 0.5f, w * 0.7f})
        fluff.AddCircle({x, h * 0.2f}, 9);
    Toon(p, shape::Solid(fluff), Color::White(), kCreamShade, 0, h * 0.4f, 1.6f);
    for (float x : {4.0f, w - 4.0f})
        Toon(p, Ellipse({x, h * 0.42f}, 6, 4), Color::Hex(0x4A4048), Color::Hex(0x2E262E), 0, h, 1.4f);
    Toon(p, Ellipse({w / 2, h * 0.56f}, w * 0.32f, h * 0.38f), Color::Hex(0x4A4048), Color::Hex(0x2E262E), 0,
         h);
    // The fleece is painted once more because the dark face, drawn since, has covered the lower
    // part of the first layer. This pass lays the wool over the forehead like a fringe.
    Toon(p, shape::Solid(fluff), Color::White(), kCreamShade, 0, h * 0.4f, 1.6f);
    Eye(p, {w * 0.38f, h * 0.52f}, 3);
    Eye(p, {w * 0.62f, h * 0.52f}, 3);
    p.Fill(VectorPath().AddCircle({w * 0.38f, h * 0.52f}, 3.8f), Color(1, 1, 1, 0.0f));
    p.Stroke(shape::Arc({w / 2, h * 0.68f}, 5, 1.6f, 20, 160), 1.6f, Color::Hex(0xD8C8D0));
}

void DogHead(Painter& p, const Quad& q) {
    const float w = q.headW, h = q.headH;
    // The skull sits right of centre, which leaves the left of the part free for the snout and the
    // nose. The head is a profile, so it has a single ear and a single eye.
    Toon(p, Ellipse({w * 0.55f, h * 0.48f}, w * 0.36f, h * 0.36f), q.coat.top, q.coat.bottom, 0, h);
    Toon(p, Ellipse({w * 0.26f, h * 0.62f}, w * 0.22f, h * 0.17f), kCream, kCreamShade, h * 0.5f, h * 0.8f,
         1.8f);
    p.Fill(Ellipse({w * 0.1f, h * 0.56f}, 4.5f, 3.5f), kInk);
    // The floppy ear hangs behind the eye.
    VectorPath ear;
    ear.MoveTo({w * 0.62f, h * 0.16f})
        .CubicTo({w * 0.96f, h * 0.1f}, {w, h * 0.62f}, {w * 0.84f, h * 0.72f})
        .CubicTo({w * 0.7f, h * 0.6f}, {w * 0.6f, h * 0.3f}, {w * 0.62f, h * 0.16f})
        .Close();
    Toon(p, ear, Color::Hex(0x7A4A22), Color::Hex(0x5A3214), 0, h, 1.8f);
    Eye(p, {w * 0.46f, h * 0.4f}, 3.6f);
    // The tongue hangs from the snout's lower edge: the snout ends at 0.79 of the height and the
    // tongue is centred at 0.8, so about half of it shows below.
    p.Fill(Ellipse({w * 0.3f, h * 0.8f}, 4, 5), kRedTop);
    Cheek(p, {w * 0.6f, h * 0.62f}, 4);
}

void HorseHead(Painter& p, const Quad& q) {
    const float w = q.headW, h = q.headH;
    // The neck rises from the bottom right; the muzzle points left.
    VectorPath neck;
    // The neck runs right down to the part's bottom edge, and the head is drawn over its upper
    // end. This is why the horse's head part is so much taller than the dog's or the cow's.
    neck.MoveTo({w * 0.5f, h})
        .LineTo({w * 0.92f, h})
        .CubicTo({w * 0.9f, h * 0.5f}, {w * 0.8f, h * 0.2f}, {w * 0.62f, h * 0.12f})
        .LineTo({w * 0.44f, h * 0.3f})
        .Close();
    Toon(p, neck, q.coat.top, q.coat.bottom, 0, h);
    Toon(p, Rounded(3, h * 0.16f, w * 0.68f, h * 0.3f, h * 0.13f), q.coat.top, q.coat.bottom, h * 0.1f,
         h * 0.5f);
    // The lighter muzzle ends at 0.46 of the height, exactly where the head bar ends (0.16 + 0.3),
    // and starts at the same x = 3. Moving the bar without this patch would let the patch show
    // past the head's edge.
    p.Fill(Rounded(3, h * 0.3f, w * 0.28f, h * 0.16f, h * 0.07f), Color::Hex(0xD8A878));
    VectorPath mane;
    mane.MoveTo({w * 0.62f, h * 0.08f})
        .CubicTo({w, h * 0.2f}, {w, h * 0.6f}, {w * 0.96f, h * 0.9f})
        .LineTo({w * 0.84f, h * 0.6f})
        .CubicTo({w * 0.8f, h * 0.3f}, {w * 0.7f, h * 0.2f}, {w * 0.62f, h * 0.08f})
        .Close();
    // Painted after the neck and the head, the mane lies over their back edge; the ear and the eye
    // follow so that it cannot cover them.
    Toon(p, mane, Color::Hex(0x6A3A1A), Color::Hex(0x3E200C), 0, h, 1.8f);
    VectorPath ear;
    ear.AddPolygon({{w * 0.5f, h * 0.18f}, {w * 0.56f, 2}, {w * 0.64f, h * 0.16f}});
    Toon(p, ear, q.coat.top, q.coat.bottom, 0, h * 0.2f, 1.4f);
    Eye(p, {w * 0.46f, h * 0.26f}, 3.2f);
    p.Fill(Ellipse({w * 0.1f, h * 0.38f}, 2.5f, 2), kInk);
}

void AlpacaHead(Painter& p, const Quad& q) {
    const float w = q.headW, h = q.headH;
    // A long fluffy neck with the head on top, facing left.
    Toon(p, Rounded(w * 0.3f, h * 0.3f, w * 0.5f, h * 0.7f, w * 0.22f), q.coat.top, q.coat.bottom, 0, h);
    VectorPath tuft;
    for (float x : {w * 0.4f, w * 0.58f, w * 0.74f})
        tuft.AddCircle({x, h * 0.12f}, 7);
    // The head reaches left to 0.06 of the width while the neck starts at 0.3, so the face juts
    // out in front. It is drawn after the neck and covers the neck's rounded top.
    Toon(p, Ellipse({w * 0.44f, h * 0.24f}, w * 0.38f, h * 0.15f), q.coat.top, q.coat.bottom, 0, h * 0.4f);
    // The tuft fades from white into the light colour of the coat, so it blends with the wool
    // below; the ears come next and stand in front of it.
    Toon(p, shape::Solid(tuft), Color::White(), q.coat.top, 0, h * 0.2f, 1.4f);
    for (float x : {w * 0.62f, w * 0.82f}) {
        VectorPath ear;
        ear.AddEllipse({x, h * 0.07f}, 3.5f, 7);
        Toon(p, ear, q.coat.top, q.coat.bottom, 0, h * 0.15f, 1.2f);
    }
    Toon(p, Ellipse({w * 0.16f, h * 0.28f}, w * 0.14f, h * 0.07f), kCream, kCreamShade, h * 0.2f, h * 0.36f,
         1.4f);
    Eye(p, {w * 0.42f, h * 0.22f}, 3);
    Cheek(p, {w * 0.54f, h * 0.3f}, 3.5f);
}

void PandaHead(Painter& p, const Quad& q) {
    const float w = q.headW, h = q.headH;
    for (float x : {w * 0.22f, w * 0.78f})
        Toon(p, VectorPath().AddCircle({x, h * 0.18f}, 9), Color::Hex(0x3A3A42), Color::Hex(0x1E1E24), 0,
             h * 0.3f, 1.6f);
    Toon(p, Ellipse({w / 2, h * 0.56f}, w * 0.44f, h * 0.4f), Color::White(), Color::Hex(0xE8E8EE), 0, h);
    for (float x : {w * 0.32f, w * 0.66f}) {
        // The dark patch must go down before its eye. Both are nearly black, so the glint that Eye
        // adds is what makes the eye readable.
        p.Fill(Ellipse({x, h * 0.52f}, 8, 10), Color::Hex(0x2A2A32));
        // Each eye is moved one unit towards the middle of the face. With w = 66 the left one goes
        // from 21.1 to 22.1 and the right one from 43.6 to 42.6.
        Eye(p, {x + (x < w / 2 ? 1.0f : -1.0f), h * 0.52f}, 3);
    }
    p.Fill(Ellipse({w * 0.48f, h * 0.7f}, 4.5f, 3.2f), kInk);
    Cheek(p, {w * 0.2f, h * 0.7f}, 4);
    Cheek(p, {w * 0.8f, h * 0.7f}, 4);
}

void AddQuadrupeds(RecipeBook& book) {
    // The numbers are pairs of width and height in the order body, head, leg, tail, followed by
    // the coat, the leg colour and the hoof colour. The alpaca thus has a 90 by 62 body and a 44
    // by 86 head; that head is so tall because it includes the neck.
    const Quad alpaca{"alpaca",
                      90,
                      62,
                      44,
                      86,
                      16,
                      40,
                      24,
                      26,
                      {Color::Hex(0xFFF1DA), Color::Hex(0xEBD2A8)},
                      Color::Hex(0xEBD2A8),
                      Color::Hex(0x7A5A3A)};
    const Quad cow{"cow",
                   104,
                   66,
                   58,
                   56,
                   18,
                   36,
                   18,
                   44,
                   {Color::White(), Color::Hex(0xE6E6EA)},
                   Color::Hex(0xE6E6EA),
                   Color::Hex(0x4A3A30)};
    const Quad dog{"dog",
                   80,
                   50,
                   58,
                   54,
                   14,
                   30,
                   30,
                   18,
                   {Color::Hex(0xE8A860), Color::Hex(0xC27E38)},
                   Color::Hex(0xC27E38),
                   Color::Hex(0x8A5A2A)};
    const Quad horse{"horse",
                     100,
                     58,
                     52,
                     76,
                     16,
                     46,
                     26,
                     52,
                     {Color::Hex(0xC88A52), Color::Hex(0x9A6030)},
                     Color::Hex(0x9A6030),
                     Color::Hex(0x3A2A1E)};
    const Quad panda{"panda",
                     92,
                     74,
                     66,
                     60,
                     22,
                     30,
                     18,
                     18,
                     {Color::White(), Color::Hex(0xE4E4EA)},
                     Color::Hex(0x2A2A32),
                     Color::Hex(0x1A1A20)};
    const Quad sheep{"sheep",
                     96,
                     70,
                     44,
                     50,
                     14,
                     30,
                     22,
                     22,
                     {Color::White(), Color::Hex(0xEEE6D8)},
                     Color::Hex(0x4A4048),
                     Color::Hex(0x2E262E)};
    // Each kind is put together from a body, a head and a tail function. The arguments share one
    // type, so the compiler will not notice if two are swapped. Kinds may share a function, as the
    // alpaca and the sheep do with WoolBody, and then differ by size and coat.
    AddQuadParts(book, alpaca, WoolBody, AlpacaHead, TuftTail);
    AddQuadParts(book, cow, SpottedBody, CowHead, RopeTail);
    AddQuadParts(book, dog, PlainBody, DogHead, DogTail);
    AddQuadParts(book, horse, PlainBody, HorseHead, ManeTail);
    AddQuadParts(book, panda, PandaBody, PandaHead, TuftTail);
    AddQuadParts(book, sheep, WoolBody, SheepHead, TuftTail);
}

// --- The foods (one per farm type, in type order) ------------------------------------------------------

void Food(Painter& p, int type) {
    // The foods share a 96 by 96 canvas, and this centre serves the corn alone; the others use
    // fixed coordinates. The case number becomes part of the recipe's key, so the order of the
    // cases has to stay in step with the farm types.
    const Vec2 c{48, 50};
    switch (type) {
        case 0: {  // corn for the chicken
            VectorPath cob = Ellipse(c, 16, 30);
            Toon(p, cob, kGoldLight, kGoldDark, 20, 80);
            // The kernels form six rows from y = 30 to y = 70 and three columns at x = 40, 48 and
            // 56. They are translucent white, so the cob's gradient shows through.
            for (int r = 0; r < 6; ++r)
                for (int k = -1; k <= 1; ++k)
                    p.Fill(VectorPath().AddCircle(
                               {c.x + static_cast<float>(k) * 8, 30 + static_cast<float>(r) * 8}, 3),
                           Color(1, 1, 1, 0.35f));
            // The husk leaves come last so that they wrap over the kernels at the sides of the
            // cob.
            p.Fill(shape::Leaf({c.x - 4, 84}, {c.x - 26, 36}, 14), kLeafGreen);
            p.Fill(shape::Leaf({c.x + 4, 84}, {c.x + 26, 40}, 14), kLeafGreenDark);
            break;
        }
        case 1: {  // hay for the alpaca
            VectorPath bale = Rounded(16, 30, 64, 44, 10);
            Toon(p, bale, Color::Hex(0xF4DC7A), Color::Hex(0xC8A040), 30, 74);
            for (float y : {40.0f, 52.0f, 64.0f})
                p.Stroke(shape::Line({{20, y}, {76, y + 2}}), 2, Color::Hex(0xA88030));
            // The two straps run from y = 28 to 76 while the bale runs from 30 to 74; the 2 units
            // over at either end make them look tied round it.
            p.Fill(Rounded(30, 28, 6, 48, 2), kRedBottom);
            p.Fill(Rounded(60, 28, 6, 48, 2), kRedBottom);
            break;
        }
        case 2: {  // grass for the cow
            for (int k = 0; k < 7; ++k) {
                // Blades stand at x = 20 to 74. Odd ones lean right and even ones left, with tips
                // cycling through y = 22, 30 and 38, which looks uneven yet is the same on every
                // drawing.
                const float x = 20 + static_cast<float>(k) * 9;
                p.Fill(shape::Leaf({x, 80}, {x + (k % 2 ? 8.0f : -8.0f), 22 + static_cast<float>(k % 3) * 8},
                                   10),
                       k % 2 ? kLeafGreen : kLeafGreenDark);
            }
            // The earth is painted after the blades to hide their feet, which all end at y = 80,
            // the height of its centre.
            p.Fill(Ellipse({48, 80}, 32, 8), Color::Hex(0x6A4A2A));
            break;
        }
        case 3: {  // a bone for the dog
            VectorPath bone;
            // The bar and the four knobs are collected in one path so that a single rim runs round
            // the bone and no outline crosses it where they meet.
            bone.AddRoundedRect(26, 42, 44, 14, 6);
            for (Vec2 e : {Vec2{24, 40}, Vec2{24, 58}, Vec2{72, 40}, Vec2{72, 58}})
                bone.AddCircle(e, 10);
            Toon(p, shape::Solid(bone), Color::White(), kCreamShade, 30, 70);
            break;
        }
        case 4: {  // a carrot for the horse
            VectorPath carrot;
            carrot.MoveTo({30, 36}).LineTo({66, 36}).LineTo({48, 88}).Close();
            Toon(p, carrot, kOrangeTop, kOrangeBottom, 36, 88);
            for (float y : {48.0f, 60.0f})
                p.Stroke(shape::Line({{38, y}, {48, y + 2}}), 2, kOrangeRim);
            p.Fill(shape::Leaf({48, 36}, {36, 10}, 10), kLeafGreen);
            p.Fill(shape::Leaf({48, 36}, {60, 10}, 10), kLeafGreenDark);
            break;
        }
        case 5: {  // bamboo for the panda
            for (int k = 0; k < 2; ++k) {
                const float x = 34 + static_cast<float>(k) * 20;
                Toon(p, Rounded(x, 14, 12, 72, 5), kGreenTop, kGreenBottom, 14, 86, 2);
                // The joints are 14 wide on a cane of 12, so they stick out by one unit on both
                // sides.
                for (float y : {36.0f, 60.0f})
                    p.Fill(Rounded(x - 1, y, 14, 4, 2), kGreenRim);
            }
            p.Fill(shape::Leaf({62, 36}, {84, 22}, 10), kLeafGreen);
            break;
        }
        // Type 6 lands here, and so would any number outside 0 to 5.
        default: {  // clover for the sheep
            p.Fill(shape::Clover({48, 46}, 60), kLeafGreen);
            p.Stroke(shape::Clover({48, 46}, 60), 2, kLeafGreenDark);
            break;
        }
    }
}

// --- The meadow --------------------------------------------------------------------------------------

void DrawMeadow(Painter& p) {
    // The scene is painted from back to front on a fixed 720 by 1280 canvas: sky, hills, clouds,
    // barn, field, fence, plants, pond. The order matters, since the later layers hide the
    // unfinished lower edges of the earlier ones.
    p.Fill(VectorPath().AddRect(0, 0, 720, 1280),
           Vertical(0, Color::Hex(0x7CC8F4), 560, Color::Hex(0xCFEFFF)));
    // Far hills, a barn and the fence behind the pasture.
    VectorPath hills;
    // The hills go down to y = 640, well below the field's upper edge at 520 to 560, so no sky can
    // show through between the two.
    hills.MoveTo({0, 520})
        .CubicTo({160, 400}, {300, 470}, {400, 480})
        .CubicTo({520, 420}, {640, 410}, {720, 470})
        .LineTo({720, 640})
        .LineTo({0, 640})
        .Close();
    p.Fill(hills, Vertical(400, Color::Hex(0x9BD77A), 640, Color::Hex(0x6FBF55)));
    for (Vec2 c : {Vec2{120, 180}, Vec2{520, 120}, Vec2{600, 260}}) {
        VectorPath cloud;
        cloud.AddCircle(c, 30).AddCircle({c.x + 34, c.y + 6}, 24).AddCircle({c.x - 32, c.y + 8}, 22);
        p.Fill(shape::Solid(cloud), Color(1, 1, 1, 0.9f));
    }
    // The barn.
    const float bx = 500, by = 420;
    VectorPath roof;
    roof.AddPolygon({{bx - 16, by + 40}, {bx + 80, by - 20}, {bx + 176, by + 40}});
    Toon(p, roof, Color::Hex(0x8A3A2A), Color::Hex(0x6A2418), by - 20, by + 40, 3);
    // The walls start at by + 36, 4 units above the roof's base, so no gap opens between them. The
    // field is painted later and covers the barn's foot, which ends at y = 576.
    Toon(p, Rounded(bx, by + 36, 160, 120, 4), kRedTop, kRedBottom, by + 36, by + 156, 3);
    Toon(p, Rounded(bx + 52, by + 80, 56, 76, 4), Color::Hex(0xF4E4C8), Color::Hex(0xDCC8A4), by + 80,
         by + 156, 2);
    p.Stroke(shape::Line({{bx + 52, by + 80}, {bx + 108, by + 156}}), 4, kRedBottom);
    p.Stroke(shape::Line({{bx + 108, by + 80}, {bx + 52, by + 156}}), 4, kRedBottom);
    // The pasture.
    VectorPath field;
    // The upper edge bows slightly and the rest is a plain block down to the bottom of the canvas.
    // The gradient stops at 1100, above the lower edge.
    field.MoveTo({0, 560})
        .CubicTo({240, 520}, {480, 540}, {720, 560})
        .LineTo({720, 1280})
        .LineTo({0, 1280})
        .Close();
    p.Fill(field, Vertical(540, Color::Hex(0x8ED06A), 1100, Color::Hex(0x4FA63E)));
    // The fence.
    for (int k = 0; k < 13; ++k) {
        const float x = 10 + static_cast<float>(k) * 58;
        Toon(p, Rounded(x, 560, 16, 70, 4), Color::Hex(0xF6E2C0), Color::Hex(0xD6B88C), 560, 630, 2);
    }
    // The rails follow the posts so that they run across the front of them.
    for (float y : {578.0f, 606.0f})
        Toon(p, Rounded(0, y, 720, 12, 4), Color::Hex(0xF6E2C0), Color::Hex(0xD6B88C), y, y + 12, 2);
    // Tufts and flowers across the grass.
    for (int k = 0; k < 22; ++k) {
        // Multiplying and taking the remainder scatters the tufts without a random generator, so
        // the picture is the same each time. The roots stay within x = 10 to 709 and y = 680 to
        // 1239. For k = 6, 822 % 700 gives x = 132 and 534 % 560 gives y = 1214.
        const float x = static_cast<float>((k * 137) % 700) + 10;
        const float y = 680 + static_cast<float>((k * 89) % 560);
        p.Fill(shape::Leaf({x, y}, {x - 6, y - 18}, 6), Color::Hex(0x3E9430));
        p.Fill(shape::Leaf({x + 4, y}, {x + 10, y - 16}, 6), Color::Hex(0x56AE44));
        // Every third tuft gets a flower, 8 of the 22. Among those, odd k gives white petals and
        // even k yellow, so the colours alternate: 0 is yellow, 3 white, 6 yellow.
        if (k % 3 == 0) {
            const Color petal = k % 2 ? Color::White() : Color::Hex(0xFFE066);
            for (int a = 0; a < 5; ++a) {
                const float t = static_cast<float>(a) * 2 * kPi / 5;
                p.Fill(VectorPath().AddCircle({x + 20 + std::cos(t) * 5, y - 8 + std::sin(t) * 5}, 4), petal);
            }
            p.Fill(VectorPath().AddCircle({x + 20, y - 8}, 3), kOrangeBottom);
        }
    }
    // The pond at the bottom left.
    p.Fill(Ellipse({130, 1010}, 110, 42), Color::Hex(0x3E8ED0));
    p.Fill(Ellipse({124, 1002}, 90, 28), Color::Hex(0x6FB8EC));
    p.Fill(Ellipse({100, 996}, 30, 8), Color(1, 1, 1, 0.5f));
}

// Like the meadow, this fills a 720 by 1280 canvas from back to front. The stripes are faint white
// over the wall's gradient, and the wooden strip at the bottom is painted after them so that they
// stop at y = 1160.
void DrawGarden(Painter& p) {
    p.Fill(VectorPath().AddRect(0, 0, 720, 1280),
           Vertical(0, Color::Hex(0xFFE9D2), 1280, Color::Hex(0xF6C9A6)));
    // Wallpaper stripes and a window with the sky behind.
    for (int k = 0; k < 12; ++k)
        p.Fill(VectorPath().AddRect(static_cast<float>(k) * 64, 0, 28, 1280), Color(1, 1, 1, 0.18f));
    Toon(p, Rounded(200, 150, 320, 240, 18), Color::Hex(0x9AD8FF), Color::Hex(0xD8F2FF), 150, 390, 6);
    // The bars cross at the middle of the window, (360, 270). They are placed with their own
    // numbers, so moving the window means moving them too.
    p.Fill(VectorPath().AddRect(356, 150, 8, 240), Color::Hex(0x9A5E2C));
    p.Fill(VectorPath().AddRect(200, 266, 320, 8), Color::Hex(0x9A5E2C));
    p.Fill(VectorPath().AddRect(0, 1160, 720, 120),
           Vertical(1160, Color::Hex(0xB8804A), 1280, Color::Hex(0x8A5A2C)));
}

// --- The flowers --------------------------------------------------------------------------------------

constexpr std::array<Color, 8> kPetals{Color::Hex(0xFF6F91), Color::Hex(0xFFD23F), Color::Hex(0x9B6BFF),
                                       Color::Hex(0xFF8C42), Color::Hex(0x4FC3F7), Color::Hex(0xFFFFFF),
                                       Color::Hex(0xE53950), Color::Hex(0x7ED957)};

void Bloom(Painter& p, int kind) {
    const Vec2 c{46, 46};
    const Color petal = kPetals[static_cast<std::size_t>(kind)];
    // The count runs from 5 to 8 and repeats after four kinds, so kinds 1 and 5 both have 6 petals
    // and differ only by colour.
    const int petals = 5 + kind % 4;
    VectorPath all;
    for (int k = 0; k < petals; ++k) {
        // Subtracting a quarter turn makes the first petal point straight up, since y grows
        // downwards; without it the ring would start at the right.
        const float a = static_cast<float>(k) * 2 * kPi / static_cast<float>(petals) - kPi / 2;
        const Vec2 tip{c.x + std::cos(a) * 42, c.y + std::sin(a) * 42};
        // A petal is two overlapping circles. The inner one is centred 21 units out, and the outer
        // one 30 units out with radius 13 for odd kinds and 11 for even ones. The farthest reach
        // is 43, or 45 with the rim, which just fits the 46 from the centre to the edge.
        all.AddEllipse({(c.x + tip.x) / 2, (c.y + tip.y) / 2}, 14, 14);
        all.AddCircle({c.x + std::cos(a) * 30, c.y + std::sin(a) * 30}, kind % 2 ? 13.0f : 11.0f);
    }
    Toon(p, shape::Solid(all), Lighter(petal, 0.35f), petal, 4, 88, 2);
    // The golden middle covers the inner ends of the petals, and the face goes on top of it.
    Toon(p, VectorPath().AddCircle(c, 14), kGoldLight, kOrangeBottom, 32, 60, 2);
    Eye(p, {c.x - 5, c.y - 1}, 2.4f);
    Eye(p, {c.x + 5, c.y - 1}, 2.4f);
    p.Stroke(shape::Arc({c.x, c.y + 3}, 4, 1.4f, 20, 160), 1.4f, kRedDark);
}

void AddFlowers(RecipeBook& book) {
    book["flower/soil"] = UiRecipe(76, 30, [](Painter& p) {
        Toon(p, Ellipse({38, 15}, 34, 11), Color::Hex(0x8A5A34), Color::Hex(0x5E3A1E), 4, 26);
    });
    book["flower/sprout"] = UiRecipe(34, 30, [](Painter& p) {
        p.Fill(shape::Leaf({17, 28}, {5, 8}, 9), kLeafGreen);
        p.Fill(shape::Leaf({17, 28}, {29, 6}, 9), kLeafGreenDark);
    });
    // The stem fills the whole height of the part with no margin at top or bottom, so its ends
    // meet whatever is placed against those edges.
    book["flower/stem"] = UiRecipe(12, 100, [](Painter& p) {
        Toon(p, Rounded(3, 0, 6, 100, 3), kGreenTop, kGreenBottom, 0, 100, 1.2f);
    });
    book["flower/leaf"] = UiRecipe(44, 22, [](Painter& p) {
        const VectorPath leaf = shape::Leaf({2, 11}, {42, 11}, 18);
        Toon(p, leaf, kGreenTop, kGreenBottom, 2, 20, 1.4f);
        p.Stroke(shape::Line({{4, 11}, {36, 11}}), 1.2f, kGreenRim);
    });
    // Registers a bloom and a bud for kinds 0 to 7, such as "flower/bloom/3". The lambdas capture
    // kind by value; the loop variable is gone by the time they draw.
    for (int kind = 0; kind < 8; ++kind) {
        const std::string k = std::to_string(kind);
        book["flower/bloom/" + k] = UiRecipe(92, 92, [kind](Painter& p) { Bloom(p, kind); });
        book["flower/bud/" + k] = UiRecipe(34, 44, [kind](Painter& p) {
            const Color petal = kPetals[static_cast<std::size_t>(kind)];
            Toon(p, Ellipse({17, 20}, 12, 17), Lighter(petal, 0.3f), petal, 4, 38, 1.6f);
            // The two leaves come after the bud and cross over its lower half as a green cup.
            p.Fill(shape::Leaf({17, 42}, {6, 22}, 9), kLeafGreen);
            p.Fill(shape::Leaf({17, 42}, {28, 22}, 9), kLeafGreenDark);
        });
    }
    book["flower/pot"] = UiRecipe(110, 80, [](Painter& p) {
        VectorPath pot;
        pot.MoveTo({12, 14}).LineTo({98, 14}).LineTo({86, 76}).LineTo({24, 76}).Close();
        Toon(p, pot, kOrangeTop, kOrangeRim, 14, 76, 2.4f);
        // The lip is painted last and spans y = 4 to 22, so it covers the pot's upper edge at y =
        // 14 and overhangs it on both sides.
        Toon(p, Rounded(4, 4, 102, 18, 6), kOrangeTop, kOrangeBottom, 4, 22, 2.4f);
    });
    book["flower/shelf"] =
        Sliced(UiRecipe(160, 60,
                        [](Painter& p) {
                            p.Shadow(Rounded(4, 16, 152, 30, 6), {0, 6}, 6, Color(0, 0, 0, 0.35f));
                            Toon(p, Rounded(4, 14, 152, 30, 6), Color::Hex(0xD89A5C), Color::Hex(0x9A5E2C),
                                 14, 44, 2.4f);
                            p.Fill(Rounded(10, 18, 140, 6, 3), Color(1, 1, 1, 0.3f));
                        }),
               24);
    book["flower/topwood"] = Sliced(UiRecipe(160, 70,
                                             [](Painter& p) {
                                                 Toon(p, Rounded(4, 10, 152, 50, 10), Color::Hex(0xB8743C),
                                                      Color::Hex(0x7A4420), 10, 60, 2.4f);
                                                 for (float x : {30.0f, 80.0f, 130.0f})
                                                     p.Fill(VectorPath().AddCircle({x, 35}, 5), kGoldDark);
                                             }),
                                    28);
}

}  // namespace

// Adds the farm's and the flowers' recipes to the book. Nothing is painted here: the recipes store
// drawing functions that take the painter later, so they may not refer to locals of this function.
void AddFarmRecipes(RecipeBook& book) {
    AddChicken(book);
    AddQuadrupeds(book);
    // The number is both the key's suffix and the case drawn by Food, so the loop's limit has to
    // grow along with that switch.
    for (int type = 0; type < 7; ++type)
        book["farm/food/" + std::to_string(type)] = UiRecipe(96, 96, [type](Painter& p) { Food(p, type); });

    Recipe meadow;
    meadow.width = 720;
    meadow.height = 1280;
    meadow.scale = 1;
    meadow.pixelsPerUnit = 100;
    meadow.draw = DrawMeadow;
    book["bg/farm"] = meadow;
    // The garden starts as a copy of the finished meadow recipe and replaces only the drawing, so
    // both share size and scale. Any setting meant for both has to be made before this line.
    Recipe garden = meadow;
    garden.draw = DrawGarden;
    book["bg/flowers"] = garden;

    // A speech bubble for the animals' tips, with its tail at the bottom.
    book["farm/bubble"] = UiRecipe(72, 72, [](Painter& p) {
        VectorPath bubble;
        bubble.AddCircle({36, 32}, 28);
        // The tail's upper edge at y = 54 lies inside the circle, which ends at y = 60, so the two
        // join without a seam.
        bubble.AddPolygon({{28, 54}, {36, 70}, {44, 54}});
        const VectorPath solid = shape::Solid(bubble);
        p.Shadow(solid, {0, 2}, 3, Color(0, 0, 0, 0.3f));
        Toon(p, solid, Color::White(), kCreamShade, 4, 70, 2);
    });
    // The bowl an eating animal stands at.
    book["farm/bowl"] = UiRecipe(70, 34, [](Painter& p) {
        // The food is painted before the bowl, whose upper edge is level with the middle of this
        // ellipse at y = 10. Only its upper half stays visible, as a small heap.
        p.Fill(Ellipse({35, 10}, 28, 7), Color::Hex(0xC8A040));
        VectorPath bowl;
        bowl.MoveTo({5, 10}).CubicTo({8, 34}, {62, 34}, {65, 10}).Close();
        Toon(p, bowl, kBlueTop, kBlueBottom, 10, 32, 2);
    });
    // The menu's plate and its entries.
    book["farm/menu"] =
        Sliced(UiRecipe(200, 160,
                        [](Painter& p) {
                            p.Shadow(Rounded(6, 8, 188, 146, 26), {0, 4}, 8, Color(0, 0, 0, 0.35f));
                            Toon(p, Rounded(6, 6, 188, 146, 26), kPanel, kPanelShade, 6, 152, 3);
                        }),
               40);
    book["farm/entry"] = Sliced(
        UiRecipe(
            96, 120,
            [](Painter& p) { Toon(p, Rounded(4, 4, 88, 110, 16), Color::White(), kCreamShade, 4, 114, 2); }),
        30);
    book["farm/hunger/frame"] = Sliced(UiRecipe(80, 18,
                                                [](Painter& p) {
                                                    Toon(p, Rounded(2, 2, 76, 14, 7), Color::Hex(0x5A3A20),
                                                         Color::Hex(0x3A2414), 2, 16, 1.2f);
                                                }),
                                       8);
    // The fill uses the same 80 by 18 canvas as the frame and starts 2 units further in on each
    // side, so the two line up when laid over each other at the same place and size.
    book["farm/hunger/fill"] = Sliced(
        UiRecipe(
            80, 18,
            [](Painter& p) { p.Fill(Rounded(4, 4, 72, 10, 5), Vertical(4, kGreenTop, 14, kGreenBottom)); }),
        8);
    // A round green plus, and an arrow pointing right.
    book["farm/plus"] = UiRecipe(56, 56, [](Painter& p) {
        const VectorPath disc = VectorPath().AddCircle({28, 28}, 24);
        p.Shadow(disc, {0, 2}, 3, Color(0, 0, 0, 0.35f));
        Toon(p, disc, kGreenTop, kGreenBottom, 4, 52, 2);
        VectorPath cross;
        // Both bars are centred on (28, 28), the centre of the disc: one covers x = 24 to 32 and
        // the other y = 24 to 32.
        cross.AddRoundedRect(24, 14, 8, 28, 3).AddRoundedRect(14, 24, 28, 8, 3);
        p.Fill(shape::Solid(cross), Color::White());
    });
    book["farm/arrow"] = UiRecipe(70, 70, [](Painter& p) {
        VectorPath arrow;
        // The outline mirrors about y = 35, the middle of the part: the shaft spans 26 to 44 and
        // the head 10 to 60, with the tip at x = 64. Keep the pairs symmetric when changing a
        // point.
        arrow.AddPolygon({{8, 26}, {38, 26}, {38, 10}, {64, 35}, {38, 60}, {38, 44}, {8, 44}});
        Toon(p, arrow, kGreenTop, kGreenBottom, 10, 60, 2);
    });
    AddFlowers(book);
}

}  // namespace art
