/*
 * Paints the panda's parts from vector shapes, packs them into one texture and hands them out as
 * sprites by name. MakeParts lists each part with its size and a drawing function, and the Atlas
 * constructor lays the parts out, gets the picture from the art cache or paints it, and cuts one
 * sprite per part. All of that happens once, on the first request for an "avatar/" name or for the
 * list of names. Other names pass straight through to ArtLibrary.
 */
#include "foundation/avatar/avatar_art.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/art_cache.h"
#include "engine/render/texture.h"
#include "engine/render/vector_canvas.h"
#include "foundation/art/art_library.h"
#include "foundation/art/art_painter.h"
#include "foundation/art/palette.h"

using art::Painter;
using engine::Color;
using engine::Vec2;
using engine::VectorPath;

namespace {

// The panda's inks: soft white fur, warm charcoal patches, and the game's gold for the sparkles.
constexpr Color kFur = Color::Hex(0xFFFDF7);
constexpr Color kFurShade = Color::Hex(0xE8E2D6);
constexpr Color kFurLine = Color::Hex(0x8A8276);
// The dark ovals and the arm shade from kDarkLight at the top to kDark at the bottom; kDark alone
// also draws the brow, the nose and the mouth lines.
constexpr Color kDark = Color::Hex(0x2B2A30);
constexpr Color kDarkLight = Color::Hex(0x4A4852);
constexpr Color kPink = Color::Hex(0xF59AA8);
constexpr Color kMouth = Color::Hex(0x7A2430);
constexpr Color kTongue = Color::Hex(0xF27A8A);
constexpr Color kTear = Color::Hex(0x7CC8F8);
constexpr Color kTearLight = Color::Hex(0xD8F0FF);

// Sizes are in drawing units, before AvatarArt::kScale. They also fix the size of the pixmap the
// part is painted on, so a shape that reaches beyond them is cut off.
struct Part {
    float width, height;
    std::function<void(Painter&)> draw;
};

VectorPath Ellipse(float cx, float cy, float rx, float ry) {
    return VectorPath().AddEllipse({cx, cy}, rx, ry);
}

// A drop with its point up, filling w x h.
VectorPath Drop(float w, float h) {
    // The outline runs from the tip down the right side and back up the left, mirrored about cx
    // and kept 1 unit inside the box. It is widest at 0.68 of the height: for the 14 x 20 tear
    // that is y = 13.6, between x = 1 and x = 13.
    const float cx = w / 2;
    return VectorPath()
        .MoveTo({cx, 1})
        .CubicTo({cx + w * 0.1f, h * 0.3f}, {w - 1, h * 0.5f}, {w - 1, h * 0.68f})
        .CubicTo({w - 1, h * 0.9f}, {cx + w * 0.25f, h - 1}, {cx, h - 1})
        .CubicTo({cx - w * 0.25f, h - 1}, {1, h * 0.9f}, {1, h * 0.68f})
        .CubicTo({1, h * 0.5f}, {cx - w * 0.1f, h * 0.3f}, {cx, 1})
        .Close();
}

// A white furry oval with a soft shade at the bottom and a thin outline.
void Fur(Painter& p, float w, float h) {
    // The oval stays 2 units inside the box so that the outline drawn along its edge has room and
    // is not cut off.
    const VectorPath body = Ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2);
    p.Fill(body, art::Vertical(0, kFur, h, kFurShade));
    p.Stroke(body, 2, kFurLine.WithAlpha(0.55f));
}

void DarkOval(Painter& p, float w, float h) {
    const VectorPath oval = Ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1);
    p.Fill(oval, art::Vertical(0, kDarkLight, h, kDark));
}

