// The art of the daily rewards: the side icons of the jackpot, the daily tasks and the booster wheel, the
// pinball's board, pins, slots and winners, the like button and the timed task's card. Drawn like the
// rest of the UI: glossy shapes with a dark rim and a soft shadow, at 2x (y grows downwards).
#include <cmath>
#include <string>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;
constexpr float kPi = 3.14159265f;

void Disc(Painter& p, Vec2 c, float r, Color top, Color bottom, Color rim) {
    p.Shadow(Circle({c.x, c.y + r * 0.08f}, r), {0, r * 0.06f}, r * 0.14f, Color(0, 0, 0, 0.4f));
    p.Fill(Circle({c.x, c.y + r * 0.07f}, r), rim);
    p.Fill(Circle(c, r * 0.92f), Vertical(c.y - r, top, c.y + r, bottom));
    p.Fill(VectorPath().AddEllipse({c.x, c.y - r * 0.45f}, r * 0.6f, r * 0.32f), Color(1, 1, 1, 0.35f));
}

void Glyph(Painter& p, std::string_view text, Vec2 c, float size, Color rim) {
    TextStyle style;
    style.outline = size * 0.08f;
    style.outlineColor = rim;
    p.Text(text, c, size, Paint::Solid(Color::White()), style);
}

// A pot of gold under a slot machine's arch: the jackpot's side icon.
void JackpotIcon(Painter& p) {
    Disc(p, {60, 60}, 50, kPurpleTop, kPurpleBottom, kPurpleRim);
    for (int k = 0; k < 7; ++k) {
        const float a = kPi * (0.15f + 0.7f * static_cast<float>(k) / 6);
        Disc(p, {60 - std::cos(a) * 34, 66 - std::sin(a) * 28}, 6, Color::White(), kGreyTop, kGreyRim);
    }
    Disc(p, {60, 78}, 16, Color::White(), Color::Hex(0x8A94A6), Color::Hex(0x5E6778));
    Glyph(p, "777", {60, 44}, 22, kPurpleRim);
}

// A clipboard with ticks: the daily tasks.
void TasksIcon(Painter& p) {
    p.Shadow(Rounded(22, 16, 76, 92, 12), {0, 3}, 5, Color(0, 0, 0, 0.35f));
    p.Fill(Rounded(22, 16, 76, 92, 12), kOrangeRim);
    p.Fill(Rounded(26, 18, 68, 84, 10), Vertical(18, kCream, 102, Color::Hex(0xEADFC8)));
    p.Fill(Rounded(44, 8, 32, 18, 6), Vertical(8, kGreyTop, 26, kGreyBottom));
    for (int row = 0; row < 3; ++row) {
        const float y = 40 + 22 * static_cast<float>(row);
        VectorPath tick;
        tick.MoveTo({34, y}).LineTo({40, y + 6}).LineTo({50, y - 6});
        p.Stroke(tick, 5, kGreenBottom);
        p.Fill(Rounded(56, y - 3, 30, 6, 3), kGreyBottom);
    }
}

// A small wheel of boosters: the daily booster wheel.
void WheelIcon(Painter& p) {
    const Vec2 c{60, 62};
    p.Shadow(Circle(c, 48), {0, 3}, 5, Color(0, 0, 0, 0.4f));
    p.Fill(Circle(c, 48), kBlueRim);
    const Color sectors[3] = {kGreenBottom, kOrangeBottom, kBlueBottom};
    for (int k = 0; k < 6; ++k) {
        VectorPath wedge;
        wedge.MoveTo(c);
        for (int s = 0; s <= 8; ++s) {
            const float a = (static_cast<float>(k) + static_cast<float>(s) / 8) * kPi / 3;
            wedge.LineTo({c.x + std::cos(a) * 42, c.y + std::sin(a) * 42});
        }
        wedge.Close();
        p.Fill(wedge, sectors[k % 3]);
    }
    Disc(p, c, 14, kGoldLight, kGold, kGoldDeep);
    Glyph(p, "+1", c, 14, kGoldDeep);
    VectorPath pointer;
    pointer.AddPolygon({{50, 4}, {70, 4}, {60, 24}});
    p.Fill(pointer, kRed);
}

