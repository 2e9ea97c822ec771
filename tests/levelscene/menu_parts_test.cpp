// The level scene's small parts: the play screen's pause button and the camera fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/pixmap.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "levelscene/menu/menu.h"
#include "levelscene/menu/menu_button.h"
#include "levelscene/prefabs/level_panels.h"
#include "levelscene/settings/panel_pause.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

TEST(MenuParts, ThePauseButtonOpensTheSettingsInTheirInLevelMode) {
    panels_test::PanelTestWorld world;
    RegisterLevelScenePanels();
    auto* button = world.canvas->CreateChild("Pause")->AddComponent<MenuButton>();
    world.Boot();
    // Starts from the other mode, so that Game can only have been set by the button.
    PanelPause::type = SettingType::Level;
    button->ButtonPause();
    EXPECT_EQ(PanelPause::type, SettingType::Game);
    EXPECT_EQ(world.panels().OpenPanelNames(), std::vector<std::string>{"UISetting"});
    EXPECT_EQ(world.Plays("button_taped"), 1u);
    // The mode is static and would carry over into later tests.
    PanelPause::type = SettingType::Level;
}

TEST(MenuParts, AnObjectFittedToTheCameraFillsItsLargerSideAndSitsOnItsCentre) {
    panels_test::PanelTestWorld world;
    engine::Camera* camera = engine::Camera::main();
    // A camera is added only when no main camera exists yet.
    if (!camera) camera = world.scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so 6.4 gives 12.8 units.
    camera->orthographicSize = 6.4f;
    camera->transform().SetLocalPosition({1, 2, -10});
    engine::GameObject* backdrop = world.scene.CreateObject("Backdrop");
    auto* sprite = backdrop->AddComponent<engine::SpriteRenderer>();
    // 200 x 100 pixels: 2 x 1 world units.
    sprite->sprite = engine::Sprite::FromTexture(engine::Texture::Create(engine::Pixmap(200, 100)));
    // Off the camera's centre and at another depth, so the checks can tell which coordinates are
    // moved.
    backdrop->transform().SetLocalPosition({5, 5, 3});
    backdrop->transform().SetLocalScale({2, 2, 1});
    world.Boot();
    Menu::MatchingAnimatorToCamera(*backdrop);
    // A tall screen: the height (12.8 units) decides, over the sprite's 1 unit.
    const float factor = 2 * 6.4f / 1;
    // The fit multiplies the scale the object already has: 2 * 12.8 = 25.6. Using the same factor
    // for x and y keeps the picture's proportions.
    EXPECT_FLOAT_EQ(backdrop->transform().localScale().x, 2 * factor);
    EXPECT_FLOAT_EQ(backdrop->transform().localScale().y, 2 * factor);
    EXPECT_FLOAT_EQ(backdrop->transform().position().x, 1);
    EXPECT_FLOAT_EQ(backdrop->transform().position().y, 2);
    // Only x and y follow the camera. The depth stays at 3, since taking the camera's -10 would
    // put the object in the camera's own plane.
    EXPECT_FLOAT_EQ(backdrop->transform().position().z, 3);
}

}  // namespace
