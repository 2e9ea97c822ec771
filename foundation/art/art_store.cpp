// The shops' art: the list rows, the coin piles of the six coin packs, the bonus badge, the piggy bank,
// the lives shop's hearts and the ad-removal sign; and the promotions' trays, picture frames, "new"
// ribbon and more-games icon.
#include <string>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

// A coin seen at a slant: circles are flattened to about 55% of their width. The dark edge is the
// same ellipse moved down by 0.16 r, and the strip of it left below the face reads as thickness.
// With r = 22 that strip is about 3.5 units.
void Coin(Painter& p, Vec2 c, float r) {
    VectorPath edge, face;
    edge.AddEllipse({c.x, c.y + r * 0.16f}, r, r * 0.55f);
    face.AddEllipse(c, r, r * 0.55f);
    p.Shadow(edge, {0, r * 0.06f}, r * 0.1f, Color(0.3f, 0.15f, 0, 0.4f));
    p.Fill(edge, kGoldDeep);
    p.Fill(face, Vertical(c.y - r * 0.55f, Color::Hex(0xFFE27A), c.y + r * 0.55f, Color::Hex(0xE09A1C)));
    VectorPath ring = shape::Ring(VectorPath().AddEllipse(c, r * 0.78f, r * 0.42f),
                                  VectorPath().AddEllipse(c, r * 0.66f, r * 0.34f));
    p.Fill(ring, Color::Hex(0xC07A10, 0.7f));
}

// Pack k: more coins the bigger the pack, in columns that stand on the bottom edge.
void CoinPile(Painter& p, int k) {
    // Integer division makes the columns grow at every second pack: 1, 2, 2, 3, 3, 4 for k = 0 to
    // 5. The height grows each time, from 2 to 7 coins.
    const int columns = 1 + (k + 1) / 2;
    const int height = 2 + k;
    const float r = 22;
    const float step = 34;
    const float width = static_cast<float>(columns - 1) * step;
    for (int col = 0; col < columns; ++col) {
        // The columns are centred on x = 60. Pack 3 has three of them with a width of 68, so they
        // stand at 26, 60 and 94.
        const float x = 60 - width / 2 + static_cast<float>(col) * step;
        // Odd columns are one coin shorter, which gives the pile an uneven top. Pack 3 has 5 + 4 +
        // 5 = 14 coins.
        const int coins = height - (col % 2);
        // Coins are stacked from the bottom up, 9 units apart, so each one covers the back of the
        // coin below and leaves its front edge visible.
        for (int i = 0; i < coins; ++i)
            Coin(p, {x, 92 - static_cast<float>(i) * 9}, r);
    }
    // The two tests add up: pack 4 gets the first sparkle and pack 5 gets both.
    if (k >= 4) p.Fill(shape::Sparkle({100, 20}, 18), Color(1, 1, 1, 0.9f));
    if (k >= 5) p.Fill(shape::Sparkle({18, 30}, 12), Color(1, 1, 1, 0.8f));
}

void Row(Painter& p) {
    VectorPath body;
    // The corners end 3 + 16 = 19 units from the canvas edge, inside the borders of 24 set in
    // AddStoreRecipes. A larger radius would need larger borders.
    body.AddRoundedRect(3, 3, 114, 74, 16);
    p.Shadow(body, {0, 2}, 4, Color(0, 0, 0, 0.25f));
    p.Fill(body, Vertical(3, Color::Hex(0xFFF8E6), 77, Color::Hex(0xF3E2BE)));
    p.Stroke(body, 2, Color::Hex(0xD9B98A));
}

void Badge(Painter& p) {
    // The points reach 62 units from the centre, from y = 3 to y = 127, and the gradient below
    // uses the same two values.
    const VectorPath burst = shape::Star({65, 65}, 62, 50, 14);
    p.Shadow(burst, {0, 3}, 5, Color(0.3f, 0, 0, 0.4f));
    p.Fill(burst, Vertical(3, kRedTop, 127, kRedBottom));
    p.Stroke(burst, 3, kGoldLight);
}