// The pinball's board: a deep blue plate with a soft light at the top.
void Board(Painter& p) {
    p.Fill(Rounded(0, 0, 300, 400, 36), kBlueRim);
    p.Fill(Rounded(8, 8, 284, 384, 30), Vertical(8, Color::Hex(0x2C5CB8), 392, Color::Hex(0x122A5E)));
    p.Fill(VectorPath().AddEllipse({150, 60}, 120, 50), Color(1, 1, 1, 0.07f));
}

void Pin(Painter& p, bool lit) {
    if (lit) {
        p.Fill(Circle({16, 16}, 15), Color(1, 0.95f, 0.5f, 0.45f));
        Disc(p, {16, 16}, 10, kGoldLight, kGold, kGoldDeep);
    } else {
        Disc(p, {16, 16}, 10, Color::White(), kGreyTop, kGreyRim);
    }
}

// A slot's cup; the jackpot's is gold.
void Slot(Painter& p, Color top, Color bottom, Color rim) {
    p.Fill(Rounded(0, 0, 60, 40, 10), rim);
    p.Fill(Rounded(3, 3, 54, 34, 8), Vertical(3, top, 37, bottom));
    p.Fill(Rounded(8, 6, 44, 8, 4), Color(1, 1, 1, 0.35f));
}

// A winner's face: a round avatar with its own colours.
void Winner(Painter& p, int k) {
    const Color skins[3] = {Color::Hex(0xF6D2B0), Color::Hex(0xD9A47A), Color::Hex(0x9C6B45)};
    const Color hair[6] = {Color::Hex(0x3A2414), Color::Hex(0xC9782F), Color::Hex(0x1C1C1C),
                           Color::Hex(0xE8C060), Color::Hex(0x6A3A20), Color::Hex(0x8A2B2B)};
    const Color back[6] = {kBlueBottom, kGreenBottom, kPurpleBottom, kOrangeBottom, kRedBottom, kBlueTop};
    p.Fill(Circle({48, 48}, 46), Color::White());
    p.Fill(Circle({48, 48}, 42), back[k % 6]);
    p.Clipped(Circle({48, 48}, 42), [&](Painter& q) {
        q.Fill(VectorPath().AddEllipse({48, 98}, 34, 26), hair[(k + 2) % 6]);
        q.Fill(Circle({48, 48}, 22), skins[k % 3]);
        q.Fill(VectorPath().AddEllipse({48, 30}, 24, 12), hair[k % 6]);
        q.Fill(Circle({40, 48}, 3), kInk);
        q.Fill(Circle({56, 48}, 3), kInk);
        VectorPath smile;
        smile.MoveTo({40, 58}).LineTo({48, 62}).LineTo({56, 58});
        q.Stroke(smile, 2.5f, kInk);
    });
}

// A thumbs-up heart for the likes.
void Like(Painter& p) {
    Disc(p, {40, 40}, 36, kRedTop, kRedBottom, kRedRim);
    VectorPath heart;
    heart.MoveTo({40, 60}).LineTo({22, 40});
    heart.AddCircle({31, 33}, 10);
    heart.AddCircle({49, 33}, 10);
    p.Fill(heart, Color::White());
    VectorPath point;
    point.AddPolygon({{22, 37}, {58, 37}, {40, 58}});
    p.Fill(point, Color::White());
}

}  // namespace

// A lit bulb of a wheel's rim: a warm core in a soft glow (the skeleton dims it by its alpha).
void Bulb(Painter& p) {
    p.Fill(Circle({15, 15}, 14),
           Paint::Radial({15, 15}, 14, Color(1, 0.95f, 0.6f, 0.85f), Color(1, 0.8f, 0.2f, 0)));
    p.Fill(Circle({15, 15}, 6.5f), Paint::Radial({13, 13}, 7, Color::White(), kGoldLight));
}

