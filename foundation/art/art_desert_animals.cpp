// The pyramid map's desert animals, the parts their skeletons (anim/desert_*) are drawn from: the camel,
// the fennec fox, the lizard and the scorpion. Each faces left, its head at the left of its body, in the
// map's toon style: a dark brown outline, a coat lit from above and a soft gloss (y grows downwards).
#include <cmath>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

// Toon draws its rims in this colour, and the camel's and lizard's mouths and the scorpion's leg
// edges use it directly, so a change here shifts all of them together.
constexpr Color kOutline = Color::Hex(0x4A2C14);
constexpr Color kCamel = Color::Hex(0xE2B06A), kCamelDark = Color::Hex(0xB9803E);
// Inside the unnamed namespace this kCream hides any kCream brought in by the using-directive,
// because those names rank as if declared in an outer scope.
constexpr Color kFox = Color::Hex(0xF4C27E), kFoxDark = Color::Hex(0xD88E40), kCream = Color::Hex(0xFFF2DC);
constexpr Color kLizard = Color::Hex(0x9AD46A), kLizardDark = Color::Hex(0x4E9A3A);
constexpr Color kScorpion = Color::Hex(0xD98A44), kScorpionDark = Color::Hex(0x8E4A1E);

VectorPath Ellipse(Vec2 c, float rx, float ry) {
    return VectorPath().AddEllipse(c, rx, ry);
}

// The stroke goes down first at twice the rim width and the fill then covers its inner half, so a
// rim of 2.2 is stroked 4.4 wide and shows 2.2 outside the path. Paths therefore need at least
// that much room to the part's edge. y0 and y1 are gradient ends in the part's own coordinates,
// not measured from the path.
void Toon(Painter& p, const VectorPath& path, Color top, Color bottom, float y0, float y1, float rim = 2.2f) {
    p.Stroke(path, rim * 2, kOutline);
    p.Fill(path, Vertical(y0, top, y1, bottom));
}

// The white is translucent and only lightens what is already painted, so this has to come after
// the coat.
void Gloss(Painter& p, Vec2 c, float rx, float ry) {
    p.Fill(Ellipse(c, rx, ry), Color(1, 1, 1, 0.28f));
}

// The highlight sits up and to the left. Its far edge is about 0.9 r from the centre (0.35 r on
// both axes, plus its own 0.4 r), so it stays within the pupil at any size.
void Eye(Painter& p, Vec2 c, float r) {
    p.Fill(VectorPath().AddCircle(c, r), kInk);
    p.Fill(VectorPath().AddCircle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.4f), Color::White());
}

// A leg hanging from its top: a rounded bar with a darker foot.
void Leg(Painter& p, float w, float h, Color top, Color bottom, Color foot, float knee) {
    VectorPath leg;
    // The side margins of 0.18 w centre the bar, which runs from y = 2 to h - 2 to leave room for
    // the rim.
    leg.AddRoundedRect(w * 0.18f, 2, w * 0.64f, h - 4, w * 0.3f);
    // The knee is a fraction of the height, and 0 leaves the joint out. For the camel, 0.55 of 56
    // puts it at y = 30.8, where its half-width of 6.7 bulges past the bar's 5.1.
    if (knee > 0) leg.AddEllipse({w / 2, h * knee}, w * 0.42f, w * 0.3f);
    Toon(p, shape::Solid(leg), top, bottom, 0, h, 1.6f);
    // The foot ends level with the bar at h - 2. It is wider than the bar but narrower than bar
    // and rim together (12.2 against 13.4 for the camel), so a thin line of outline remains beside
    // it.
    p.Fill(VectorPath().AddRoundedRect(w * 0.12f, h - 9, w * 0.76f, 7, 3), foot);
}

