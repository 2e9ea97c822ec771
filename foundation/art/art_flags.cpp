// The flags that stand for the game's twenty languages on the settings panel's language button: simple
// flat shapes on a rounded card, 96 x 64, named "flag/<code>" by the text table's language codes.
#include <functional>
#include <string>
#include <vector>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"

namespace art {
namespace {

// Every flag is drawn in this box with its origin at the top left; Flag adds a margin of 4 on each
// side, so the recipe measures 104 x 72.
constexpr float kW = 96, kH = 64;

// The corners stay square on purpose: the rounding of a flag comes from the clip in Flag.
VectorPath Rect(float x, float y, float w, float h) {
    return VectorPath().AddRoundedRect(x, y, w, h, 0);
}

// Equal stripes, top to bottom or left to right.
std::function<void(Painter&)> Stripes(std::vector<Color> colours, bool vertical) {
    // The colours are copied into the closure because it runs long after Stripes has returned.
    return [colours, vertical](Painter& p) {
        const float n = static_cast<float>(colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const float k = static_cast<float>(i);
            // Each stripe runs half a unit into the next, which is painted over it, so no gap
            // shows between them. Three upright stripes start at 0, 32 and 64; the last ends at
            // 96.5 and Flag's clip cuts the excess.
            p.Fill(vertical ? Rect(k * kW / n, 0, kW / n + 0.5f, kH) : Rect(0, k * kH / n, kW, kH / n + 0.5f),
                   colours[i]);
        }
    };
}

// A Nordic cross on a field.
std::function<void(Painter&)> NordicCross(Color field, Color cross) {
    return [field, cross](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), field);
        // The upright bar spans 28 to 40, left of the middle at 48, while the level bar spans 26
        // to 38, centred on 32.
        p.Fill(Rect(28, 0, 12, kH), cross);
        p.Fill(Rect(0, 26, kW, 12), cross);
    };
}

Recipe Flag(std::function<void(Painter&)> draw) {
    // The painter is kept by value, since the recipe may be drawn at any later time.
    return UiRecipe(kW + 8, kH + 8, [draw](Painter& p) {
        const VectorPath card = VectorPath().AddRoundedRect(4, 4, kW, kH, 8);
        p.Shadow(card, {0, 2}, 3, Color(0, 0, 0, 0.35f));
        p.Clipped(card, [&draw](Painter& q) {
            q.Save();
            // Moves the origin to the card's corner, so that flag painters can work from 0 to kW
            // and kH without knowing about the margin.
            q.Translate({4, 4});
            draw(q);
            q.Restore();
        });
        // Stroked outside the clip and after it, so the edge line lies over the flag's colours.
        p.Stroke(card, 2, Color(0, 0, 0, 0.25f));
    });
}

Color Hex(unsigned rgb) {
    return Color::Hex(rgb);
}

}  // namespace

