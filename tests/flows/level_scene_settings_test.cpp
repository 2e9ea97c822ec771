// The settings panel as a player opens it from the level scene's tab bar: its language button shows the
// chosen language's flag and that language's own name for itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "levelscene/menu/menu.h"
#include "tests/support/headless_world.h"

namespace {

struct LanguageCase {
    int row;  // in the language picker
    const char* stored;
    const char* ownName;
    const char* flag;
};

class LevelSceneSettings : public ::testing::TestWithParam<LanguageCase> {
  protected:
    void SetUp() override { Menu::nextAction = LevelNextAction::NoAction; }
};

TEST_P(LevelSceneSettings, TheLanguageButtonShowsTheLanguagesFlagAndItsOwnName) {
    const LanguageCase& c = GetParam();
    testing_support::HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(2);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/SettingButton"));
    world.Advance(1);
    // The player picks the language on the picker the settings panel opens, and comes back to it.
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/UISetting/Panel/Language"));
    world.Advance(1);
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Language/Panel/Rows/Row" + std::to_string(c.row)));
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Language/Panel/ButtonDone"));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"UISetting"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Language", ""), c.stored);
    engine::GameObject* name = world.Find("/Canvas/PanelManager/UISetting/Panel/Language/Name");
    ASSERT_NE(name, nullptr);
    engine::Text* text = name->GetComponent<engine::Text>();
    if (!text) text = name->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), c.ownName);
    engine::GameObject* flag = world.Find("/Canvas/PanelManager/UISetting/Panel/Language/Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->GetComponent<engine::Image>()->sprite(), ArtLibrary::Get(c.flag));
    if (const char* dir = std::getenv("CORVANE_SHOTS"); dir && *dir)
        world.Screenshot(std::string(dir) + "/settings_" + c.stored + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelSceneSettings,
                         ::testing::Values(LanguageCase{3, "Arabic", "العربية", "flag/ar"},
                                           LanguageCase{5, "Japanese", "日本語", "flag/ja"},
                                           LanguageCase{0, "English", "English", "flag/en"}));

}  // namespace