void Piggy(Painter& p) {
    VectorPath body;
    body.AddEllipse({60, 56}, 44, 34);
    VectorPath legs;
    legs.AddRoundedRect(30, 76, 14, 18, 5);
    legs.AddRoundedRect(72, 76, 14, 18, 5);
    VectorPath ear;
    ear.AddEllipse({40, 26}, 11, 13);
    VectorPath snout;
    snout.AddEllipse({100, 58}, 12, 10);
    const Paint pink = Vertical(20, Color::Hex(0xFFB7C9), 92, Color::Hex(0xE9738F));
    // Paint order does the joining here: legs and ear go down before the body, which hides their
    // inner ends, and the snout goes on after it.
    p.Shadow(body, {0, 3}, 5, Color(0.3f, 0, 0.1f, 0.35f));
    p.Fill(legs, Color::Hex(0xD9607E));
    p.Fill(ear, Color::Hex(0xE9738F));
    p.Fill(body, pink);
    p.Fill(snout, Color::Hex(0xF08AA3));
    VectorPath nostrils;
    nostrils.AddCircle({96, 58}, 2.5f);
    nostrils.AddCircle({104, 58}, 2.5f);
    p.Fill(nostrils, Color::Hex(0x8E2C46));
    VectorPath eye;
    eye.AddCircle({78, 44}, 4);
    p.Fill(eye, kInk);
    VectorPath slot;
    slot.AddRoundedRect(48, 22, 26, 6, 3);
    p.Fill(slot, Color::Hex(0x8E2C46));
    // The coin shares the slot's centre line, x = 61, and its lower edge just reaches the slot's
    // top at y = 22, so it seems about to drop in.
    Coin(p, {61, 14}, 12);
}

// Offsets, blur and inner size are fractions of size, so the heart looks alike at other sizes. The
// dark heart underneath shows as a rim around the one drawn at 90%.
void Heart(Painter& p, Vec2 c, float size) {
    const VectorPath heart = shape::Heart(c, size);
    p.Shadow(heart, {0, size * 0.04f}, size * 0.08f, Color(0.3f, 0, 0, 0.45f));
    p.Fill(heart, Color::Hex(0x8E0E1E));
    p.Fill(shape::Heart({c.x, c.y - size * 0.01f}, size * 0.9f),
           Vertical(c.y - size / 2, Color::Hex(0xFF6A78), c.y + size / 2, Color::Hex(0xD01E34)));
}

// An overload of the starburst above: a small round sign with a short text. Its outline colour is
// derived from fill, so a new colour needs no matching outline from the caller.
void Badge(Painter& p, Vec2 c, const char* text, Color fill) {
    VectorPath disc;
    disc.AddCircle(c, 22);
    p.Fill(disc, fill);
    p.Stroke(disc, 3, Color::White());
    TextStyle style;
    style.outline = 2;
    style.outlineColor = Darker(fill, 0.4f);
    p.Text(text, {c.x, c.y + 1}, 30, Paint::Solid(Color::White()), style);
}

void NoAds(Painter& p) {
    VectorPath screen;
    screen.AddRoundedRect(36, 52, 128, 96, 14);
    p.Fill(screen, Vertical(52, kBlueTop, 148, kBlueBottom));
    p.Stroke(screen, 4, kBlueRim);
    TextStyle style;
    style.outline = 3;
    style.outlineColor = kBlueRim;
    p.Text("AD", {100, 102}, 54, Paint::Solid(Color::White()), style);
    const VectorPath sign =
        shape::Ring(VectorPath().AddCircle({100, 100}, 92), VectorPath().AddCircle({100, 100}, 76));
    // The ring is 16 units wide, from radius 76 to 92. The slash starts and ends about 76.4 units
    // from the centre, right at the ring's inner edge, so the two join into one sign. Both lie
    // over the screen and its "AD".
    p.Fill(sign, kRed);
    p.Stroke(shape::Line({{46, 46}, {154, 154}}), 15, kRed);
}

