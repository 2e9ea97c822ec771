/*
 * Paints small widget pictures from code and hands them out as shared sprites. A table built once
 * maps each name to a recipe: a size in design units, a draw function and an optional nine-slice
 * border. Get answers from its own sprite cache when it can; otherwise it finds the recipe,
 * obtains the pixels through the art cache, wraps them in a texture and a sprite, and remembers
 * the result. The draw functions work in design units throughout, because the painter they receive
 * already carries the UI scale.
 */
#include "foundation/widgets/widget_art.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/art_cache.h"
#include "engine/render/texture.h"
#include "foundation/art/art_library.h"
#include "foundation/art/art_painter.h"
#include "foundation/art/palette.h"

namespace {

using art::Painter;
using engine::Color;
using engine::Vec2;
using engine::VectorPath;

// Size and drawing must agree: a draw function places its shapes by absolute coordinates within
// width x height, so changing the size alone shifts nothing and only crops or pads the picture.
struct WidgetRecipe {
    float width, height;
    std::function<void(Painter&)> draw;
    float border = 0;  // nine-slice border in design units
};

void DrawDigit(Painter& p, int digit) {
    art::TextStyle style;
    style.outline = 4;
    style.outlineColor = palette::kGoldDeep;
    style.shadowOffset = {0, 3};
    p.Text(std::to_string(digit), {22, 30}, 50, art::Vertical(8, palette::kGoldLight, 52, palette::kGold),
           style);
}

void DrawBar(Painter& p) {
    VectorPath bar;
    bar.AddRoundedRect(2, 2, 196, 56, 28);
    p.Fill(bar, Color(0.08f, 0.12f, 0.22f, 0.55f));
    p.Stroke(bar, 3, Color(1, 1, 1, 0.35f));
}

void DrawPlus(Painter& p) {
    VectorPath disc;
    disc.AddCircle({28, 28}, 25);
    p.Shadow(disc, {0, 2}, 2, palette::kShadow);
    // The gradient runs exactly over the disc: centre 28 and radius 25 give 3 at the top and 53 at
    // the bottom.
    p.Fill(disc, art::Vertical(3, palette::kGreenTop, 53, palette::kGreenBottom));
    p.Stroke(disc, 3, palette::kGreenRim);
    VectorPath cross;
    cross.AddRoundedRect(14, 24, 28, 8, 4).AddRoundedRect(24, 14, 8, 28, 4);
    p.Fill(cross, Color::White());
}

void DrawCloud(Painter& p) {
    VectorPath cloud;
    cloud.AddEllipse({60, 70}, 44, 32).AddEllipse({110, 50}, 52, 42).AddEllipse({162, 68}, 46, 32);
    cloud.AddRoundedRect(24, 64, 176, 38, 19);
    // Shadow and fill share this one shape, so they keep the same outline. Its flat base lies at y
    // 102, where the rounded rectangle (64 + 38) and the left ellipse (70 + 32) both end.
    const VectorPath solid = art::shape::Solid(cloud);
    p.Shadow(solid, {0, 4}, 6, Color(0.3f, 0.45f, 0.7f, 0.25f));
    p.Fill(solid, art::Vertical(10, Color::White(), 102, Color::Hex(0xDCEBFA)));
}

void DrawLeaf(Painter& p) {
    const VectorPath leaf = art::shape::Leaf({4, 15}, {44, 15}, 22);
    p.Fill(leaf, art::Vertical(4, palette::kLeafGreen, 26, palette::kLeafGreenDark));
    p.Stroke(art::shape::Line({{6, 15}, {40, 15}}), 1.5f, palette::kLeafGreenDark);
}

// The lamp at x 138 makes the right side the front; a car going left has to be mirrored by whoever
// places it.
void DrawCar(Painter& p, Color body) {
    VectorPath shell;
    shell.AddRoundedRect(6, 30, 138, 32, 12);
    shell.MoveTo({34, 32}).LineTo({52, 8}).LineTo({104, 8}).LineTo({122, 32}).Close();
    const VectorPath solid = art::shape::Solid(shell);
    p.Shadow(solid, {0, 3}, 3, palette::kShadow);
    p.Fill(solid, art::Vertical(8, art::Lighter(body, 0.25f), 62, art::Darker(body, 0.15f)));
    VectorPath windows;
    windows.MoveTo({44, 30}).LineTo({56, 14}).LineTo({76, 14}).LineTo({76, 30}).Close();
    windows.MoveTo({82, 30}).LineTo({82, 14}).LineTo({100, 14}).LineTo({112, 30}).Close();
    p.Fill(windows, Color::Hex(0xBFE6FF));
    VectorPath lamp;
    lamp.AddEllipse({138, 40}, 4, 5);
    p.Fill(lamp, palette::kGoldLight);
    // Wheels come after the body so that they cover its lower edge: centred on y 62, where the
    // shell ends, they reach down to 76 of the 80 units.
    for (float x : {38.0f, 112.0f}) {
        VectorPath wheel;
        wheel.AddCircle({x, 62}, 14);
        p.Fill(wheel, palette::kInk);
        VectorPath hub;
        hub.AddCircle({x, 62}, 6);
        p.Fill(hub, Color::Hex(0xC8CCD4));
    }
}

void DrawSun(Painter& p) {
    const Vec2 c{110, 110};
    p.Glow(VectorPath().AddCircle(c, 62), 24, Color(1, 0.85f, 0.3f, 0.6f));
    for (int i = 0; i < 12; ++i) {
        // Save and Restore keep the turns from adding up. Ray 2 stands at 60 degrees; without them
        // it would inherit the 30 of ray 1 and land at 90.
        p.Save();
        p.Rotate(static_cast<float>(i) * 30, c);
        VectorPath ray;
        ray.MoveTo({c.x - 9, c.y - 70}).LineTo({c.x, c.y - 100}).LineTo({c.x + 9, c.y - 70}).Close();
        p.Fill(ray, Color::Hex(0xFFD54A));
        p.Restore();
    }
    VectorPath disc;
    disc.AddCircle(c, 62);
    p.Fill(disc, engine::Paint::Radial({c.x - 18, c.y - 18}, 80, Color::Hex(0xFFF3A8), Color::Hex(0xFFB92E)));
}

void DrawSpark(Painter& p) {
    p.Glow(art::shape::Sparkle({24, 24}, 30), 6, Color(1, 1, 0.8f, 0.7f));
    p.Fill(art::shape::Sparkle({24, 24}, 30), Color::Hex(0xFFFBE0));
}

void DrawBush(Painter& p) {
    VectorPath bush;
    bush.AddEllipse({50, 64}, 42, 34).AddEllipse({90, 46}, 48, 42).AddEllipse({128, 64}, 40, 32);
    bush.AddRoundedRect(12, 60, 146, 38, 18);
    const VectorPath solid = art::shape::Solid(bush);
    p.Shadow(solid, {0, 4}, 5, palette::kShadow);
    p.Fill(solid, art::Vertical(6, palette::kMossGreen, 98, palette::kLeafGreenDark));
}

void DrawEye(Painter& p) {
    VectorPath white;
    white.AddEllipse({15, 11}, 13, 9);
    p.Fill(white, Color::White());
    VectorPath pupil;
    pupil.AddCircle({17, 12}, 5);
    p.Fill(pupil, palette::kInk);
}

// The table is built on first use and never changed afterwards, so references to its recipes and
// views of its keys stay good until the program shuts down.
const std::map<std::string, WidgetRecipe, std::less<>>& Book() {
    static const auto book = [] {
        auto b = std::make_unique<std::map<std::string, WidgetRecipe, std::less<>>>();
        // The digit is captured by value because the recipe outlives the loop variable.
        for (int d = 0; d <= 9; ++d)
            (*b)["widget/digit/" + std::to_string(d)] = {44, 60, [d](Painter& p) { DrawDigit(p, d); }};
        (*b)["widget/counter/bar"] = {200, 60, DrawBar, 28};
        (*b)["widget/counter/plus"] = {56, 56, DrawPlus};
        (*b)["widget/cloud"] = {220, 110, DrawCloud};
        (*b)["widget/leaf"] = {48, 30, DrawLeaf};
        (*b)["widget/car/red"] = {150, 80, [](Painter& p) { DrawCar(p, palette::kRed); }};
        (*b)["widget/car/blue"] = {150, 80, [](Painter& p) { DrawCar(p, palette::kBlueBottom); }};
        (*b)["widget/sun"] = {220, 220, DrawSun};
        (*b)["widget/spark"] = {48, 48, DrawSpark};
        (*b)["widget/bush"] = {170, 100, DrawBush};
        (*b)["widget/eye"] = {30, 22, DrawEye};
        return b;
    }();
    return *book;
}

}  // namespace

