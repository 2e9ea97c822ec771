/*
 * Runs the components that adapt a scene to its display: camera size, background sprite, grass
 * scale and sorting layer. Each case gets a fresh WidgetWorld, changes the screen before Boot, and
 * reads the result after Boot or a few frames. The order matters because the world's constructor
 * sets the screen back to 720 x 1280.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/art/art_library.h"
#include "foundation/layout/screen_fitting.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

TEST(ScreenFitting, CameraWidensOnlyOnScreensTallerThanNineBySixteen) {
    const struct {
        int width, height;
        // Both larger sizes equal 10.125 times height over width: 2340 / 1080 * 10.125 = 21.9375
        // and 2400 / 1080 * 10.125 = 22.5. At 9:16 or wider the camera keeps the 6.4 it was given.
        float size;
    } cases[] = {{1080, 1920, 6.4f},  {720, 1280, 6.4f},   {1080, 2340, 21.9375f},
                 {1080, 2400, 22.5f}, {1440, 3200, 22.5f}, {1536, 2048, 6.4f}};
    for (const auto& c : cases) {
        widgets_test::WidgetWorld world;
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* object = world.scene.CreateObject("FitCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 6.4f;
        object->AddComponent<SetSize>();
        world.Boot();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.width << " x " << c.height;
    }
}

TEST(ScreenFitting, BackgroundChangesOnlyOnA720By1024Display) {
    const struct {
        int width, height;
        // The match is exact and depends on orientation: 1024 x 720 has the same two numbers and
        // does not switch.
        bool switched;
    } cases[] = {{720, 1024, true}, {1024, 720, false}, {720, 1280, false}};
    const engine::SpritePtr scene = ArtLibrary::Get("bg/level");
    const engine::SpritePtr alternative = ArtLibrary::Get("bg/table");
    for (const auto& c : cases) {
        widgets_test::WidgetWorld world;
        // SetBG's cases vary the display resolution, not the window size that the camera test
        // sets.
        engine::Screen::SetCurrentResolution({c.width, c.height});
        engine::GameObject& object = world.Ui("Background");
        auto* image = object.AddComponent<engine::Image>();
        image->SetSprite(scene);
        auto* fit = object.AddComponent<SetBG>();
        fit->bgImage = image;
        fit->bgSprite = {alternative};
        world.Boot();
        world.Step();
        EXPECT_EQ(image->sprite(), c.switched ? alternative : scene) << c.width << " x " << c.height;
    }
}

TEST(ScreenFitting, EmptyBackgroundListLeavesTheBackgroundAlone) {
    widgets_test::WidgetWorld world;
    // This is the resolution that would switch the background, so the empty bgSprite list is what
    // keeps the old sprite, and a log line names SetBG.
    engine::Screen::SetCurrentResolution({720, 1024});
    engine::GameObject& object = world.Ui("Background");
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(ArtLibrary::Get("bg/level"));
    object.AddComponent<SetBG>()->bgImage = image;
    world.Boot();
    world.Step();
    EXPECT_EQ(image->sprite(), ArtLibrary::Get("bg/level"));
    EXPECT_TRUE(world.log.Contains("SetBG"));
}

TEST(ScreenFitting, GrassStretchesWithItsCanvas) {
    const struct {
        int screenHeight;
        // Only y follows the canvas height: 1560 / 1280 = 1.21875. The third case shows that the
        // scale already set is multiplied, not replaced, while z becomes 1 whatever it was.
        engine::Vec3 scale, expected;
    } cases[] = {
        {1280, {1, 1, 1}, {1, 1, 1}}, {1560, {1, 1, 1}, {1, 1.21875f, 1}}, {1280, {2, 2, 5}, {2, 2, 1}}};
    for (const auto& c : cases) {
        widgets_test::WidgetWorld world;
        engine::Screen::SetSize(720, c.screenHeight);
        engine::GameObject& grass = world.Ui("Grass");
        grass.transform().SetLocalScale(c.scale);
        grass.AddComponent<SetGrassScale>();
        world.Boot();
        world.Step();
        // One frame after Boot the scale is still untouched. The two further frames below carry
        // the time past the delay.
        EXPECT_FLOAT_EQ(grass.transform().localScale().y, c.scale.y) << "not before 0.05 s";
        world.Run(0.1f);
        const engine::Vec3 s = grass.transform().localScale();
        EXPECT_NEAR(s.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(s.y, c.expected.y, 1e-5f);
        EXPECT_EQ(s.z, 1);
    }
}

TEST(ScreenFitting, LayerReachesActiveDescendantsOnly) {
    widgets_test::WidgetWorld world;
    engine::GameObject* root = world.scene.CreateObject("Root");
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    auto* shown = root->CreateChild("Shown")->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* hidden = root->CreateChild("Hidden");
    auto* hiddenRenderer = hidden->AddComponent<engine::SpriteRenderer>();
    // Switched off before Boot, so the layer component passes it by and its renderer stays on
    // "Default". The renderer on the root itself is included.
    hidden->SetActive(false);
    auto* layer = root->AddComponent<SetLayer>();
    layer->layerName = "Card";
    layer->sortingOrder = 7;
    world.Boot();
    world.Step();
    for (auto* r : {own, shown}) {
        EXPECT_EQ(r->sortingLayerName(), "Card");
        EXPECT_EQ(r->sortingOrder(), 7);
    }
    EXPECT_EQ(hiddenRenderer->sortingLayerName(), "Default");
}

}  // namespace
