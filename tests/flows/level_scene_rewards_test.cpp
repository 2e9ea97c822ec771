// The level scene's rewards and panels as a player meets them: a chest claimed just before leaving the
// scene, and a shop opened by a double tap and closed by the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/storage/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"
#include "levelscene/menu/menu.h"
#include "levelscene/settings/panel_pause.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "store/host_protocol.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

class LevelSceneRewards : public ::testing::Test {
  protected:
    // The menu's pending action outlives a world: an earlier test may leave a play pending.
    void SetUp() override { Menu::nextAction = LevelNextAction::NoAction; }
    void TearDown() override { Menu::nextAction = LevelNextAction::NoAction; }
};

TEST_F(LevelSceneRewards, AStarChestClaimedJustBeforePlayIsInTheStoreAtTheNextStart) {
    engine::MemoryStore saved;
    {
        HeadlessWorld world;
        world.store().SetInt(StarChestModel::kStarCountKey, StarChestModel::MAX_STARS);
        ASSERT_TRUE(world.EnterLevelScene());
        world.Advance(2);
        ASSERT_TRUE(world.TapObject("/Canvas/objLevel/StarChest/OpenButton"));
        world.Advance(2.5);
        ASSERT_TRUE(world.TapObject("/Canvas/UIPanelViews/UIChestOpen/Panel/OpenButton"));
        world.Advance(3);
        ASSERT_TRUE(world.TapObject("/Canvas/UIPanelViews/UIChestOpen/Panel/ClaimButton"));
        // Play at once, while the coins are still in the air: the level scene goes, and its flight with it.
        world.Advance(0.7);
        ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
        world.Advance(3);
        ASSERT_EQ(world.Find("/Canvas/objLevel"), nullptr);
        saved.CopyFrom(world.store());
    }
    HeadlessWorld next;
    next.store().CopyFrom(saved);
    ASSERT_TRUE(next.EnterLevelScene());
    // The first star chest: 25 and 10 coins and an undo.
    EXPECT_EQ(DataManager::GetGoldCount(), 35);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo), 1);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
    EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 1);
    EXPECT_FALSE(StarChestModel::Instance().isOpening);
}

TEST_F(LevelSceneRewards, ADoubleTapOnTheCoinPlusOpensOneShopThatOneBackKeyCloses) {
    HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(2);
    ASSERT_TRUE(world.ActivePanels().empty());
    engine::GameObject* plus = world.Find("/Canvas/objLevel/Gold/AddButton");
    ASSERT_NE(plus, nullptr);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Gold/AddButton"));
    // A phone delivers both touches of a quick double tap to the button before the shop covers it.
    plus->GetComponent<engine::Button>()->onClick.Invoke();
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"GoldShop"}));

    world.PressKey(engine::Key::Escape);
    world.Advance(1);
    EXPECT_TRUE(world.ActivePanels().empty());
    EXPECT_EQ(world.Find("GoldShop"), nullptr);

    // The next press reaches the level scene: with nothing open it asks for the settings.
    world.PressKey(engine::Key::Escape);
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"UISetting"}));
}

TEST_F(LevelSceneRewards, ThePiggyBesideTheMapOpensThePiggyPanelWithTheGiftSettingsPrice) {
    HeadlessWorld world;
    world.store().SetInt("new_piggy0", 1);
    world.store().SetInt("piggy_gems", 120);
    ASSERT_TRUE(world.EnterLevelScene());
    // Back from a level that opened the twelfth.
    LevelDataManagerCV::Instance().SetOpenLevelsCount(12);
    SceneMngr::Instance()->GotoSceneGame();
    world.Advance(1.2);
    SceneMngr::Instance()->GotoSceneLevel();
    world.Advance(4);  // the popup chain's toast closes by itself
    ASSERT_TRUE(world.ActivePanels().empty());
    engine::GameObject* count = world.Find("/Canvas/objLevel/Piggy/PiggyItem/Content/Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "120");
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Piggy/PiggyItem"));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"UIPiggyBank"}));
    engine::GameObject* price = world.Find("/Canvas/UIPanelViews/UIPiggyBank/Panel/ButtonCollect/Text");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<engine::Text>()->text(), "$2.99");

    // The coin piggy's icon shows once its piggy is switched on, and opens the other piggy panel.
    ASSERT_TRUE(world.TapObject("/Canvas/UIPanelViews/UIPiggyBank/Panel/ButtonClose"));
    world.Advance(1);
    EXPECT_EQ(world.Find("/Canvas/objLevel/CoinPiggy/PiggyBankIcon/Slot"), nullptr);
    DataManager::SetShowPiggyBank(true);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/CoinPiggy/PiggyBankIcon/Slot"));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"PiggyBank"}));
}

