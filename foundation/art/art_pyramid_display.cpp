// The pyramid play screen's own pictures: the seed of the seed counter and the hammer of the tool bar.
#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

// A plump seed with a sprout, in the counter's greens.
void DrawSeed(Painter& p) {
    // The points of the seed, shine, stem and leaf are offsets from `c`, so moving it moves the
    // whole picture.
    const Vec2 c{48, 56};
    VectorPath seed;
    // The two curves mirror each other: down the right flank, then up the left. The control points
    // lie 30 and 32 units out, but the curve reaches only about 23 units from the middle, since (3
    // * 30 + 3 * 32) / 8 = 23.25.
    seed.MoveTo({c.x, c.y - 30})
        .CubicTo({c.x + 30, c.y - 26}, {c.x + 32, c.y + 28}, {c.x, c.y + 30})
        .CubicTo({c.x - 32, c.y + 28}, {c.x - 30, c.y - 26}, {c.x, c.y - 30})
        .Close();
    p.Shadow(seed, {0, 3}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(seed, Vertical(c.y - 30, Color::Hex(0xE2B274), c.y + 30, Color::Hex(0x8A5526)));
    p.Stroke(seed, 2, Color::Hex(0x5E3514));
    VectorPath shine;
    shine.AddEllipse({c.x - 9, c.y - 10}, 6, 11);
    p.Fill(shine, Color(1, 1, 1, 0.35f));
    VectorPath stem;
    // The stem starts 2 units below the seed's top, so no gap shows between them.
    stem.MoveTo({c.x, c.y - 28}).QuadTo({c.x + 2, c.y - 40}, {c.x - 2, c.y - 46});
    p.Stroke(stem, 4, kGreenBottom);
    VectorPath leaf;
    leaf.MoveTo({c.x - 2, c.y - 44})
        .QuadTo({c.x + 16, c.y - 56}, {c.x + 26, c.y - 44})
        .QuadTo({c.x + 12, c.y - 34}, {c.x - 2, c.y - 44})
        .Close();
    p.Fill(leaf, Vertical(c.y - 56, kGreenTop, c.y - 34, kGreenBottom));
    p.Stroke(leaf, 1.5f, Color::Hex(0x2A6E1E));
}

// A wooden-handled steel hammer, tilted to strike.
void DrawHammer(Painter& p) {
    // The parts are laid out upright and tilted together by this rotation, which lasts until
    // Restore.
    p.Save();
    p.Rotate(-35, {60, 62});
    VectorPath handle;
    handle.AddRoundedRect(54, 44, 13, 68, 6);
    p.Shadow(handle, {2, 3}, 4, Color(0, 0, 0, 0.4f));
    // The gradient runs across the handle's width, x 54 to 67, which makes it look round.
    p.Fill(handle, Paint::Linear({54, 0}, Color::Hex(0xD8A064), {67, 0}, Color::Hex(0x8A5526)));
    p.Stroke(handle, 1.5f, Color::Hex(0x5E3514));
    VectorPath head;
    // The head ends at y 50 and the handle starts at y 44; painting the head later hides the
    // joint.
    head.AddRoundedRect(26, 20, 70, 30, 7);
    p.Shadow(head, {2, 3}, 4, Color(0, 0, 0, 0.45f));
    p.Fill(head, Vertical(20, Color::Hex(0xE6EAF2), 50, Color::Hex(0x6B7384)));
    p.Stroke(head, 2, Color::Hex(0x3A404C));
    VectorPath band;
    band.AddRoundedRect(52, 18, 17, 34, 4);
    p.Fill(band, Vertical(18, kGoldLight, 52, Color::Hex(0xB07A1A)));
    p.Stroke(band, 1.5f, Color::Hex(0x7A5210));
    p.Restore();
    // Drawn after Restore, so the sparkles' positions are in the untilted frame.
    p.Fill(shape::Sparkle({20, 92}, 16), kGoldLight);
    p.Fill(shape::Sparkle({98, 88}, 12), Color::White());
}

}  // namespace

void AddPyramidDisplayRecipes(RecipeBook& book) {
    book["pyramid/seed"] = UiRecipe(96, 96, DrawSeed);
    book["pyramid/tool/hammer"] = UiRecipe(120, 120, DrawHammer);
}

}  // namespace art
