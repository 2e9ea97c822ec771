// The pyramid play screen's tutorial and reward art: the tip light's frame, the combo and pinch hints'
// pictures, the combo reward bar (its plate, slots and reward pictures), the card-bonus meter and the
// joker-buy button.
#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

// A small card face-up at c, turned by `angle`.
void MiniCard(Painter& p, Vec2 c, float angle, const char* rank, Color ink) {
    // The turn is about c, so the centre stays where the caller put it and only the corners swing.
    // Save and Restore bracket it; without them the next card would start out already tilted.
    p.Save();
    p.Rotate(angle, c);
    VectorPath card;
    card.AddRoundedRect(c.x - 24, c.y - 34, 48, 68, 7);
    p.Shadow(card, {0, 3}, 5, Color(0, 0, 0, 0.4f));
    p.Fill(card, Vertical(c.y - 34, kCream, c.y + 34, kCreamShade));
    p.Stroke(card, 2, kCardEdge);
    p.Text(rank, {c.x, c.y}, 28, Paint::Solid(ink));
    p.Restore();
}

// The cards go down left to right, 20 units apart and 48 wide, so each overlaps the one before it.
// The badge comes last so that the cards can't cover it.
void DrawComboHint(Painter& p) {
    MiniCard(p, {34, 80}, -16, "5", kInk);
    MiniCard(p, {54, 72}, 0, "6", kRed);
    MiniCard(p, {74, 80}, 16, "7", kInk);
    VectorPath badge;
    badge.AddCircle({78, 128}, 20);
    p.Shadow(badge, {0, 2}, 4, Color(0, 0, 0, 0.4f));
    // The gradient's ends are the circle's own top and bottom, 128 - 20 and 128 + 20. Move or
    // resize the badge and these two numbers have to follow.
    p.Fill(badge, Vertical(108, kOrangeTop, 148, kOrangeBottom));
    p.Stroke(badge, 2.5f, Color::White());
    p.Text("x3", {78, 129}, 20, Paint::Solid(Color::White()));
}

void DrawPinchHint(Painter& p) {
    // Two finger tips moving apart along a diagonal.
    for (int side = 0; side < 2; ++side) {
        // s mirrors one set of offsets through the centre (54, 75). With s = 1 the finger is at
        // (72, 51) and the arrow's point at (100, 15); with s = -1 they are at (36, 99) and (8,
        // 135).
        const float s = side == 0 ? -1.0f : 1.0f;
        const Vec2 tip{54 + s * 18, 75 - s * 24};
        VectorPath arrow = shape::Line({{54 + s * 6, 75 - s * 8}, {54 + s * 40, 75 - s * 52}});
        p.Stroke(arrow, 5, kGold);
        VectorPath head;
        const Vec2 end{54 + s * 46, 75 - s * 60};
        // The two back corners lie across the arrow's diagonal, at (82, 17) and (98, 33) for the
        // upper right head. The finger is painted after shaft and head, so it rests on top of the
        // shaft.
        head.AddPolygon({end, {end.x - s * 18, end.y + s * 2}, {end.x - s * 2, end.y + s * 18}});
        p.Fill(head, kGold);
        VectorPath finger;
        finger.AddCircle(tip, 15);
        p.Shadow(finger, {0, 3}, 5, Color(0, 0, 0, 0.45f));
        p.Fill(finger, Vertical(tip.y - 15, Color::Hex(0xFFF1E2), tip.y + 15, Color::Hex(0xF2C9A6)));
        p.Stroke(finger, 3, kInk);
    }
}

// A round gem socket for the combo bar's slots: empty, or lit red or black.
void DrawSlot(Painter& p, Color top, Color bottom, bool lit) {
    VectorPath rim;
    rim.AddCircle({20, 20}, 17);
    p.Fill(rim, Vertical(3, Color::Hex(0x4A2C12), 37, Color::Hex(0x2A170A)));
    VectorPath gem;
    gem.AddCircle({20, 20}, 12.5f);
    // An empty socket returns here, before top and bottom are read, so those two arguments have no
    // effect on it. Its gradient runs from dark to light, the reverse of the rim's, which makes it
    // look hollow.
    if (!lit) {
        p.Fill(gem, Vertical(8, Color::Hex(0x1E1208), 32, Color::Hex(0x3A2514)));
        return;
    }
    // The glow must come before the gem, whose opaque fill then covers the middle and leaves the
    // halo outside.
    p.Glow(gem, 6, top.WithAlpha(0.8f));
    p.Fill(gem, Vertical(8, top, 32, bottom));
    VectorPath shine;
    shine.AddEllipse({16, 14}, 5, 3);
    p.Fill(shine, Color(1, 1, 1, 0.55f));
}

