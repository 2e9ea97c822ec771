// The level scene played end to end in the real scene: the title, the stars of a won level flying into
// the star chest, the popup chain and the play gate, the level start panel, and the way back from a won or
// lost level.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/scene/level_scene_links.h"
#include "foundation/scene/scene_mngr.h"
#include "foundation/time/time_manager.h"
#include "levelscene/menu/menu.h"
#include "match/board/level_tool_picks.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/lives/lives_model.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

class LevelSceneRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // The intro dialogue has been seen.
        world.store().SetInt("IsTalk", 1);
        world.Start();
        world.Step();
    }
    // By name, or by a path from the canvas ("objLevel/StarChest/OpenButton").
    bool Shown(const std::string& name) {
        if (name.find('/') != std::string::npos) return world.Find("/Canvas/" + name) != nullptr;
        engine::GameObject* o = world.scene().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    std::string Panels() {
        std::string out;
        for (const auto& p : world.ActivePanels())
            out += p + " ";
        return out;
    }
    bool PanelOpen(const std::string& name) {
        const auto panels = world.ActivePanels();
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    bool InputOn() {
        auto* system = world.scene().FindComponent<engine::EventSystem>(true);
        return system && system->enabled();
    }
    int LinesWith(const std::string& text) {
        int n = 0;
        for (const auto& line : world.log().Lines())
            n += line.find(text) != std::string::npos;
        return n;
    }
    // From the title into the level scene; returns when the level group has just been shown.
    void EnterLevelScene() {
        // The title's play button pops in 0.8 s after the title shows.
        world.Advance(1);
        ASSERT_TRUE(world.TapObject("/Canvas/MainScene/PlayButton"));
        world.Advance(0.51);
        ASSERT_TRUE(Shown("objLevel"));
    }
    // What the won panel's continue does: the stars are recorded, the next play is asked for, and the
    // game goes back to the level scene.
    void WinAndReturn(int level, int stars) {
        LevelDataManagerCV::Instance().SetLevelStarCount(level, stars);
        ASSERT_TRUE(LevelSceneLinks::setNextActionPopUpPlayPanel);
        LevelSceneLinks::setNextActionPopUpPlayPanel();
        SceneMngr::Instance()->GotoSceneLevel();
        world.Advance(0.51);
        ASSERT_TRUE(Shown("objLevel"));
    }
    void SetOpen(int open) { LevelDataManagerCV::Instance().SetOpenLevelsCount(open); }

    HeadlessWorld world;
};

}  // namespace

TEST_F(LevelSceneRoad, TheTitleLeadsIntoTheLevelSceneWhichWelcomesTheNewPlayerOnce) {
    EXPECT_TRUE(Shown("MainScene"));
    EXPECT_FALSE(Shown("objLevel"));
    EnterLevelScene();
    world.Advance(0.6);
    EXPECT_FALSE(Shown("MainScene"));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 1);
    auto* caption = world.Find("/Canvas/objLevel/LevelCaption/Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text(), "Level 1");
    EXPECT_TRUE(Shown("Welcome"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("has_show_welcome"), 1);
    world.Advance(0.3);
    // Level 0 has no stars: its flight is empty, yet it counts as collected.
    EXPECT_TRUE(LevelDataManagerCV::Instance().IsStarCollected(0));

    // Back from a level the welcome does not show again.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(1.2);
    ASSERT_TRUE(Shown("objGame"));
    SceneMngr::Instance()->GotoSceneLevel();
    world.Advance(1.2);
    EXPECT_FALSE(Shown("Welcome"));
}

TEST_F(LevelSceneRoad, InputStaysOffUntilTheEmptyStarFlightEndsAndTheChainRunsAfterPointEightSeconds) {
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    EnterLevelScene();
    EXPECT_FALSE(InputOn());
    world.Advance(0.7);
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 0);
    world.Advance(0.15);
    EXPECT_TRUE(InputOn());
    // Five or fewer open levels: the chain's pending play starts the game directly.
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 1);
    EXPECT_EQ(Menu::nextAction, LevelNextAction::NoAction);
}

TEST_F(LevelSceneRoad, ThreeStarsFlyIntoTheChestAndTheNextLevelStartsThroughTheLevelStartPanel) {
    engine::PlayerPrefs::SetInt("chicken_has_open", 1);
    SetOpen(6);
    EnterLevelScene();
    world.Advance(1);
    // Six open levels: the play button opens the level start panel.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(0.6);
    ASSERT_TRUE(PanelOpen("UIPlayGoal"));
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/UIPlayGoal/Panel/PlayButton"));
    world.Advance(0.3);
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 0);
    world.Advance(0.2);
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 1);
    world.Advance(1);
    ASSERT_TRUE(Shown("objGame"));

    WinAndReturn(6, 3);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 7);
    EXPECT_FALSE(InputOn());
    world.Advance(0.1 + 3.0 / 6 + 0.05);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);  // shown, not landed yet
    world.Advance(1.0);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 3);
    EXPECT_TRUE(LevelDataManagerCV::Instance().IsStarCollected(6));
    EXPECT_FALSE(PanelOpen("UIPlayGoal"));
    world.Advance(0.5);
    // About 2.1 s after the return the chain starts the next level through the gate.
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(PanelOpen("UIPlayGoal")) << Panels();
    EXPECT_EQ(Menu::nextAction, LevelNextAction::NoAction);
}

