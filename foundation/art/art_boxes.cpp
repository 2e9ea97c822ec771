// The map boxes' art: the level box and the star bonus box as a body and a lid that the boxes' skeletons
// move apart, the light that bursts from an opening box, and the star bonus box's reward cards. Drawn like
// the rest of the UI: glossy shapes with a dark rim and a soft shadow, at 2x (y grows downwards).
#include <cmath>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;
constexpr float kPi = 3.14159265f;

struct BoxColours {
    Color top, bottom, rim;
};

// The box without its lid: a chest of `w` x `h` with gold bands and a lock plate.
void BoxBody(Painter& p, float w, float h, const BoxColours& c, bool star) {
    const float x = 8, y = 6, bw = w - 16, bh = h - 18;
    p.Shadow(Rounded(x, y + 4, bw, bh, 14), {0, 5}, 8, Color(0, 0, 0, 0.4f));
    p.Fill(Rounded(x, y, bw, bh, 14), c.rim);
    p.Fill(Rounded(x + 4, y + 3, bw - 8, bh - 8, 11), Vertical(y, c.top, y + bh, c.bottom));
    // Planks.
    for (int k = 1; k < 3; ++k) {
        const float py = y + bh * static_cast<float>(k) / 3;
        p.Fill(Rounded(x + 6, py - 1.5f, bw - 12, 3, 1.5f), Darker(c.bottom, 0.25f).WithAlpha(0.6f));
    }
    for (float bx : {x + bw * 0.16f, x + bw * 0.76f})
        p.Fill(Rounded(bx, y, bw * 0.09f, bh, 3), Vertical(y, kGoldLight, y + bh, kGoldDark));
    p.Fill(Rounded(x, y, bw, 10, 4), Vertical(y, kGoldLight, y + 10, kGoldDark));
    const Vec2 lock{w / 2, y + 26};
    p.Fill(Rounded(lock.x - 18, lock.y - 16, 36, 40, 8), kGoldDeep);
    p.Fill(Rounded(lock.x - 15, lock.y - 13, 30, 34, 6),
           Vertical(lock.y - 13, kGoldLight, lock.y + 21, kGoldDark));
    if (star)
        p.Fill(shape::RoundStar({lock.x, lock.y + 3}, 11), Color::White());
    else
        p.Fill(VectorPath().AddCircle({lock.x, lock.y + 2}, 5), kGoldDeep);
}

// The lid: a half-round with a gold band, hinged along its lower edge.
void BoxLid(Painter& p, float w, float h, const BoxColours& c) {
    const float x = 8, bw = w - 16, base = h - 4;
    VectorPath lid;
    lid.MoveTo({x, base}).CubicTo({x, 2}, {x + bw, 2}, {x + bw, base}).Close();
    p.Shadow(lid, {0, 3}, 5, Color(0, 0, 0, 0.3f));
    p.Fill(lid, c.rim);
    VectorPath face;
    face.MoveTo({x + 5, base - 3}).CubicTo({x + 5, 8}, {x + bw - 5, 8}, {x + bw - 5, base - 3}).Close();
    p.Fill(face, Vertical(6, Lighter(c.top, 0.25f), base, c.top));
    for (float bx : {x + bw * 0.16f, x + bw * 0.76f})
        p.Fill(Rounded(bx, h * 0.2f, bw * 0.09f, base - h * 0.2f, 3), Vertical(0, kGoldLight, h, kGoldDark));
    p.Fill(Rounded(x, base - 9, bw, 9, 4), Vertical(base - 9, kGoldLight, base, kGoldDark));
    p.Fill(VectorPath().AddEllipse({w * 0.38f, h * 0.35f}, bw * 0.2f, h * 0.1f), Color(1, 1, 1, 0.3f));
}

// Rays of warm light around a glow, seen from the front of an opening box.
void Light(Painter& p, float size) {
    const Vec2 c{size / 2, size / 2};
    const float r = size / 2;
    VectorPath rays;
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * kPi / 6;
        const float half = kPi / 28;
        rays.AddPolygon({c,
                         {c.x + std::cos(a - half) * r, c.y + std::sin(a - half) * r},
                         {c.x + std::cos(a + half) * r, c.y + std::sin(a + half) * r}});
    }
    p.Fill(rays, engine::Paint::Radial(c, r, Color(1, 0.95f, 0.7f, 0.9f), Color(1, 0.85f, 0.4f, 0)));
    p.Fill(VectorPath().AddCircle(c, r * 0.45f),
           engine::Paint::Radial(c, r * 0.45f, Color(1, 1, 0.9f, 0.95f), Color(1, 0.9f, 0.5f, 0)));
}

// A reward card: the back shows a star, the face a bright field for the reward's icon.
void Card(Painter& p, bool face) {
    const float w = 150, h = 190;
    p.Shadow(Rounded(6, 8, w - 12, h - 14, 16), {0, 4}, 6, Color(0, 0, 0, 0.35f));
    p.Fill(Rounded(6, 6, w - 12, h - 14, 16), face ? kPanelRim : kPurpleRim);
    if (face) {
        p.Fill(Rounded(11, 10, w - 22, h - 22, 12), Vertical(10, kCream, h - 12, kPanelShade));
        p.Stroke(Rounded(17, 16, w - 34, h - 34, 9), 2, kGoldDark.WithAlpha(0.6f));
    } else {
        p.Fill(Rounded(11, 10, w - 22, h - 22, 12), Vertical(10, kPurpleTop, h - 12, kPurpleBottom));
        p.Stroke(Rounded(19, 18, w - 38, h - 38, 9), 3, Color(1, 1, 1, 0.35f));
        p.Fill(shape::RoundStar({w / 2, h / 2 - 2}, 36),
               Vertical(h / 2 - 36, kGoldLight, h / 2 + 36, kGoldDark));
    }
}

}  // namespace

void AddBoxRecipes(RecipeBook& book) {
    const BoxColours level{kBlueTop, kBlueBottom, kBlueRim};
    const BoxColours star{kPurpleTop, kPurpleBottom, kPurpleRim};
    book["box/level/body"] = UiRecipe(220, 130, [level](Painter& p) { BoxBody(p, 220, 130, level, false); });
    book["box/level/lid"] = UiRecipe(220, 80, [level](Painter& p) { BoxLid(p, 220, 80, level); });
    book["box/star/body"] = UiRecipe(220, 130, [star](Painter& p) { BoxBody(p, 220, 130, star, true); });
    book["box/star/lid"] = UiRecipe(220, 80, [star](Painter& p) { BoxLid(p, 220, 80, star); });
    book["box/light"] = UiRecipe(400, 400, [](Painter& p) { Light(p, 400); });
    book["box/card/back"] = UiRecipe(150, 190, [](Painter& p) { Card(p, false); });
    book["box/card/face"] = UiRecipe(150, 190, [](Painter& p) { Card(p, true); });
}

}  // namespace art
