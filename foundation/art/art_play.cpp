// Art of play in a match level: the score plate and chain badges, the booster bar's slots and count
// badges, the tutorial's pointer, and the effects of the fireworks, the wand and a lit star.
//
//   play/score/plate          rounded dark plate behind the score and star bar (320 x 110, sliced)
//   play/combo/black, play/combo/red   chain badges (120 x 60)
//   play/slot                 round booster slot (96 x 96)
//   play/badge/green, play/badge/red, play/badge/gem   small count badges (44 x 44)
//   play/guide/hand           tutorial pointer, drawn in the card frame's units (world)
//   play/rocket               the firework rocket (UI, 36 x 72)
//   play/blast, play/sparkle  a firework's burst and the wand's sparkles (world, card-sized units)
//   play/star_burst           rays behind a star that lights (UI, 160 x 160)
#include <cmath>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

void DrawPlate(Painter& p) {
    VectorPath plate;
    plate.AddRoundedRect(4, 4, 312, 102, 28);
    p.Shadow(plate, {0, 3}, 6, Color(0, 0, 0, 0.35f));
    p.Fill(plate, Vertical(4, Color(0.08f, 0.20f, 0.12f, 0.78f), 106, Color(0.03f, 0.10f, 0.06f, 0.85f)));
    p.Stroke(plate, 2.5f, Color(kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.55f));
}

void DrawComboBadge(Painter& p, bool red) {
    const Color top = red ? Color::Hex(0xFF6A5E) : Color::Hex(0x5A6278);
    const Color bottom = red ? kRedDark : kInk;
    VectorPath pill;
    pill.AddRoundedRect(4, 6, 112, 48, 24);
    p.Shadow(pill, {0, 3}, 5, Color(0, 0, 0, 0.4f));
    p.Fill(pill, Vertical(6, top, 54, bottom));
    p.Stroke(pill, 3, kGold);
    VectorPath gloss;
    gloss.AddRoundedRect(14, 10, 92, 16, 8);
    p.Fill(gloss, Color(1, 1, 1, 0.25f));
    // The chain's suit at the left end.
    const Suit suit = red ? Suit::Hearts : Suit::Spades;
    p.Fill(shape::SuitShape(suit, {30, 30}, 26), Color::White());
}

void DrawSlot(Painter& p) {
    const Vec2 c{48, 46};
    VectorPath base, face, inner;
    base.AddCircle({c.x, c.y + 4}, 42);
    face.AddCircle(c, 42);
    inner.AddCircle(c, 35);
    p.Shadow(base, {0, 2}, 5, Color(0, 0, 0, 0.4f));
    p.Fill(base, kPanelRimDark);
    p.Fill(face, Vertical(c.y - 42, kGoldLight, c.y + 42, kGoldDark));
    p.Fill(inner, Vertical(c.y - 35, kPanel, c.y + 35, kPanelShade));
}

void DrawBadge(Painter& p, Color top, Color bottom) {
    VectorPath dot;
    dot.AddCircle({22, 22}, 19);
    p.Shadow(dot, {0, 2}, 3, Color(0, 0, 0, 0.4f));
    p.Fill(dot, Vertical(3, top, 41, bottom));
    p.Stroke(dot, 2.5f, Color::White());
}

void DrawGemBadge(Painter& p) {
    DrawBadge(p, kPurpleTop, kPurpleBottom);
    VectorPath gem;
    gem.AddPolygon({{22, 10}, {32, 20}, {22, 34}, {12, 20}});
    p.Fill(gem, Vertical(10, Color::Hex(0xB8F0FF), 34, Color::Hex(0x3AA0E0)));
}