// The jackpot's silver ball, for the bonus lives it won.
void JackpotBall(Painter& p) {
    VectorPath ball;
    ball.AddCircle({48, 48}, 38);
    p.Shadow(ball, {0, 3}, 5, Color(0, 0, 0, 0.35f));
    // The white spot sits up and to the left of the ball's centre, on the same side as the shine
    // added below, so both suggest the same light.
    p.Fill(ball, Paint::Radial({38, 36}, 46, Color::Hex(0xFFFFFF), Color::Hex(0x8A94A6)));
    p.Stroke(ball, 2, Color::Hex(0x5E6778));
    VectorPath shine;
    shine.AddEllipse({36, 32}, 12, 8);
    p.Fill(shine, Color(1, 1, 1, 0.8f));
}

// The bottom promotion bar: a deep blue tray with rounded top corners and a gold lip.
void PromoBar(Painter& p) {
    VectorPath tray;
    tray.AddRoundedRect(2, 8, 196, 110, 26);
    // The shadow is offset upwards, because the bar lies at the bottom and the screen's content is
    // above it.
    p.Shadow(tray, {0, -3}, 6, Color(0, 0, 0, 0.45f));
    p.Fill(tray, kGoldDark);
    VectorPath face;
    // The face starts 5 units below the tray's top and ends at the same y = 118. The gold fill
    // underneath therefore shows as a lip along the top.
    face.AddRoundedRect(2, 13, 196, 105, 24);
    p.Fill(face, Vertical(13, Color::Hex(0x3461B8), 118, Color::Hex(0x182E6A)));
    VectorPath gloss;
    gloss.AddRoundedRect(12, 17, 176, 26, 14);
    p.Fill(gloss, Color(1, 1, 1, 0.12f));
    p.Stroke(face, 2.5f, kGoldLight.WithAlpha(0.9f));
}

// A picture frame: a rounded white-and-gold rim around a transparent window, laid over a promoted game's
// picture so its square corners tuck under the rim.
void PromoFrame(Painter& p) {
    // The rim is 10 units wide. Its inner corners end 13 + 14 = 27 units from the canvas edge,
    // just within the borders of 30 set in AddStoreRecipes, so stretching leaves them round.
    const VectorPath outer = VectorPath().AddRoundedRect(3, 3, 114, 114, 22);
    const VectorPath inner = VectorPath().AddRoundedRect(13, 13, 94, 94, 14);
    const VectorPath rim = shape::Ring(outer, inner);
    p.Shadow(outer, {0, 3}, 4, Color(0, 0, 0, 0.35f));
    p.Fill(rim, Vertical(3, Color::White(), 117, kCreamShade));
    p.Stroke(outer, 2.5f, kGoldDark);
    p.Stroke(inner, 2, kGoldDeep.WithAlpha(0.6f));
}

// The window of a frame before its picture arrives: a soft, slightly sunk cream.
void PromoWell(Painter& p) {
    // This one fills its canvas edge to edge with no margin, so its recipe's borders of 24 only
    // have to contain the corner radius of 16.
    VectorPath well;
    well.AddRoundedRect(0, 0, 120, 120, 16);
    p.Fill(well, Vertical(0, kCreamShade, 120, Color::Hex(0xE4D2AC)));
}

// The "new" ribbon across a frame's corner for a game never tapped.
void PromoNew(Painter& p) {
    VectorPath band;
    // The strip lies between the diagonals x + y = 52 and x + y = 84, which makes it about 22.6
    // units thick. Its ends are on the canvas's left and top edges.
    band.AddPolygon({{0, 52}, {52, 0}, {84, 0}, {0, 84}});
    p.Shadow(band, {0, 2}, 3, Color(0.3f, 0, 0, 0.4f));
    p.Fill(band, Vertical(0, kRedTop, 84, kRedBottom));
    p.Stroke(band, 2, kGoldLight);
    p.Save();
    // The turn of -45 degrees makes the word climb from lower left to upper right, along the
    // strip. Restore then drops the turn again.
    p.Rotate(-45, {30, 30});
    TextStyle style;
    style.outline = 2.5f;
    style.outlineColor = kRedRim;
    p.Text("NEW", {30, 31}, 17, Paint::Solid(Color::White()), style);
    p.Restore();
}