// The radius 21 is half the height 42, so the ends are full half circles that finish at x = 23 and
// x = 97. The recipe's side borders of 24 are chosen to contain them.
void DrawBarPlate(Painter& p) {
    VectorPath plate;
    plate.AddRoundedRect(2, 2, 116, 42, 21);
    p.Shadow(plate, {0, 3}, 5, Color(0, 0, 0, 0.45f));
    p.Fill(plate, Vertical(2, Color::Hex(0x8A5A2B), 44, Color::Hex(0x5A3616)));
    p.Stroke(plate, 3, kGold);
}

// The light spot is 6 units left of and 10 above the disc's centre, which makes the flat circle
// look domed. Radius 36 plus half the 4-unit stroke leaves 2 units of margin in the 80-unit
// canvas.
void DrawRewardDisc(Painter& p) {
    VectorPath disc;
    disc.AddCircle({40, 40}, 36);
    p.Shadow(disc, {0, 3}, 6, Color(0, 0, 0, 0.45f));
    p.Fill(disc, Paint::Radial({34, 30}, 40, Color::Hex(0xFFF4C8), Color::Hex(0xF2B43A)));
    p.Stroke(disc, 4, kGoldDark);
}

void DrawRewardCards(Painter& p) {
    for (int i = 0; i < 3; ++i) {
        p.Save();
        // The fan comes from i alone: centres at x = 28, 40 and 52 with turns of -18, 0 and 18
        // degrees. Each card turns about its own centre, so Save and Restore belong inside the
        // loop.
        const Vec2 c{28 + 12.0f * static_cast<float>(i), 42};
        p.Rotate(-18 + 18 * static_cast<float>(i), c);
        VectorPath card;
        card.AddRoundedRect(c.x - 18, c.y - 26, 36, 52, 5);
        p.Shadow(card, {0, 2}, 4, Color(0, 0, 0, 0.4f));
        p.Fill(card, Vertical(c.y - 26, kBackRed, c.y + 26, kBackRedDark));
        p.Stroke(card, 2, Color::White());
        p.Restore();
    }
}

void DrawRewardJoker(Painter& p) {
    VectorPath card;
    card.AddRoundedRect(14, 6, 52, 72, 8);
    p.Shadow(card, {0, 3}, 5, Color(0, 0, 0, 0.4f));
    p.Fill(card, Vertical(6, Color::Hex(0xB58CFF), 78, Color::Hex(0x6A3CC8)));
    p.Stroke(card, 2.5f, Color::White());
    p.Fill(shape::Crown({40, 36}, 30, 22), Vertical(26, kGoldLight, 48, kGold));
    p.Text("J", {40, 60}, 20, Paint::Solid(Color::White()));
}

void DrawSpark(Painter& p) {
    p.Glow(shape::Sparkle({30, 30}, 24), 8, Color::Hex(0xFFE27A));
    p.Fill(shape::Sparkle({30, 30}, 22), Color::Hex(0xFFF6C8));
}

// The card-bonus meter: a frame with a vertical gauge, and the card it pays.
void DrawMeterFrame(Painter& p) {
    VectorPath frame;
    frame.AddRoundedRect(4, 4, 88, 120, 18);
    p.Shadow(frame, {0, 4}, 6, Color(0, 0, 0, 0.45f));
    p.Fill(frame, Vertical(4, Color::Hex(0x2E5C8A), 124, Color::Hex(0x163452)));
    p.Stroke(frame, 4, kGold);
    // This dark hollow, 68 x 100 with radius 12, has the size and corners of the picture
    // DrawMeterFill paints. Change one and the other must change too, or the fill won't cover the
    // hollow.
    VectorPath gauge;
    gauge.AddRoundedRect(14, 14, 68, 100, 12);
    p.Fill(gauge, Color(0, 0, 0, 0.35f));
}

void DrawMeterFill(Painter& p) {
    VectorPath gauge;
    gauge.AddRoundedRect(0, 0, 68, 100, 12);
    p.Fill(gauge, Vertical(0, Color::Hex(0x9CF06A), 100, Color::Hex(0x2FA83A)));
}

// ready changes colours and nothing else, so the two sprites made from this can be swapped without
// the card appearing to move or grow.
void DrawMeterCard(Painter& p, bool ready) {
    VectorPath card;
    card.AddRoundedRect(8, 4, 44, 60, 6);
    p.Shadow(card, {0, 2}, 4, Color(0, 0, 0, 0.4f));
    p.Fill(card, Vertical(4, ready ? kGoldLight : kCream, 64, ready ? kGold : kCreamShade));
    p.Stroke(card, 2, ready ? kGoldDark : kCardEdge);
    p.Text("+1", {30, 35}, 22, Paint::Solid(ready ? kRedDark : kInkSoft));
}