engine::SpritePtr WidgetArt::Get(std::string_view name) {
    static std::map<std::string, engine::SpritePtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto& book = Book();
    const auto recipe = book.find(name);
    // The missing sprite is returned without entering the cache, so each request for an unknown
    // name logs again.
    if (recipe == book.end()) {
        engine::log::Error("WidgetArt: no picture \"{}\"", name);
        return ArtLibrary::Missing();
    }
    const WidgetRecipe& r = recipe->second;
    // Pixels are design units times the scale, with a fraction cut off: at a scale of 2 the 56 x
    // 56 plus is painted on 112 x 112.
    const int width = static_cast<int>(r.width * ArtLibrary::kUiScale);
    const int height = static_cast<int>(r.height * ArtLibrary::kUiScale);
    // The lambda refers to locals of this call, so it must not be kept for later.
    engine::Pixmap image = engine::ArtCache::LoadOrPaint(name, width, height, [&] {
        engine::Pixmap painted(width, height);
        Painter painter(painted, ArtLibrary::kUiScale);
        r.draw(painter);
        return painted;
    });
    auto texture = engine::Texture::Create(std::move(image), std::string(name));
    // A copy of the sprite is made so that its borders can be set before it is shared.
    auto sprite = std::make_shared<engine::Sprite>(
        *engine::Sprite::FromTexture(texture, std::string(name), ArtLibrary::kUiPixelsPerUnit));
    // Borders are in pixels like the image: the counter bar's 28 becomes 56 at a scale of 2.
    const float border = r.border * ArtLibrary::kUiScale;
    sprite->borderL = sprite->borderR = sprite->borderT = sprite->borderB = border;
    engine::SpritePtr shared = sprite;
    cache.emplace(std::string(name), shared);
    return shared;
}

// The position in the list is the digit itself, so digits[7] shows 7.
std::vector<engine::SpritePtr> WidgetArt::Digits() {
    std::vector<engine::SpritePtr> digits;
    for (int d = 0; d <= 9; ++d)
        digits.push_back(Get("widget/digit/" + std::to_string(d)));
    return digits;
}

// Names come in the map's sorted order, and the views point at the table's own keys, so nothing is
// copied.
std::vector<std::string_view> WidgetArt::Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, recipe] : Book())
        names.push_back(name);
    return names;
}