void AddFlagRecipes(RecipeBook& book) {
    // The painters below capture by copy, because these locals are gone by the time a flag is
    // drawn.
    const Color white = Hex(0xFFFFFF), green = Hex(0x009246);
    book["flag/en"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), Hex(0x012169));
        // A sign of 1 gives the diagonal from (0, 0) to (96, 64), and -1 the one from (0, 64) to
        // (96, 0). The second white band cuts the first red line near the centre, which the
        // upright cross then hides.
        for (const float sign : {1.0f, -1.0f}) {
            p.Stroke(shape::Line({{0, sign > 0 ? 0 : kH}, {kW, sign > 0 ? kH : 0}}), 12, white);
            p.Stroke(shape::Line({{0, sign > 0 ? 0 : kH}, {kW, sign > 0 ? kH : 0}}), 4, Hex(0xC8102E));
        }
        p.Fill(Rect(38, 0, 20, kH), white);
        p.Fill(Rect(0, 22, kW, 20), white);
        // The red bars are 12 wide on white ones of 20, leaving 4 of white on either side.
        p.Fill(Rect(42, 0, 12, kH), Hex(0xC8102E));
        p.Fill(Rect(0, 26, kW, 12), Hex(0xC8102E));
    });
    book["flag/es"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), Hex(0xAA151B));
        p.Fill(Rect(0, 16, kW, 32), Hex(0xF1BF00));
    });
    book["flag/pt"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, 38, kH), Hex(0x006600));
        p.Fill(Rect(38, 0, kW - 38, kH), Hex(0xFF0000));
        // Centred on x = 38, where the two fields meet, so the disc lies half on each.
        p.Fill(VectorPath().AddCircle({38, 32}, 13), Hex(0xFFE900));
        p.Fill(VectorPath().AddCircle({38, 32}, 8), white);
    });
    book["flag/ar"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), Hex(0x006C35));
        p.Fill(VectorPath().AddRoundedRect(22, 40, 52, 5, 2), white);
        p.Fill(VectorPath().AddRoundedRect(26, 20, 44, 12, 4), white.WithAlpha(0.85f));
    });
    book["flag/fr"] = Flag(Stripes({Hex(0x002395), white, Hex(0xED2939)}, true));
    book["flag/ja"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), white);
        p.Fill(VectorPath().AddCircle({48, 32}, 18), Hex(0xBC002D));
    });
    book["flag/de"] = Flag(Stripes({Hex(0x000000), Hex(0xDD0000), Hex(0xFFCE00)}, false));
    book["flag/ko"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), white);
        p.Fill(VectorPath().AddCircle({48, 32}, 16), Hex(0x003478));
        // The same circle again, clipped to the upper half: the red replaces the blue above y = 32
        // only.
        p.Clipped(Rect(0, 0, kW, 32), [](Painter& q) {
            q.Fill(VectorPath().AddCircle({48, 32}, 16), Hex(0xC60C30));
        });
        for (const Vec2 at : {Vec2{18, 14}, Vec2{78, 14}, Vec2{18, 50}, Vec2{78, 50}})
            p.Fill(VectorPath().AddRoundedRect(at.x - 7, at.y - 5, 14, 10, 1), Hex(0x000000));
    });
    book["flag/zh"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), Hex(0xDE2910));
        p.Fill(shape::Star({22, 20}, 11, 4.5f), Hex(0xFFDE00));
    });
    book["flag/hi"] = Flag([=](Painter& p) {
        // Stripes only builds a painter, so it is called at once here to lay the bands under the
        // ring. The middle band runs from about 21.3 to 42.7, which holds the ring's 23 to 41.
        Stripes({Hex(0xFF9933), white, Hex(0x138808)}, false)(p);
        p.Stroke(VectorPath().AddCircle({48, 32}, 8), 2, Hex(0x000080));
    });
    book["flag/ru"] = Flag(Stripes({white, Hex(0x0039A6), Hex(0xD52B1E)}, false));
    book["flag/it"] = Flag(Stripes({green, white, Hex(0xCE2B37)}, true));
    book["flag/id"] = Flag(Stripes({Hex(0xFF0000), white}, false));
    book["flag/tr"] = Flag([=](Painter& p) {
        p.Fill(Rect(0, 0, kW, kH), Hex(0xE30A17));
        p.Fill(VectorPath().AddCircle({38, 32}, 16), white);
        // A smaller circle in the field's colour, moved 5 to the right, leaves a crescent of the
        // white one. The star must come after it, because the two overlap.
        p.Fill(VectorPath().AddCircle({43, 32}, 13), Hex(0xE30A17));
        p.Fill(shape::Star({60, 32}, 8, 3.2f), white);
    });
    book["flag/nl"] = Flag(Stripes({Hex(0xAE1C28), white, Hex(0x21468B)}, false));
    book["flag/sv"] = Flag(NordicCross(Hex(0x006AA7), Hex(0xFECC00)));
    book["flag/ro"] = Flag(Stripes({Hex(0x002B7F), Hex(0xFCD116), Hex(0xCE1126)}, true));
    book["flag/pl"] = Flag(Stripes({white, Hex(0xDC143C)}, false));
    book["flag/el"] = Flag([=](Painter& p) {
        Stripes({Hex(0x0D5EAF), white, Hex(0x0D5EAF), white, Hex(0x0D5EAF), white, Hex(0x0D5EAF), white,
                 Hex(0x0D5EAF)},
                false)(p);
        // The square covers the first five of the nine stripes, each about 7.1 high; its white
        // arms, 8 wide, are centred on 18.
        p.Fill(Rect(0, 0, 36, 36), Hex(0x0D5EAF));
        p.Fill(Rect(14, 0, 8, 36), white);
        p.Fill(Rect(0, 14, 36, 8), white);
    });
    book["flag/hu"] = Flag(Stripes({Hex(0xCE2939), white, Hex(0x477050)}, false));
}

}  // namespace art