// The outline is centred on its 120 x 152 canvas, as the frame is on its own 96 x 128. Laid centre
// on centre, it stands 2 units outside the frame's path on each side, and the 14-unit margin gives
// the glow room.
void DrawMeterGlow(Painter& p) {
    VectorPath frame;
    frame.AddRoundedRect(14, 14, 92, 124, 20);
    p.Glow(frame, 14, Color::Hex(0xFFE066));
}

void DrawBuyJoker(Painter& p) {
    VectorPath card;
    card.AddRoundedRect(6, 6, 92, 128, 12);
    p.Shadow(card, {0, 4}, 6, Color(0, 0, 0, 0.45f));
    p.Fill(card, Vertical(6, Color::Hex(0xB58CFF), 134, Color::Hex(0x5A2CB0)));
    p.Stroke(card, 3, Color::White());
    p.Fill(shape::Crown({52, 48}, 52, 36), Vertical(30, kGoldLight, 66, kGold));
    p.Text("JOKER", {52, 86}, 18, Paint::Solid(Color::White()));
    // The tag ends at y = 134, level with the card's bottom edge. Coin and price are part of the
    // picture, so another price needs another drawing.
    VectorPath tag;
    tag.AddRoundedRect(14, 104, 76, 30, 15);
    p.Fill(tag, Vertical(104, kGreenTop, 134, kGreenBottom));
    p.Stroke(tag, 2, Color::White());
    VectorPath coin;
    coin.AddCircle({30, 119}, 9);
    p.Fill(coin, Vertical(110, kGoldLight, 128, kGoldDark));
    p.Text("99", {60, 120}, 20, Paint::Solid(Color::White()));
}

}  // namespace

// Each entry is stored by assignment, so a recipe already in the book under the same name is
// replaced. The painters run later, when a recipe's draw is called.
void AddPyramidPlayRecipes(RecipeBook& book) {
    book["pyramid/tip/frame"] = CardRecipe([](Painter& p) {
        p.Glow(CardOutline(-1), 8, Color::Hex(0xFFE066));
        // The gold band is 5 units wide, from inset -2 to inset 3, so it straddles the edge of a
        // card drawn in the same frame.
        p.Fill(shape::Ring(CardOutline(-2), CardOutline(3)), Vertical(0, kGoldLight, kCardH, kGold));
    });
    book["pyramid/tip/combo"] = UiRecipe(108, 150, DrawComboHint);
    book["pyramid/tip/pinch"] = UiRecipe(108, 150, DrawPinchHint);
    book["pyramid/combo/slot"] = UiRecipe(40, 40, [](Painter& p) { DrawSlot(p, kCream, kCream, false); });
    book["pyramid/combo/slot/red"] =
        UiRecipe(40, 40, [](Painter& p) { DrawSlot(p, kRedTop, kRedBottom, true); });
    book["pyramid/combo/slot/black"] =
        UiRecipe(40, 40, [](Painter& p) { DrawSlot(p, Color::Hex(0x8A93A8), Color::Hex(0x262B38), true); });
    // Only the 72 units between the side borders stretch. The zero borders at bottom and top mean
    // the plate has no fixed strips there, so it is meant to keep its height of 46.
    book["pyramid/combo/bar"] = Sliced(UiRecipe(120, 46, DrawBarPlate), 24, 0, 24, 0);
    book["pyramid/combo/reward"] = UiRecipe(80, 80, DrawRewardDisc);
    book["pyramid/combo/cards"] = UiRecipe(80, 80, DrawRewardCards);
    book["pyramid/combo/joker"] = UiRecipe(80, 84, DrawRewardJoker);
    book["pyramid/combo/spark"] = UiRecipe(60, 60, DrawSpark);
    book["pyramid/meter/frame"] = UiRecipe(96, 128, DrawMeterFrame);
    book["pyramid/meter/fill"] = UiRecipe(68, 100, DrawMeterFill);
    book["pyramid/meter/card"] = UiRecipe(60, 68, [](Painter& p) { DrawMeterCard(p, false); });
    book["pyramid/meter/card_ready"] = UiRecipe(60, 68, [](Painter& p) { DrawMeterCard(p, true); });
    book["pyramid/meter/glow"] = UiRecipe(120, 152, DrawMeterGlow);
    book["pyramid/button/buy_joker"] = UiRecipe(104, 140, DrawBuyJoker);
}

}  // namespace art