// The more-games entry: four bright app tiles on a blue disc.
void MoreGamesIcon(Painter& p) {
    VectorPath disc;
    disc.AddCircle({60, 60}, 52);
    p.Shadow(disc, {0, 4}, 6, Color(0, 0, 0, 0.4f));
    // The same circle 4 units lower, painted first, leaves a dark crescent below the disc that
    // reads as its thickness.
    p.Fill(VectorPath().AddCircle({60, 64}, 52), kBlueRim);
    p.Fill(disc, Vertical(8, kBlueTop, 112, kBlueBottom));
    const Color tiles[4] = {kRedBottom, kGreenBottom, kOrangeBottom, kPurpleBottom};
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the column and k / 2 the row. Tile 1 is at (62, 32) and tile 2 at (32, 62).
        // With tiles 26 wide the block spans 32 to 88, centred on 60 with gaps of 4.
        const float x = 32 + 30 * static_cast<float>(k % 2), y = 32 + 30 * static_cast<float>(k / 2);
        VectorPath tile;
        tile.AddRoundedRect(x, y, 26, 26, 7);
        p.Fill(tile, Vertical(y, Lighter(tiles[k], 0.35f), y + 26, tiles[k]));
        p.Stroke(tile, 2, Color::White());
    }
    p.Fill(shape::Sparkle({92, 26}, 14), Color(1, 1, 1, 0.9f));
}

// The icons of the maker's six own games, shown in the icon row before any list arrives: a glossy tile in
// the game's colour with its emblem (tri-peaks, spider, freecell, pyramid, mahjong, klondike).
void OwnGameIcon(Painter& p, int k) {
    // Both tables are indexed by k with no check, so k must be 0 to 5. The switch below is wider:
    // its default serves 5.
    const Color tops[6] = {kRedTop, kBlueTop, kGreenTop, kOrangeTop, kPurpleTop, Color::Hex(0x5FD6CF)};
    const Color bottoms[6] = {kRedBottom,    kBlueBottom,   kGreenBottom,
                              kOrangeBottom, kPurpleBottom, Color::Hex(0x138E8A)};
    VectorPath tile;
    tile.AddRoundedRect(4, 4, 112, 112, 24);
    p.Fill(tile, Vertical(4, tops[k], 116, bottoms[k]));
    p.Fill(VectorPath().AddRoundedRect(12, 8, 96, 40, 18), Color(1, 1, 1, 0.22f));
    // A small helper for the case with several cards. It captures p by reference, which is fine
    // because it is called only inside this function.
    const auto card = [&p](Vec2 c, float angle, Suit suit) {
        p.Save();
        p.Rotate(angle, c);
        VectorPath face;
        face.AddRoundedRect(c.x - 17, c.y - 24, 34, 48, 5);
        p.Shadow(face, {0, 2}, 3, Color(0, 0, 0, 0.35f));
        p.Fill(face, Color::White());
        p.Stroke(face, 1.5f, kCardEdge);
        DrawSuit(p, suit, c, 20, false);
        p.Restore();
    };
    switch (k) {
        case 0:  // three peaks of cards
            card({34, 70}, -18, Suit::Hearts);
            card({86, 70}, 18, Suit::Diamonds);
            card({60, 56}, 0, Suit::Spades);
            break;
        case 1:
            DrawSuit(p, Suit::Spades, {60, 62}, 62, true);
            break;
        case 2:
            DrawSuit(p, Suit::Clubs, {60, 62}, 62, true);
            break;
        case 3: {  // a pyramid of three rows
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i <= row; ++i) {
                    VectorPath brick;
                    // Row r holds r + 1 bricks centred on x = 60. The last row has them at 34, 60
                    // and 86; with a width of 22 that leaves gaps of 4.
                    const float x = 60 - 13.0f * static_cast<float>(row) + 26.0f * static_cast<float>(i);
                    brick.AddRoundedRect(x - 11, 30 + 24.0f * static_cast<float>(row), 22, 20, 4);
                    // The gradient's ends are fixed for the whole pyramid, not per brick, so lower
                    // rows come out darker and the bricks read as one lit shape.
                    p.Fill(brick, Vertical(30, Color::White(), 100, kCreamShade));
                    p.Stroke(brick, 1.5f, kGoldDeep);
                }
            break;
        }
        case 4: {  // a mahjong tile
            VectorPath block;
            block.AddRoundedRect(34, 26, 52, 70, 8);
            p.Shadow(block, {0, 3}, 4, Color(0, 0, 0, 0.4f));
            // A green slab 4 units lower goes down between the shadow and the white block, and
            // what shows beneath the block is the tile's back.
            p.Fill(VectorPath().AddRoundedRect(34, 30, 52, 70, 8), Color::Hex(0x2E8B57));
            p.Fill(block, Vertical(26, Color::White(), 96, kCreamShade));
            p.Fill(VectorPath().AddCircle({60, 48}, 9), kRed);
            p.Fill(VectorPath().AddCircle({48, 74}, 7), kBlueBottom);
            p.Fill(VectorPath().AddCircle({72, 74}, 7), kGreenBottom);
            break;
        }
        default:
            DrawSuit(p, Suit::Hearts, {60, 62}, 62, true);
            break;
    }
}

}  // namespace