// Each drawing function works in its part's own coordinates, with the origin at the top left and y
// growing downwards, and later fills cover earlier ones. The key is the full name that
// AvatarArt::Get looks up, so a new part needs only an entry here; its place in the atlas is
// worked out from its size.
std::map<std::string, Part, std::less<>> MakeParts() {
    std::map<std::string, Part, std::less<>> parts;
    parts["avatar/shadow"] = {150, 30, [](Painter& p) { p.Fill(Ellipse(75, 15, 70, 11), palette::kShadow); }};
    parts["avatar/body"] = {140, 130, [](Painter& p) {
                                Fur(p, 140, 130);
                                // The belly, a shade lighter.
                                p.Fill(Ellipse(70, 74, 42, 38), Color::Hex(0xFFFFFF).WithAlpha(0.8f));
                            }};
    parts["avatar/leg"] = {50, 40, [](Painter& p) {
                               DarkOval(p, 50, 40);
                               p.Fill(Ellipse(25, 24, 13, 9), kPink.WithAlpha(0.85f));
                           }};
    parts["avatar/arm"] = {38, 84, [](Painter& p) {
                               // The corner radius of 17 is half the width of 34, which makes both
                               // ends full half circles.
                               const VectorPath arm = VectorPath().AddRoundedRect(2, 2, 34, 80, 17);
                               p.Fill(arm, art::Vertical(0, kDarkLight, 84, kDark));
                           }};
    parts["avatar/head"] = {
        176, 150, [](Painter& p) {
            Fur(p, 176, 150);
            // A little tuft on top.
            VectorPath tuft;
            // The control point at y = -4 lies above the picture, but the curve does not: its
            // middle is at 0.25 * 6 + 0.5 * -4 + 0.25 * 6 = 1. The second curve comes back through
            // y = 4, which leaves a thin crescent.
            tuft.MoveTo({80, 6}).QuadTo({88, -4}, {96, 6}).QuadTo({88, 2}, {80, 6}).Close();
            p.Fill(tuft, kFurShade);
        }};
    parts["avatar/ear"] = {56, 56, [](Painter& p) {
                               DarkOval(p, 56, 56);
                               p.Fill(Ellipse(28, 30, 14, 14), kDarkLight);
                           }};
    parts["avatar/patch"] = {48, 58, [](Painter& p) {
                                 p.Save();
                                 // The oval is turned 18 degrees about its own centre, so it tilts
                                 // in place. Save and Restore keep the turn from reaching anything
                                 // drawn afterwards.
                                 p.Rotate(18, {24, 29});
                                 p.Fill(Ellipse(24, 29, 20, 26), kDark);
                                 p.Restore();
                             }};
    parts["avatar/eye_open"] = {26, 26, [](Painter& p) {
                                    p.Fill(Ellipse(13, 13, 11, 11), Color::Hex(0xFFFFFF));
                                    // The iris sits 1 unit right of and below the centre of the
                                    // white and still ends inside it, at x = 21.5 against 24. The
                                    // two glints come last so that they lie on top.
                                    p.Fill(Ellipse(14, 14, 7.5f, 8), Color::Hex(0x3A2418));
                                    p.Fill(Ellipse(11, 10, 3, 3), Color::Hex(0xFFFFFF));
                                    p.Fill(Ellipse(17, 17, 1.5f, 1.5f), Color::Hex(0xFFFFFF).WithAlpha(0.8f));
                                }};
    parts["avatar/eye_happy"] = {28, 18, [](Painter& p) {
                                     VectorPath arc;
                                     // The arc peaks at y = 6, halfway between its ends at 14 and
                                     // the control point at -2, so the thick line stays inside the
                                     // picture.
                                     arc.MoveTo({4, 14}).QuadTo({14, -2}, {24, 14});
                                     p.Stroke(arc, 4.5f, Color::Hex(0xFFFFFF));
                                 }};
    parts["avatar/eye_closed"] = {28, 14, [](Painter& p) {
                                      VectorPath arc;
                                      arc.MoveTo({4, 4}).QuadTo({14, 14}, {24, 4});
                                      p.Stroke(arc, 4, Color::Hex(0xFFFFFF));
                                  }};
    parts["avatar/brow"] = {26, 10,
                            [](Painter& p) { p.Fill(VectorPath().AddRoundedRect(2, 2, 22, 6, 3), kDark); }};
    parts["avatar/nose"] = {26, 18, [](Painter& p) {
                                VectorPath nose;
                                nose.MoveTo({3, 4})
                                    .QuadTo({13, -1}, {23, 4})
                                    .QuadTo({22, 11}, {13, 16})
                                    .QuadTo({4, 11}, {3, 4})
                                    .Close();
                                p.Fill(nose, kDark);
                                p.Fill(Ellipse(10, 5, 3.5f, 2), Color::Hex(0xFFFFFF).WithAlpha(0.5f));
                            }};
    parts["avatar/mouth_smile"] = {
        40, 18, [](Painter& p) {
            VectorPath smile;
            // Two dips that meet in a raised point at (20, 6) under the nose; each curve only goes
            // about halfway to its control point, so the dips reach about y = 10.5, not 16.
            smile.MoveTo({4, 4}).QuadTo({12, 16}, {20, 6}).QuadTo({28, 16}, {36, 4});
            p.Stroke(smile, 3.5f, kDark);
        }};
    parts["avatar/mouth_open"] = {38, 28, [](Painter& p) {
                                      VectorPath mouth;
                                      mouth.MoveTo({3, 3})
                                          .QuadTo({19, 5}, {35, 3})
                                          .QuadTo({33, 26}, {19, 26})
                                          .QuadTo({5, 26}, {3, 3})
                                          .Close();
                                      p.Fill(mouth, kMouth);
                                      // The tongue's oval spans y = 18 to 32, past the mouth's
                                      // lower edge at 26 and even past the 28 unit picture, so it
                                      // is clipped to the mouth. The outline is drawn after it to
                                      // cover the seam.
                                      p.Clipped(mouth,
                                                [](Painter& q) { q.Fill(Ellipse(19, 25, 11, 7), kTongue); });
                                      p.Stroke(mouth, 2.5f, kDark);
                                  }};
    parts["avatar/mouth_o"] = {22, 24, [](Painter& p) {
                                   const VectorPath o = Ellipse(11, 12, 8, 9.5f);
                                   p.Fill(o, kMouth);
                                   p.Stroke(o, 2.5f, kDark);
                               }};
    parts["avatar/mouth_sad"] = {34, 14, [](Painter& p) {
                                     VectorPath frown;
                                     frown.MoveTo({4, 11}).QuadTo({17, -1}, {30, 11});
                                     p.Stroke(frown, 3.5f, kDark);
                                 }};
    parts["avatar/mouth_flat"] = {32, 12, [](Painter& p) {
                                      VectorPath wave;
                                      // The first curve bends up to y = 3.5 and the second down to
                                      // 8.5 around the middle line at 6, which gives an uneasy
                                      // wave.
                                      wave.MoveTo({3, 6}).QuadTo({9, 1}, {16, 6}).QuadTo({23, 11}, {29, 6});
                                      p.Stroke(wave, 3.5f, kDark);
                                  }};
    parts["avatar/blush"] = {30, 16,
                             [](Painter& p) { p.Fill(Ellipse(15, 8, 13, 6.5f), kPink.WithAlpha(0.75f)); }};
    parts["avatar/tear"] = {
        14, 20, [](Painter& p) { p.Fill(Drop(14, 20), art::Vertical(0, kTearLight, 20, kTear)); }};
    parts["avatar/sweat"] = {18, 26, [](Painter& p) {
                                 const VectorPath drop = Drop(18, 26);
                                 p.Fill(drop, art::Vertical(0, kTearLight, 26, kTear));
                                 p.Stroke(drop, 1.5f, Color::Hex(0x3C8DE0).WithAlpha(0.6f));
                             }};
    parts["avatar/zzz"] = {44, 44, [](Painter& p) {
                               const art::TextStyle style{"Title", 2.5f, Color::Hex(0x1D5AA6)};
                               p.Text("z", {12, 32}, 16, engine::Paint::Solid(Color::Hex(0xFFFFFF)), style);
                               p.Text("Z", {30, 14}, 24, engine::Paint::Solid(Color::Hex(0xFFFFFF)), style);
                           }};
    parts["avatar/sparkle"] = {32, 32, [](Painter& p) {
                                   const VectorPath sparkle = art::shape::Sparkle({16, 16}, 30);
                                   p.Fill(sparkle, art::Vertical(0, palette::kGoldLight, 32, palette::kGold));
                               }};
    parts["avatar/star"] = {44, 44, [](Painter& p) {
                                const VectorPath star = art::shape::RoundStar({22, 23}, 20);
                                p.Fill(star, art::Vertical(2, palette::kGoldLight, 42, palette::kGoldDark));
                                p.Stroke(star, 2, palette::kGoldDeep);
                            }};
    parts["avatar/heart"] = {32, 30, [](Painter& p) {
                                 const VectorPath heart = art::shape::Heart({16, 15}, 26);
                                 p.Fill(heart, art::Vertical(2, Color::Hex(0xFF8A9A), 28, palette::kRed));
                             }};
    // A small ace of hearts the panda shows off.
    parts["avatar/card"] = {46, 64, [](Painter& p) {
                                const VectorPath card = VectorPath().AddRoundedRect(2, 2, 42, 60, 6);
                                // The gradient's limits are the card's own edges, 2 and 2 + 60 =
                                // 62. The heart below follows the same idea: centre 38 with half
                                // its size of 24 on either side gives 26 and 50.
                                p.Fill(card, art::Vertical(2, palette::kCream, 62, palette::kCreamShade));
                                p.Stroke(card, 1.5f, palette::kCardEdge);
                                p.Text("A", {11, 12}, 14, engine::Paint::Solid(palette::kRed));
                                p.Fill(art::shape::Heart({24, 38}, 24),
                                       art::Vertical(26, Color::Hex(0xFF5A6A), 50, palette::kRed));
                            }};
    return parts;
}