// The jackpot's pot of gold: a round purple pot with a gold band and rim; the coins stand in it.
void Pot(Painter& p) {
    VectorPath body;
    body.MoveTo({14, 30}).CubicTo({4, 58}, {18, 88}, {55, 90}).CubicTo({92, 88}, {106, 58}, {96, 30}).Close();
    p.Shadow(body, {0, 3}, 5, Color(0, 0, 0, 0.35f));
    p.Fill(body, Vertical(26, kPurpleTop, 90, kPurpleBottom));
    p.Stroke(body, 3, kPurpleRim);
    VectorPath band;
    band.AddRoundedRect(12, 50, 86, 14, 7);
    p.Fill(band, Vertical(50, kGoldLight, 64, kGoldDark));
    p.Fill(VectorPath().AddEllipse({40, 42}, 14, 7), Color(1, 1, 1, 0.25f));
    VectorPath rim;
    rim.AddRoundedRect(6, 18, 98, 16, 8);
    p.Fill(rim, Vertical(18, kGoldLight, 34, kGoldDark));
    p.Stroke(rim, 2, kGoldDeep);
    Glyph(p, "777", {55, 76}, 18, kPurpleRim);
}

// The reward panels' effect parts, drawn white so the figures tint them: a soft round glow, a thin
// bright ring, and a ray that fades towards its tip (its root at the bottom centre).
void SoftGlow(Painter& p) {
    p.Fill(Circle({55, 55}, 54), Paint::Radial({55, 55}, 54, Color::White(), Color(1, 1, 1, 0)));
}

void BrightRing(Painter& p) {
    p.Glow(shape::Ring(Circle({50, 50}, 44), Circle({50, 50}, 38)), 4, Color(1, 1, 1, 0.7f));
    p.Fill(shape::Ring(Circle({50, 50}, 44), Circle({50, 50}, 38)), Color::White());
}

void Ray(Painter& p) {
    VectorPath wedge;
    wedge.MoveTo({20, 90}).LineTo({2, 4}).CubicTo({12, 0}, {28, 0}, {38, 4}).Close();
    p.Fill(wedge, Vertical(0, Color(1, 1, 1, 0), 90, Color(1, 1, 1, 0.9f)));
}

void AddDailyRewardRecipes(RecipeBook& book) {
    book["rewards/fx/glow"] = UiRecipe(110, 110, SoftGlow);
    book["rewards/fx/ring"] = UiRecipe(100, 100, BrightRing);
    book["rewards/fx/ray"] = UiRecipe(40, 90, Ray);
    book["rewards/icon/jackpot"] = UiRecipe(120, 120, JackpotIcon);
    book["rewards/icon/tasks"] = UiRecipe(120, 120, TasksIcon);
    book["rewards/icon/wheel"] = UiRecipe(120, 120, WheelIcon);
    Recipe board = UiRecipe(300, 400, Board);
    board.borderL = board.borderR = board.borderB = board.borderT = 40;
    book["rewards/jackpot/board"] = board;
    book["rewards/jackpot/pin/lit"] = UiRecipe(32, 32, [](Painter& p) { Pin(p, true); });
    book["rewards/jackpot/pin/unlit"] = UiRecipe(32, 32, [](Painter& p) { Pin(p, false); });
    book["rewards/jackpot/slot"] =
        UiRecipe(60, 40, [](Painter& p) { Slot(p, kBlueTop, kBlueBottom, kBlueRim); });
    book["rewards/jackpot/slot/gold"] =
        UiRecipe(60, 40, [](Painter& p) { Slot(p, kGoldLight, kGold, kGoldDeep); });
    for (int k = 0; k < 6; ++k)
        book["rewards/jackpot/winner/" + std::to_string(k)] =
            UiRecipe(96, 96, [k](Painter& p) { Winner(p, k); });
    book["rewards/jackpot/like"] = UiRecipe(80, 80, Like);
    book["rewards/jackpot/pot"] = UiRecipe(110, 92, Pot);
    book["rewards/jackpot/glint"] = UiRecipe(30, 30, [](Painter& p) {
        p.Fill(shape::Sparkle({15, 15}, 28), Color::White());
    });
    book["rewards/spin/bulb"] = UiRecipe(30, 30, Bulb);
}

}  // namespace art