// A pointing hand, finger up-left, its tip at the top left of its frame so that it points at the card.
void DrawHand(Painter& p) {
    p.Save();
    p.Rotate(-25, {60, 60});
    VectorPath finger, palm;
    finger.AddRoundedRect(44, 8, 22, 60, 11);
    palm.AddRoundedRect(34, 48, 52, 52, 18);
    VectorPath cuff;
    cuff.AddRoundedRect(38, 96, 44, 18, 6);
    for (const VectorPath* limb : {&finger, &palm})
        p.Shadow(*limb, {0, 3}, 5, Color(0, 0, 0, 0.45f));
    const Paint skin = Vertical(8, Color::Hex(0xFFF1E2), 100, Color::Hex(0xF2C9A6));
    p.Fill(palm, skin);
    p.Fill(finger, skin);
    p.Stroke(palm, 3, kInk);
    p.Stroke(finger, 3, kInk);
    p.Fill(cuff, Vertical(96, kBlueTop, 114, kBlueBottom));
    p.Stroke(cuff, 3, kInk);
    p.Restore();
}

void DrawRocket(Painter& p) {
    VectorPath body, nose, flame;
    body.AddRoundedRect(11, 16, 14, 38, 5);
    nose.AddPolygon({{18, 2}, {26, 18}, {10, 18}});
    flame.AddPolygon({{12, 54}, {24, 54}, {18, 70}});
    p.Glow(flame, 6, Color(1, 0.7f, 0.2f, 0.8f));
    p.Fill(flame, Vertical(54, kGoldLight, 70, Color::Hex(0xFF6A1E)));
    p.Fill(body, Vertical(16, kRedTop, 54, kRedBottom));
    p.Fill(nose, kGold);
    p.Stroke(body, 1.5f, kRedRim);
}

void DrawBurst(Painter& p, float size, Color core, Color rays, int points) {
    const Vec2 c{size / 2, size / 2};
    p.Glow(shape::Star(c, size * 0.45f, size * 0.16f, points), size * 0.06f, rays);
    p.Fill(shape::Star(c, size * 0.45f, size * 0.16f, points), rays);
    VectorPath centre;
    centre.AddCircle(c, size * 0.14f);
    p.Fill(centre, Paint::Radial(c, size * 0.14f, Color::White(), core));
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.0f * engine::kDeg2Rad;
        p.Fill(shape::Sparkle({c.x + std::cos(a) * size * 0.36f, c.y + std::sin(a) * size * 0.36f},
                              size * 0.07f),
               Color::White());
    }
}

}  // namespace

void AddPlayRecipes(RecipeBook& book) {
    Recipe plate = UiRecipe(320, 110, DrawPlate);
    plate.borderL = plate.borderR = plate.borderT = plate.borderB = 34;
    book["play/score/plate"] = plate;
    book["play/combo/black"] = UiRecipe(120, 60, [](Painter& p) { DrawComboBadge(p, false); });
    book["play/combo/red"] = UiRecipe(120, 60, [](Painter& p) { DrawComboBadge(p, true); });
    book["play/slot"] = UiRecipe(96, 96, DrawSlot);
    book["play/badge/green"] = UiRecipe(44, 44, [](Painter& p) { DrawBadge(p, kGreenTop, kGreenBottom); });
    book["play/badge/red"] = UiRecipe(44, 44, [](Painter& p) { DrawBadge(p, kRedTop, kRedBottom); });
    book["play/badge/gem"] = UiRecipe(44, 44, DrawGemBadge);
    book["play/guide/hand"] = WorldRecipe(120, 120, DrawHand);
    book["play/rocket"] = UiRecipe(36, 72, DrawRocket);
    book["play/blast"] = WorldRecipe(200, 200, [](Painter& p) {
        DrawBurst(p, 200, Color::Hex(0xFFB020), Color(1, 0.85f, 0.3f, 0.9f), 12);
    });
    book["play/sparkle"] = WorldRecipe(200, 200, [](Painter& p) {
        DrawBurst(p, 200, Color::Hex(0x9A6CFF), Color(0.8f, 0.7f, 1, 0.85f), 8);
    });
    book["play/star_burst"] =
        UiRecipe(160, 160, [](Painter& p) { DrawBurst(p, 160, kGold, Color(1, 0.95f, 0.6f, 0.8f), 10); });
}

}  // namespace art