void AddCamel(RecipeBook& book) {
    book["pyramid/map/camel/body"] = UiRecipe(120, 84, [](Painter& p) {
        VectorPath body;
        // The belly spans y 36 to 80 and the hump 8 to 60, so they overlap and read as one
        // silhouette. Paths made of several contours go through shape::Solid before Toon.
        body.AddEllipse({60, 58}, 52, 22).AddEllipse({66, 34}, 30, 26);
        Toon(p, shape::Solid(body), kCamel, kCamelDark, 8, 82);
        Gloss(p, {62, 22}, 16, 7);
        // A saddle cloth over the hump.
        VectorPath cloth;
        // The top corners at x = 40 and 92 fall just inside the hump's edge at that height;
        // widening the cloth would make it stick out past the back.
        cloth.MoveTo({40, 46})
            .CubicTo({52, 40}, {80, 40}, {92, 46})
            .LineTo({88, 64})
            .LineTo({44, 64})
            .Close();
        Toon(p, cloth, kRedTop, kRedBottom, 40, 64, 1.4f);
        // The beads sit on the hem at x = 48, 57.5, 67, 76.5 and 86, between its ends at 44 and
        // 88.
        for (int k = 0; k < 5; ++k)
            p.Fill(VectorPath().AddCircle({48 + 9.5f * static_cast<float>(k), 64}, 2.6f), kGoldLight);
    });
    book["pyramid/map/camel/neck"] = UiRecipe(60, 86, [](Painter& p) {
        VectorPath neck;
        neck.MoveTo({28, 84}).CubicTo({26, 60}, {10, 46}, {10, 26}).LineTo({34, 20});
        neck.CubicTo({36, 40}, {54, 56}, {58, 82}).Close();
        VectorPath head;
        head.AddEllipse({20, 18}, 16, 11).AddEllipse({8, 23}, 8, 7);
        // The neck must be painted before the head: its cut top edge, from (10, 26) to (34, 20),
        // lies within the skull's ellipse and is hidden by it.
        Toon(p, shape::Solid(neck), kCamel, kCamelDark, 20, 86);
        Toon(p, shape::Solid(head), Lighter(kCamel, 0.1f), kCamel, 6, 30);
        // The ear, the sleepy eye, the nostril and the mouth.
        Toon(p, Ellipse({30, 8}, 4, 6), kCamel, kCamelDark, 2, 14, 1.4f);
        p.Stroke(shape::Line({{15, 15}, {19, 17}, {23, 15}}), 2, kInk);
        p.Fill(Ellipse({3, 21}, 1.6f, 1.2f), kInk);
        p.Stroke(shape::Line({{2, 27}, {8, 28}}), 1.6f, kOutline);
    });
    book["pyramid/map/camel/leg"] =
        UiRecipe(16, 56, [](Painter& p) { Leg(p, 16, 56, kCamel, kCamelDark, Color::Hex(0x6E4520), 0.55f); });
    book["pyramid/map/camel/tail"] = UiRecipe(14, 36, [](Painter& p) {
        p.Stroke(shape::Line({{7, 2}, {7, 26}}), 4, kCamelDark);
        // The tuft starts at y = 23 and covers the end of the tail's line at 26.
        Toon(p, Ellipse({7, 29}, 4.5f, 6), Color::Hex(0x8A5A2A), Color::Hex(0x5E3A18), 22, 35, 1.2f);
    });
}

