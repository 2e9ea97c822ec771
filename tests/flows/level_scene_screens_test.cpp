// The level scene's screens as the player sees them: every picture they show is drawn by the game's art
// (none falls back to the "missing" sprite), and each renders. Set CORVANE_SHOTS to a folder to keep the
// frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/chests/ui_chest_open.h"
#include "tests/support/headless_world.h"

namespace {

std::filesystem::path ShotDir() {
    const char* dir = std::getenv("CORVANE_SHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

class LevelSceneScreens : public ::testing::Test {
  protected:
    void Shot(const std::string& name) {
        const auto file = ShotDir() / ("level_scene_" + name + ".png");
        EXPECT_TRUE(world.Screenshot(file)) << file;
    }
    int MissingArt() {
        int n = 0;
        for (const auto& line : world.log().Lines())
            n += line.find("no art is named") != std::string::npos;
        return n;
    }
    testing_support::HeadlessWorld world;
};

}  // namespace

TEST_F(LevelSceneScreens, TitleLevelSceneAndPanelsAreDrawnWithTheGamesArt) {
    world.store().SetInt("IsTalk", 1);
    world.Start();
    world.Advance(2.2);
    Shot("title");

    // A player some way in: twelve open levels, stars on the chest, the farm notice seen.
    LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
    for (int level = 1; level <= 11; ++level)
        progress.SetLevelStarCount(level, 1 + level % 3);
    engine::PlayerPrefs::SetInt("chicken_has_open", 1);
    engine::PlayerPrefs::SetInt("new_piggy0", 1);
    engine::PlayerPrefs::SetInt(StarChestModel::kStarCountKey, 7);
    ASSERT_TRUE(world.TapObject("/Canvas/MainScene/PlayButton"));
    world.Advance(3.5);
    Shot("map");

    // One booster owned, one to buy, one still locked.
    DataManager::SetToolStatus(3, false);
    DataManager::SetToolStatus(4, false);
    DataManager::ChangeToolCount(3, 2);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(1);
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/UIPlayGoal/Panel/Tool0"));
    world.Advance(1);
    Shot("level_start");
    PanelManager::instance()->ExitPanel();
    world.Advance(1);

    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/SettingButton"));
    world.Advance(1);
    Shot("settings");
    PanelManager::instance()->ExitPanel();
    world.Advance(1);

    PanelManager::instance()->EnterPanel(PanelType::UISpin);
    world.Advance(1);
    Shot("spin");
    PanelManager::instance()->ExitPanel();
    world.Advance(1);

    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    world.Advance(1);
    Shot("daily");
    UIManager::Instance().ClosePanel();
    world.Advance(1);

    UIChestOpen::chestType = ChestType::StarChest;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
    world.Advance(2.5);
    ASSERT_TRUE(world.TapObject("/Canvas/UIPanelViews/UIChestOpen/Panel/OpenButton"));
    world.Advance(3.5);
    Shot("chest");

    EXPECT_EQ(MissingArt(), 0);
}