// Every part painted once into one atlas, so that the whole figure draws from a single texture.
struct Atlas {
    // The transparent comparison std::less<> lets Get search with a string_view without building a
    // std::string.
    std::map<std::string, engine::SpritePtr, std::less<>> sprites;

    // Layout comes first and runs on every construction, whether the picture is then loaded or
    // painted, because the sprites are cut by these rectangles. A loaded picture must therefore
    // have been painted with the same layout; changing a part's size, the scale, the gap or the
    // sort moves the rectangles.
    Atlas() {
        // The entries placed below point at the names and parts inside this map, so it must live,
        // unchanged, until the sprites are made.
        const auto parts = MakeParts();
        struct Placed {
            const std::string* name;
            const Part* part;
            engine::RectI rect;
        };
        std::vector<Placed> placed;
        for (const auto& [name, part] : parts)
            placed.push_back({&name,
                              &part,
                              {0, 0, static_cast<int>(part.width * AvatarArt::kScale),
                               static_cast<int>(part.height * AvatarArt::kScale)}});
        // Shelves, tallest parts first, with a clear gap so that no part bleeds into its neighbour.
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.rect.h > b.rect.h; });
        // A part up to 1016 pixels wide fits on a shelf, since 4 + 1016 + 4 is exactly 1024.
        constexpr int kWidth = 1024, kGap = 4;
        int x = kGap, y = kGap, shelf = 0;
        for (Placed& p : placed) {
            // A part that would break the right-hand gap opens a new shelf below the tallest part
            // of the current one: a shelf 300 pixels tall at y = 4 puts the next at 308. Because
            // of the sort, the first part on a shelf is its tallest.
            if (x + p.rect.w + kGap > kWidth) {
                x = kGap;
                y += shelf + kGap;
                shelf = 0;
            }
            p.rect.x = x;
            p.rect.y = y;
            x += p.rect.w + kGap;
            shelf = std::max(shelf, p.rect.h);
        }
        // The last shelf is not yet counted in y, so its height is added here along with the
        // bottom gap.
        const int height = y + shelf + kGap;
        engine::Pixmap image = engine::ArtCache::LoadOrPaint("avatar/atlas", kWidth, height, [&] {
            engine::Pixmap painted(kWidth, height);
            for (const Placed& p : placed) {
                // Each part gets a pixmap of its own, so its drawing starts at (0, 0) and cannot
                // spill over its neighbours. The painter applies the scale, which lets the drawing
                // functions keep to unscaled units; the finished piece is then copied to its
                // rectangle.
                engine::Pixmap piece(p.rect.w, p.rect.h);
                Painter painter(piece, AvatarArt::kScale);
                p.part->draw(painter);
                engine::VectorCanvas(painted).Draw(piece, p.rect.x, p.rect.y);
            }
            return painted;
        });
        // The pixels are moved into the texture, so `image` must not be used after this line.
        const engine::TexturePtr texture = engine::Texture::Create(std::move(image), "avatar");
        for (const Placed& p : placed)
            sprites.emplace(*p.name, engine::Sprite::FromRect(texture, p.rect, *p.name, {0.5f, 0.5f},
                                                              ArtLibrary::kUiPixelsPerUnit));
    }
};

// The language runs a local static's initialiser once, on the first call, even when several
// threads arrive together, so later calls only return the reference.
const Atlas& TheAtlas() {
    static const Atlas* const atlas = new Atlas();  // never destroyed: sprites may outlive static teardown
    return *atlas;
}

}  // namespace

// An unknown name under "avatar/" gives a null sprite and is not tried in ArtLibrary, so a caller
// must be ready for null. A name without the prefix does not build the atlas.
engine::SpritePtr AvatarArt::Get(std::string_view name) {
    if (!name.starts_with("avatar/")) return ArtLibrary::Get(name);
    const auto& sprites = TheAtlas().sprites;
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

// The views point at the keys of the atlas, which is never destroyed, so they stay valid after the
// call. They come in the map's alphabetical order, starting with "avatar/arm".
std::vector<std::string_view> AvatarArt::Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, sprite] : TheAtlas().sprites)
        names.push_back(name);
    return names;
}
