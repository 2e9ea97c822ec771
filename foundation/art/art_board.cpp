// The match board's own art: the places of the stock and the open reserve on the bottom row, and the
// puff of dust under a card that lands on the open reserve.
#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"

namespace art {

namespace {

// A card-sized place on the felt: a darker inset with a soft light rim.
void DrawSlot(Painter& p) {
    VectorPath outer;
    outer.AddRoundedRect(4, 4, 96, 138, 10);
    p.Fill(outer, Color(0, 0, 0, 0.22f));
    VectorPath rim;
    rim.AddRoundedRect(6, 6, 92, 134, 9);
    p.Stroke(rim, 3, Color(1, 1, 1, 0.28f));
}

// A low cloud of a few soft grey puffs, widest at the bottom.
void DrawDust(Painter& p) {
    const Color inner(0.93f, 0.90f, 0.84f, 0.85f);
    const Color outer(0.93f, 0.90f, 0.84f, 0);
    const struct {
        float x, y, r;
    } puffs[] = {{40, 48, 26}, {75, 40, 32}, {112, 44, 30}, {58, 30, 22}, {96, 28, 24}};
    for (const auto& puff : puffs) {
        VectorPath circle;
        circle.AddCircle({puff.x, puff.y}, puff.r);
        p.Fill(circle, Paint::Radial({puff.x, puff.y}, puff.r, inner, outer));
    }
}

}  // namespace

void AddBoardRecipes(RecipeBook& book) {
    Recipe slot;
    slot.width = 104;
    slot.height = 146;
    slot.scale = ArtLibrary::kUiScale;
    slot.pixelsPerUnit = ArtLibrary::kUiPixelsPerUnit;
    slot.draw = DrawSlot;
    book["board/slot"] = slot;

    Recipe dust;
    dust.width = 150;
    dust.height = 80;
    dust.scale = ArtLibrary::kCardScale;
    dust.pixelsPerUnit = ArtLibrary::kCardPixelsPerUnit;
    dust.draw = DrawDust;
    book["board/dust"] = dust;
}

}  // namespace art