void AddStoreRecipes(RecipeBook& book) {
    Recipe row = UiRecipe(120, 80, Row);
    // Borders of 24 on each side of a 120 x 80 canvas leave a middle of 72 x 32 to stretch.
    row.borderL = row.borderR = 24;
    row.borderB = row.borderT = 24;
    book["store/row"] = row;
    // k is captured by value because the painter outlives this loop; a reference would dangle by
    // the time it is called.
    for (int k = 0; k < 6; ++k)
        book["store/coin_pile/" + std::to_string(k)] =
            UiRecipe(120, 110, [k](Painter& p) { CoinPile(p, k); });
    // Badge has two overloads, so its bare name can't be turned into a std::function. The lambda
    // makes the choice.
    book["store/badge"] = UiRecipe(130, 130, [](Painter& p) { Badge(p); });
    book["store/piggy"] = UiRecipe(120, 100, Piggy);
    book["store/heart_plus"] = UiRecipe(96, 96, [](Painter& p) {
        Heart(p, {44, 50}, 74);
        Badge(p, {72, 26}, "+", kGreenBottom);
    });
    book["store/heart_unlimited"] = UiRecipe(96, 96, [](Painter& p) {
        Heart(p, {44, 50}, 74);
        // The text is the infinity sign, so the font in use has to contain that character.
        Badge(p, {72, 26}, "\u221E", kPurpleBottom);
    });
    book["store/no_ads"] = UiRecipe(200, 200, NoAds);
    book["store/jackpot_ball"] = UiRecipe(96, 96, JackpotBall);

    Recipe bar = UiRecipe(200, 120, PromoBar);
    // The corner radius of 26 and the gloss's rounded ends at x = 26 and x = 174 fall inside these
    // 40-unit borders, so widening the bar stretches only straight parts.
    bar.borderL = bar.borderR = 40;
    bar.borderB = bar.borderT = 40;
    book["promo/bar"] = bar;
    Recipe frame = UiRecipe(120, 120, PromoFrame);
    frame.borderL = frame.borderR = frame.borderB = frame.borderT = 30;
    book["promo/frame"] = frame;
    Recipe well = UiRecipe(120, 120, PromoWell);
    well.borderL = well.borderR = well.borderB = well.borderT = 24;
    book["promo/well"] = well;
    book["promo/new"] = UiRecipe(84, 84, PromoNew);
    book["promo/icon/more"] = UiRecipe(120, 120, MoreGamesIcon);
    for (int k = 0; k < 6; ++k)
        book["promo/game/" + std::to_string(k)] = UiRecipe(120, 120, [k](Painter& p) { OwnGameIcon(p, k); });
}

}  // namespace art