TEST_F(LevelSceneRewards, TheSweetGiftIsOfferedOnItsLevelsAndBoughtFromTheLevelScene) {
    HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(2);
    EXPECT_EQ(world.Find("/Canvas/objLevel/SweetGift"), nullptr);  // 1 open level: not on offer
    LevelDataManagerCV::Instance().SetOpenLevelsCount(11);
    world.Advance(1.1);
    ASSERT_NE(world.Find("/Canvas/objLevel/SweetGift"), nullptr);

    // The caption opens it too.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/SweetGift/GiftButton/Caption"));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"SweetGift"}));
    world.PressKey(engine::Key::Escape);
    world.Advance(1);

    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/SweetGift/GiftButton"));
    world.Advance(1);
    ASSERT_EQ(world.ActivePanels(), (std::vector<std::string>{"SweetGift"}));
    world.host().Clear();
    std::vector<int> tools;
    for (int tool = 0; tool <= 5; ++tool)
        tools.push_back(DataManager::GetToolCount(tool));
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/SweetGift/Panel/ButtonBuy"));
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{66}));
    world.host().Inject(std::string(GameHostCallback::kItemBought), "16");
    world.Advance(0.5);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"BonusGet"}));
    for (int tool = 0; tool <= 5; ++tool)
        EXPECT_EQ(DataManager::GetToolCount(tool), tools[static_cast<std::size_t>(tool)] + 2) << tool;
}

TEST_F(LevelSceneRewards, TheDevelopersLevelOverrideIsTheLevelThePlayButtonStarts) {
    HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(2);
    PyramidController::openLevel = 3;
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(1.2);
    PyramidController::openLevel = 0;
    ASSERT_NE(world.Find("/Canvas/objGame"), nullptr);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 3);

    // In the level the gear is the pause button: the settings open in their in-level mode.
    world.Advance(4);  // the level's start banner has gone
    engine::GameObject* gear = world.Find("ButtonSetting");
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(world.TapObject(gear->Path()));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"UISetting"}));
    EXPECT_EQ(PanelPause::type, SettingType::Game);
}

TEST_F(LevelSceneRewards, TheDailyVideoIconOpensTodaysVideoCount) {
    HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(2);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/DailyVideo/VideoButton"));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"Video"}));
    engine::GameObject* count = world.Find("/Canvas/PanelManager/Video/Panel/Progress/Text");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "0/5");
}

TEST_F(LevelSceneRewards, TheFrameRateReadoutComesOnlyWithTheDeveloperKeys) {
    {
        HeadlessWorld world;
        ASSERT_TRUE(world.EnterLevelScene());
        EXPECT_EQ(world.Find("/Canvas/FPS"), nullptr);
    }
    engine::Settings::Set("developer_keys", "true");
    HeadlessWorld world;
    const bool entered = world.EnterLevelScene();
    engine::Settings::Set("developer_keys", "false");
    engine::Input::SetDeveloperKeys(false);
    ASSERT_TRUE(entered);
    world.Advance(1);
    engine::GameObject* fps = world.Find("/Canvas/FPS");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->GetComponent<engine::Text>()->text().rfind("FPS: ", 0), 0u);
}

TEST_F(LevelSceneRewards, TheLivesPlusIsTheLivesWidgetsButtonToTheLivesShop) {
    HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(2);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TopLivesItem/AddButton"));
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"LivesShop"}));
}

}  // namespace