TEST_F(LevelSceneRoad, AChestOneStarShortTakesOneAndHoldsTheChainButGivesInputBack) {
    engine::PlayerPrefs::SetInt("chicken_has_open", 1);
    engine::PlayerPrefs::SetInt(StarChestModel::kStarCountKey, 19);
    LevelDataManagerCV::Instance().SetLevelStarCount(3, 3);
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    EnterLevelScene();
    world.Advance(3);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 20);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 0);
    EXPECT_EQ(Menu::nextAction, LevelNextAction::PopUpPlayPanel);
    EXPECT_TRUE(Shown("objLevel/StarChest/OpenButton"));
}

TEST_F(LevelSceneRoad, AFullChestKeepsTheStarsOfTheLevelForLater) {
    engine::PlayerPrefs::SetInt(StarChestModel::kStarCountKey, 20);
    LevelDataManagerCV::Instance().SetLevelStarCount(3, 2);
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    EnterLevelScene();
    EXPECT_TRUE(InputOn());
    world.Advance(0.15);
    EXPECT_FALSE(LevelDataManagerCV::Instance().IsStarCollected(3));
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 1);
}

TEST_F(LevelSceneRoad, ALossWithoutLivesEndsInTheLivesShopAndNoLevelStarts) {
    LivesModel::Instance().SetCurrentLives(0);
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    EnterLevelScene();
    world.Advance(1);
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 0);
    EXPECT_EQ(Menu::nextAction, LevelNextAction::NoAction);
    EXPECT_GE(LinesWith("LivesShop"), 1) << Panels();

    // With unlimited lives running the gate lets the player through.
    PanelManager::instance()->ExitPanel();
    world.Advance(0.6);
    LivesModel::Instance().AddUnlimitedLivesTime(600);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 1);
}

TEST_F(LevelSceneRoad, TheChainShowsOnePopupARunAndKeepsAPendingPlayForLater) {
    // Seven open levels: the farm notice first, nothing else that run.
    SetOpen(7);
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    EnterLevelScene();
    world.Advance(0.9);
    EXPECT_TRUE(PanelOpen("UISuccessful"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("chicken_has_open"), 1);
    EXPECT_FALSE(PanelOpen("UIPlayGoal"));
    EXPECT_EQ(Menu::nextAction, LevelNextAction::PopUpPlayPanel);

    // The next run (here the clock's reply) has no popup left and starts the pending play.
    world.Advance(2.5);
    TimeManager::notifyNetworkTimeGot.Raise();
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("UIPlayGoal")) << Panels();
    EXPECT_EQ(Menu::nextAction, LevelNextAction::NoAction);
}

TEST_F(LevelSceneRoad, TheNewPiggyAndTheLuckySpinComeAtTheirLevelsInChainOrder) {
    engine::PlayerPrefs::SetInt("chicken_has_open", 1);
    SetOpen(17);
    EnterLevelScene();
    world.Advance(0.9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("new_piggy0"), 1);
    EXPECT_FALSE(PanelOpen("UISpin"));

    // The next run: the spin of threshold 17 opens its window and the panel once.
    TimeManager::notifyNetworkTimeGot.Raise();
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("UISpin"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SpinOpen17"), 1);
    EXPECT_TRUE(Shown("objLevel/Spin/SpinButton"));
}

TEST_F(LevelSceneRoad, LevelTwoHundredFiftyNineIsTheLastThatStarts) {
    engine::PlayerPrefs::SetInt("chicken_has_open", 1);
    SetOpen(259);
    engine::PlayerPrefs::SetInt("new_piggy0", 1);
    // The boosters were unlocked long ago, so no unlock offer covers the panel.
    for (int tool = 3; tool <= 5; ++tool)
        DataManager::SetToolStatus(tool, false);
    for (int i = 0; i < 16; ++i)
        engine::PlayerPrefs::SetInt("SpinPanelTip" + std::to_string(i), 1);
    EnterLevelScene();
    world.Advance(1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("UIPlayGoal")) << Panels();
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 259);
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/UIPlayGoal/Panel/PlayButton"));
    world.Advance(1.5);
    ASSERT_TRUE(Shown("objGame"));

    WinAndReturn(259, 1);
    world.Advance(2);
    EXPECT_EQ(LevelDataManagerCV::Instance().OpenLevelsCount(), 260);
    EXPECT_TRUE(PanelOpen("UITips"));
    EXPECT_EQ(UITips::content, "More levels are coming!");
    EXPECT_FALSE(PanelOpen("UIPlayGoal"));
}

TEST(LevelSceneFirstStart, TheIntroDialogueOnTheTitleLeadsStraightIntoTheFirstLevel) {
    HeadlessWorld world;
    world.Start();
    world.Advance(1.5);
    engine::GameObject* talk = world.Find("/Canvas/MainScene/TalkAni");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTalk"), 1);
    ASSERT_NE(world.Find("/Canvas/MainScene/TalkAni/Mask"), nullptr);
    // Each tap hurries a line to its end or moves on; the last one enters the game.
    for (int i = 0; i < 8 && !world.Find("/Canvas/objGame"); ++i) {
        world.TapScreen({360, 640});
        world.Advance(1.5);
    }
    world.Advance(1);
    EXPECT_NE(world.Find("/Canvas/objGame"), nullptr);
    EXPECT_EQ(world.Find("/Canvas/MainScene"), nullptr);
}
