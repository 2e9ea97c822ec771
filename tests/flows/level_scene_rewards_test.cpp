// The level scene's rewards and panels as a player meets them: a chest claimed just before leaving the
// scene, and a shop opened by a double tap and closed by the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/storage/memory_store.h"
#include "engine/ui/button.h"
#include "foundation/data/data_manager.h"
#include "levelscene/menu/menu.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/chests/star_chest_model.h"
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

}  // namespace
