#include <gtest/gtest.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/anim/draw_fixture.h"

using namespace engine;
using anim_testing::DrawFixture;
using anim_testing::kBackground;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A red 50 px square on the root; a 20 px sprite "gem" on a bone 60 px up; "slide" moves the root
// 50 px right over 1 s.
const char* kFigure = R"({
    "bones": [{"name": "root"}, {"name": "top", "parent": "root", "y": 60}],
    "slots": [{"name": "body", "bone": "root", "part": {"shape": "rectangle", "width": 50, "height": 50, "color": "ff0000"}},
              {"name": "gem", "bone": "top", "part": {"shape": "sprite", "sprite": "gem"}}],
    "animations": {"slide": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 50, "y": 0}]}}}}
})";

SpritePtr GemSprite() {
    static const SpritePtr gem = Sprite::FromTexture(Texture::Create(Pixmap(20, 20, kGreen)), "gem");
    return gem;
}

SpritePtr LookUp(std::string_view name) {
    return name == "gem" ? GemSprite() : nullptr;
}

class SkeletonDrawing : public DrawFixture {
  protected:
    SkeletonRenderer& Figure(Vec3 at = {}) {
        GameObject* o = scene.CreateObject("Dealer");
        o->transform().SetLocalPosition(at);
        auto* r = o->AddComponent<SkeletonRenderer>();
        r->spriteLookup = LookUp;
        r->SetSkeletonData(SkeletonData::FromJson(kFigure, "figure"));
        return *r;
    }
};

TEST_F(SkeletonDrawing, TheRendererDrawsItsPartsWhereItsBonesAre) {
    Figure();
    scene.Boot();
    Frame();
    // 50 px of skeleton at 100 px a unit is half a unit: 50 screen pixels around the origin.
    EXPECT_EQ(Pixel(100, 200), kRed);
    EXPECT_EQ(Pixel(76, 200), kRed);
    EXPECT_EQ(Pixel(73, 200), kBackground);
    EXPECT_EQ(Count(kRed), 50 * 50);
    // The gem sits on its bone 60 px up: 0.6 units, 60 screen pixels.
    EXPECT_EQ(Pixel(100, 260), kGreen);
    EXPECT_EQ(Count(kGreen), 20 * 20);
}

TEST_F(SkeletonDrawing, AnAnimationMovesThePartsAndTheObjectCarriesThem) {
    SkeletonRenderer& figure = Figure({-0.5f, 0, 0});
    figure.animation().SetAnimation(0, "slide", false);
    scene.Boot();
    for (int i = 0; i < 64; ++i)
        Frame();
    // The root slid 50 px right of the object at world x -0.5: back on the origin.
    EXPECT_EQ(Pixel(100, 200), kRed);
    EXPECT_EQ(Pixel(60, 200), kBackground);
    EXPECT_EQ(Count(kRed), 50 * 50);
}

TEST_F(SkeletonDrawing, SortsLikeASpriteAndFadesWithItsColour) {
    SkeletonRenderer& figure = Figure();
    auto* backdrop = scene.CreateObject("Backdrop")->AddComponent<SpriteRenderer>();
    backdrop->sprite = Sprite::FromTexture(Texture::Create(Pixmap(200, 200, kBlue)));
    backdrop->SetSortingOrder(1);
    scene.Boot();
    Frame();
    EXPECT_EQ(Pixel(100, 200), kBlue);
    figure.SetSortingOrder(2);
    Frame();
    EXPECT_EQ(Pixel(100, 200), kRed);
    figure.animation().color = Color::White().WithAlpha(0);
    Frame();
    EXPECT_EQ(Pixel(100, 200), kBlue);
}

TEST_F(SkeletonDrawing, AMissingSpriteIsLoggedOnceAndTheRestStillDraws) {
    SkeletonRenderer& figure = Figure();
    figure.spriteLookup = [](std::string_view) { return SpritePtr{}; };
    log::Capture capture;
    scene.Boot();
    Frame();
    Frame();
    EXPECT_EQ(Count(kRed), 50 * 50);
    EXPECT_EQ(Count(kGreen), 0);
    int told = 0;
    for (const std::string& line : capture.Lines())
        told += line.find("no sprite 'gem'") != std::string::npos;
    EXPECT_EQ(told, 1);
}

TEST_F(SkeletonDrawing, TheGraphicDrawsSolidAndSpritePartsInsideACanvas) {
    GameObject* o = CreateUiObject(Canvas(), "Mascot");
    RectTransform::Of(*o).SetAnchoredPosition({0, -100});
    auto* graphic = o->AddComponent<SkeletonGraphic>();
    graphic->spriteLookup = LookUp;
    graphic->SetSkeletonData(SkeletonData::FromJson(kFigure, "figure"));
    graphic->scale = 0.5f;
    scene.Boot();
    Frame();
    // The canvas centre is the screen's (100, 200); the figure's origin 100 units below it.
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(100, 130), kGreen);
    // Half size: a 25 px square and a 10 px gem, their colours exact from the combined texture.
    EXPECT_EQ(Count(kRed), 25 * 25);
    EXPECT_EQ(Count(kGreen), 10 * 10);

    graphic->SetColor(Color::White().WithAlpha(0));
    Frame();
    EXPECT_EQ(Count(kRed), 0);
}

}  // namespace
