// The art of the level results and their rewards: the piggy bank, the extra-cards wheel with its
// pointer, the level clock, and the tips' pictures.
#include <cmath>
#include <numbers>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {

namespace {

// A round pink piggy seen from the side, a coin slot on its back; `full` gives it a gold glow and
// closed happy eyes.
void DrawPiggy(Painter& p, bool full) {
    const Vec2 c{100, 96};
    const Color pink = Color::Hex(0xF59AB5), pinkDark = Color::Hex(0xC85A7E),
                pinkLight = Color::Hex(0xFFD0DE);
    // The halo is painted before any part of the pig, so the body and legs cover its middle and
    // the gold shows around them.
    if (full) {
        VectorPath halo;
        halo.AddCircle(c, 90);
        p.Glow(halo, 18, palette::kGoldLight.WithAlpha(0.8f));
    }
    // The x values are the legs' centres, hence the - 11 for half of their width of 22. The legs
    // start at c.y + 40 while the body reaches down to c.y + 62, so painting them first tucks them
    // behind it.
    VectorPath legs;
    for (float x : {-48.0f, -20.0f, 26.0f, 52.0f})
        legs.AddRoundedRect(c.x + x - 11, c.y + 40, 22, 34, 9);
    p.Fill(legs, pinkDark);
    VectorPath body;
    body.AddEllipse(c, 78, 62);
    p.Shadow(body, {0, 4}, 6, Color(0.3f, 0.05f, 0.15f, 0.4f));
    p.Fill(body, Vertical(c.y - 62, pinkLight, c.y + 62, pink));
    p.Stroke(body, 3, pinkDark);
    VectorPath ear;
    ear.MoveTo({c.x + 22, c.y - 52}).LineTo({c.x + 36, c.y - 84}).LineTo({c.x + 50, c.y - 46}).Close();
    p.Fill(ear, pink);
    p.Stroke(ear, 3, pinkDark);
    VectorPath snout;
    snout.AddEllipse({c.x + 74, c.y + 4}, 18, 22);
    p.Fill(snout, Color::Hex(0xF7B3C7));
    p.Stroke(snout, 3, pinkDark);
    VectorPath nostrils;
    nostrils.AddEllipse({c.x + 74, c.y - 4}, 4, 5).AddEllipse({c.x + 74, c.y + 12}, 4, 5);
    p.Fill(nostrils, pinkDark);
    if (full) {
        VectorPath eye = shape::Line({{c.x + 34, c.y - 18}, {c.x + 42, c.y - 26}, {c.x + 50, c.y - 18}});
        p.Stroke(eye, 4, palette::kInk);
    } else {
        VectorPath eye;
        eye.AddCircle({c.x + 42, c.y - 18}, 7);
        p.Fill(eye, palette::kInk);
        VectorPath glint;
        glint.AddCircle({c.x + 44, c.y - 21}, 2.5f);
        p.Fill(glint, Color::White());
    }
    VectorPath cheek;
    cheek.AddEllipse({c.x + 40, c.y + 10}, 10, 6);
    p.Fill(cheek, Color::Hex(0xFF7FA0, 0.7f));
    VectorPath slot;
    slot.AddRoundedRect(c.x - 30, c.y - 60, 44, 9, 4);
    p.Fill(slot, pinkDark);
    // The tail starts at c.x - 76, just inside the body's left edge at c.x - 78, so no gap opens
    // between them.
    VectorPath tail =
        shape::Line({{c.x - 76, c.y - 6}, {c.x - 90, c.y - 14}, {c.x - 84, c.y - 26}, {c.x - 94, c.y - 30}});
    p.Stroke(tail, 4, pinkDark);
    VectorPath shine;
    shine.AddEllipse({c.x - 24, c.y - 30}, 26, 12);
    p.Fill(shine, Color(1, 1, 1, 0.45f));
}

// The wheel of eight sectors: sector k is centred k x 45 degrees clockwise from the top, so a wheel
// turned counter-clockwise by k x 45 degrees brings it under the pointer; odd sectors "+5" cards, even
// ones a tool.
void DrawWheel(Painter& p) {
    const Vec2 c{200, 200};
    // The rim's radius is r + 12 = 198, which leaves 2 units of the 400-unit canvas on each side.
    const float r = 186;
    VectorPath rim;
    rim.AddCircle(c, r + 12);
    p.Shadow(rim, {0, 6}, 10, Color(0, 0, 0, 0.45f));
    p.Fill(rim, Vertical(c.y - r, palette::kGoldLight, c.y + r, palette::kGoldDeep));
    const Color colours[2] = {palette::kBlueTop, palette::kOrangeTop};
    // A negative entry marks a "+5" sector. For the others only the sign is read here: the number
    // itself isn't drawn, and the sector gets a blank badge.
    const int tools[8] = {0, -1, 4, -1, 5, -1, 3, -1};
    for (int k = 0; k < 8; ++k) {
        // Screen angles: clockwise from +x, y down; the top is -90.
        const float mid = -90.0f + 45.0f * static_cast<float>(k);
        VectorPath wedge;
        wedge.MoveTo(c);
        const int steps = 12;
        // The loop includes both ends, giving 13 points 3.75 degrees apart. Sector 0 runs from
        // -112.5 to -67.5 degrees, and its last point is the first of sector 1, so the wedges meet
        // without gaps. The chords stray from the true circle by about 0.1 units.
        for (int s = 0; s <= steps; ++s) {
            const float a =
                (mid - 22.5f + 45.0f * static_cast<float>(s) / steps) * std::numbers::pi_v<float> / 180;
            wedge.LineTo({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        wedge.Close();
        p.Fill(wedge, colours[k % 2]);
        p.Stroke(wedge, 3, Color::White().WithAlpha(0.8f));
        const float a = mid * std::numbers::pi_v<float> / 180;
        // The label's centre lies on the sector's middle line at 64% of the radius. For sector 0
        // that is about (200, 81), for sector 2 about (319, 200).
        const Vec2 at{c.x + r * 0.64f * std::cos(a), c.y + r * 0.64f * std::sin(a)};
        p.Save();
        // mid + 90 equals 45 x k, so the top of each label faces the rim and the label of the
        // sector under the pointer reads upright.
        p.Rotate(mid + 90, at);
        if (tools[k] < 0) {
            TextStyle style;
            style.outline = 3;
            style.outlineColor = palette::kInk;
            p.Text("+5", at, 46, Paint::Solid(Color::White()), style);
        } else {
            VectorPath badge;
            badge.AddCircle(at, 30);
            p.Fill(badge, Color::White().WithAlpha(0.9f));  // the tool's icon sits on it
        }
        p.Restore();
    }
    // The hub goes on last because it hides the point where the eight wedges and their white
    // strokes meet.
    VectorPath hub;
    hub.AddCircle(c, 34);
    p.Fill(hub, Vertical(c.y - 34, palette::kGoldLight, c.y + 34, palette::kGoldDark));
    p.Stroke(hub, 4, palette::kGoldDeep);
}

// The broad side is at the top and the point at y = 78, so the arrow points down, at the sector on
// top of the wheel.
void DrawPointer(Painter& p) {
    VectorPath arrow;
    arrow.MoveTo({10, 8}).LineTo({70, 8}).LineTo({40, 78}).Close();
    p.Shadow(arrow, {0, 3}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(arrow, Vertical(8, palette::kRedTop, 78, palette::kRedBottom));
    p.Stroke(arrow, 3, palette::kRedRim);
}

void DrawClock(Painter& p) {
    const Vec2 c{32, 34};
    VectorPath face;
    face.AddCircle(c, 26);
    p.Fill(face, Color::White());
    p.Stroke(face, 5, palette::kBlueRim);
    // Both hands are a single line bent at the centre: 16 units straight up, then the shorter one
    // to the lower right.
    p.Stroke(shape::Line({{c.x, c.y - 16}, c, {c.x + 12, c.y + 6}}), 4, palette::kInk);
    VectorPath knob;
    // The knob ends at y = 8, where the face's circle begins. The blue stroke reaches 2.5 units
    // further out, so the two join.
    knob.AddRoundedRect(c.x - 7, 0, 14, 8, 3);
    p.Fill(knob, palette::kBlueRim);
}

void DrawGear(Painter& p) {
    const Vec2 c{44, 44};
    VectorPath disc;
    disc.AddCircle(c, 40);
    p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.35f));
    p.Fill(disc, Vertical(4, palette::kBlueTop, 84, palette::kBlueBottom));
    p.Stroke(disc, 3, palette::kBlueRim);
    VectorPath gear = shape::Star(c, 26, 19, 8);
    VectorPath hole;
    hole.AddCircle(c, 9);
    // The hole is cut out of the gear, not painted over it, so the disc's own gradient shows
    // through.
    p.Fill(shape::Ring(gear, hole), Color::White());
}

}  // namespace

// Both piggies share one canvas size and one centre, so they can replace each other in place. The
// wheel and its pointer are separate sprites, so the wheel can turn while the pointer stays still.
void AddResultsRecipes(RecipeBook& book) {
    book["results/piggy"] = UiRecipe(200, 190, [](Painter& p) { DrawPiggy(p, false); });
    book["results/piggy/full"] = UiRecipe(200, 190, [](Painter& p) { DrawPiggy(p, true); });
    book["results/wheel"] = UiRecipe(400, 400, DrawWheel);
    book["results/wheel/pointer"] = UiRecipe(80, 86, DrawPointer);
    book["results/clock"] = UiRecipe(64, 64, DrawClock);
    book["results/settings"] = UiRecipe(88, 88, DrawGear);
}

}  // namespace art