void AddFox(RecipeBook& book) {
    book["pyramid/map/fox/body"] = UiRecipe(70, 44, [](Painter& p) {
        Toon(p, Ellipse({35, 22}, 31, 17), kFox, kFoxDark, 4, 40);
        p.Fill(Ellipse({24, 30}, 14, 7), kCream);
        Gloss(p, {36, 12}, 14, 4);
    });
    book["pyramid/map/fox/head"] = UiRecipe(56, 46, [](Painter& p) {
        VectorPath head;
        head.AddEllipse({32, 24}, 19, 16);
        // The muzzle is a second contour that overlaps the skull and narrows to (2, 30), where the
        // nose is later painted over its tip.
        head.MoveTo({20, 20}).LineTo({2, 30}).LineTo({18, 36}).Close();
        Toon(p, shape::Solid(head), kFox, kFoxDark, 8, 40);
        p.Fill(Ellipse({24, 32}, 12, 7), kCream);
        p.Fill(VectorPath().AddCircle({3, 30}, 3), kInk);
        Eye(p, {24, 22}, 3.4f);
        Eye(p, {38, 21}, 3.4f);
        p.Fill(Ellipse({44, 30}, 4, 2.6f), Color(1, 0.45f, 0.45f, 0.5f));
    });
    book["pyramid/map/fox/ear"] = UiRecipe(22, 36, [](Painter& p) {
        VectorPath ear;
        ear.MoveTo({2, 34}).CubicTo({2, 16}, {8, 2}, {11, 2}).CubicTo({14, 2}, {20, 16}, {20, 34}).Close();
        Toon(p, ear, kFox, kFoxDark, 0, 36, 1.6f);
        VectorPath inner;
        // The inner ear repeats the outer curve, inset by 4 at each side of the base and 6 at the
        // tip, which leaves a border of fur.
        inner.MoveTo({6, 32}).CubicTo({6, 18}, {9, 8}, {11, 8}).CubicTo({13, 8}, {16, 18}, {16, 32}).Close();
        p.Fill(inner, Vertical(8, Color::Hex(0xFFC4B0), 32, Color::Hex(0xF08A78)));
    });
    book["pyramid/map/fox/tail"] = UiRecipe(50, 30, [](Painter& p) {
        VectorPath tail;
        // The root is the narrow end at x = 2, and the cream tip lies at the far right.
        tail.MoveTo({2, 16}).CubicTo({14, 2}, {38, 0}, {48, 10}).CubicTo({46, 24}, {20, 30}, {2, 18}).Close();
        Toon(p, tail, kFox, kFoxDark, 0, 30, 1.6f);
        p.Fill(Ellipse({42, 13}, 6, 6), kCream);
    });
    book["pyramid/map/fox/leg"] =
        UiRecipe(10, 22, [](Painter& p) { Leg(p, 10, 22, kFox, kFoxDark, kCream, 0); });
}

void AddLizard(RecipeBook& book) {
    book["pyramid/map/lizard/body"] = UiRecipe(70, 26, [](Painter& p) {
        Toon(p, Ellipse({35, 13}, 32, 10), kLizard, kLizardDark, 3, 23);
        for (int k = 0; k < 4; ++k)
            p.Fill(Ellipse({18 + 11 * static_cast<float>(k), 10}, 3.4f, 2.4f), Color::Hex(0xE8C04A));
        // Painted after the spots, so the shine passes over their upper edges too.
        Gloss(p, {34, 7}, 16, 2.5f);
    });
    book["pyramid/map/lizard/head"] = UiRecipe(34, 22, [](Painter& p) {
        VectorPath head;
        head.MoveTo({32, 8}).CubicTo({22, 2}, {6, 4}, {2, 12}).CubicTo({6, 18}, {22, 20}, {32, 16}).Close();
        Toon(p, head, kLizard, kLizardDark, 2, 20, 1.6f);
        Eye(p, {14, 9}, 2.6f);
        p.Stroke(shape::Line({{3, 13}, {12, 14}}), 1.2f, kOutline);
    });
    book["pyramid/map/lizard/tail"] = UiRecipe(60, 18, [](Painter& p) {
        VectorPath tail;
        // The root is the 12-unit edge at x = 1, and the tail tapers to a point at (58, 12).
        tail.MoveTo({1, 3}).CubicTo({20, 4}, {40, 8}, {58, 12}).CubicTo({40, 14}, {20, 16}, {1, 15}).Close();
        Toon(p, tail, kLizard, kLizardDark, 2, 16, 1.4f);
    });
    book["pyramid/map/lizard/leg"] = UiRecipe(14, 14, [](Painter& p) {
        VectorPath leg;
        leg.MoveTo({5, 1})
            .LineTo({9, 1})
            .LineTo({11, 9})
            .LineTo({13, 12})
            .LineTo({2, 12})
            .LineTo({4, 9})
            .Close();
        Toon(p, leg, kLizard, kLizardDark, 0, 14, 1.2f);
    });
}

void AddScorpion(RecipeBook& book) {
    book["pyramid/map/scorpion/body"] = UiRecipe(56, 30, [](Painter& p) {
        Toon(p, Ellipse({28, 15}, 25, 11), kScorpion, kScorpionDark, 4, 26);
        // Counting from 1 puts the ridges at x = 19, 28 and 37; a ridge for 0 would fall at 10,
        // across the eye.
        for (int k = 1; k < 4; ++k) {
            const float x = 10 + 9 * static_cast<float>(k);
            p.Stroke(shape::Line({{x, 7}, {x + 1, 23}}), 1.4f, kScorpionDark);
        }
        Eye(p, {8, 12}, 2.2f);
        Gloss(p, {28, 9}, 12, 2.5f);
    });
    book["pyramid/map/scorpion/legs"] = UiRecipe(60, 18, [](Painter& p) {
        for (int k = 0; k < 4; ++k) {
            const float x = 14 + 10 * static_cast<float>(k);
            // An open line has no area for Toon to fill, so the rim is a wider stroke laid under a
            // thinner one, showing 0.9 on each side. All four legs share one part and can only
            // move together.
            p.Stroke(shape::Line({{x, 2}, {x - 5, 10}, {x - 7, 16}}), 3.6f, kOutline);
            p.Stroke(shape::Line({{x, 2}, {x - 5, 10}, {x - 7, 16}}), 1.8f, kScorpionDark);
        }
    });
    book["pyramid/map/scorpion/claw"] = UiRecipe(30, 20, [](Painter& p) {
        VectorPath claw;
        claw.MoveTo({29, 12}).LineTo({18, 11});
        // The path turns in to (10, 9) between the two tips, cutting the gap of the pincers, which
        // open to the left.
        claw.CubicTo({12, 2}, {2, 2}, {1, 8}).LineTo({10, 9}).LineTo({2, 13});
        claw.CubicTo({4, 19}, {14, 19}, {18, 14}).LineTo({29, 15}).Close();
        Toon(p, claw, kScorpion, kScorpionDark, 2, 18, 1.4f);
    });
    book["pyramid/map/scorpion/tail1"] = UiRecipe(26, 16, [](Painter& p) {
        VectorPath tail;
        // The segments span x 1 to 15 and 11 to 25; the 4-unit overlap keeps them joined.
        tail.AddEllipse({8, 8}, 7, 6).AddEllipse({18, 8}, 7, 5.5f);
        Toon(p, shape::Solid(tail), kScorpion, kScorpionDark, 2, 14, 1.4f);
    });
    book["pyramid/map/scorpion/tail2"] = UiRecipe(30, 24, [](Painter& p) {
        VectorPath tail;
        tail.AddEllipse({7, 12}, 6.5f, 5.5f).AddEllipse({16, 12}, 6, 5);
        Toon(p, shape::Solid(tail), kScorpion, kScorpionDark, 6, 18, 1.4f);
        VectorPath sting;
        sting.MoveTo({20, 8})
            .CubicTo({28, 8}, {30, 16}, {26, 22})
            .CubicTo({26, 16}, {22, 15}, {20, 16})
            .Close();
        Toon(p, sting, Color::Hex(0x5E3A18), Color::Hex(0x3A2210), 8, 22, 1.2f);
    });
}

}  // namespace

// The four calls write separate keys, so their order does not matter. The painting lambdas capture
// nothing and rely on no local of the functions that register them.
void AddDesertAnimalRecipes(RecipeBook& book) {
    AddCamel(book);
    AddFox(book);
    AddLizard(book);
    AddScorpion(book);
}

}  // namespace art
