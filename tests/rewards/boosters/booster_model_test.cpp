/*
 * Checks how granted items and booster changes end up as numbers in the preference store. The
 * tests write starting values into an in-memory store under the raw keys, call GameItems or
 * BoosterModel, then read the keys or the model back. A booster's count and its tool's count are
 * separate keys that one change moves together. Time comes from a test clock, so a test moves an
 * unlimited period along by advancing it.
 */
#include "rewards/boosters/booster_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "rewards/boosters/game_items.h"
#include "rewards/lives/lives_model.h"

namespace {

class Boosters : public ::testing::Test {
  protected:
    Boosters() {
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
    }
    // The body runs before the members are destroyed, so both globals let go of the store and
    // clock while these still exist.
    ~Boosters() override {
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
    }
    // A missing key reads as 0, so expecting 0 also passes when nothing was written.
    int Stored(const char* key) const { return store.GetInt(key, 0); }

    engine::log::Capture log;
    engine::MemoryStore store;
    engine::TestDeviceClock clock{engine::DateTime{2026, 12, 27, 12, 0, 0}};
};

TEST_F(Boosters, ItemsBecomeCoinsLivesOrBoosters) {
    store.SetInt("Gold", 10);
    GameItems::AddItem(GameItem::Coins, -20);  // coins always pay their size
    EXPECT_EQ(Stored("Gold"), 30);
    GameItems::AddItem(GameItem::Gems, -20);
    EXPECT_EQ(Stored("Gold"), 10);
    GameItems::AddItem(GameItem::Gems, -20);  // too few to take: nothing changes
    EXPECT_EQ(Stored("Gold"), 10);

    GameItems::AddItem(GameItem::Points, 50);
    EXPECT_EQ(Stored("Gold"), 10);

    // Two lives gone and one back leave 4, which puts the full count at 5.
    LivesModel::Instance().SubtracALife();
    LivesModel::Instance().SubtracALife();
    GameItems::AddItem(GameItem::Lives, 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);

    GameItems::AddItem(static_cast<GameItem>(14), 3);
    EXPECT_TRUE(log.Contains("no item of kind 14"));
}

TEST_F(Boosters, ABoosterItemIsABonusGrantMirroredIntoItsTool) {
    store.SetInt("Tool6", 1);
    GameItems::AddItem(GameItem::Boost7, 2);
    EXPECT_EQ(Stored("booster_count_Fireworks"), 2);
    // The mark is a flag: it is 1 although two boosters were granted.
    EXPECT_EQ(Stored("booster_new_add_Fireworks"), 1);
    EXPECT_EQ(Stored("Tool6"), 3);

    // Boost9 and Boost10 have counts of their own and no tool.
    GameItems::AddItem(GameItem::Boost9, 1);
    GameItems::AddItem(GameItem::Boost10, 4);
    EXPECT_EQ(Stored("booster_count_Count"), 1);
    EXPECT_EQ(Stored("booster_count_9"), 4);
    EXPECT_EQ(Stored("Tool8"), 0);
}

TEST_F(Boosters, UndoGrantsRaiseTheUndoCount) {
    store.SetInt("UnDo", 1);
    EXPECT_TRUE(BoosterModel::Instance().ChangeCount(BoosterType::Undo, 3, true));
    EXPECT_EQ(Stored("UnDo"), 4);
    EXPECT_EQ(Stored("booster_count_Undo"), 3);
}

TEST_F(Boosters, SpendingToZeroClearsThePickAndOverspendingChangesNothing) {
    BoosterModel& model = BoosterModel::Instance();
    model.ChangeCount(BoosterType::Hammer, 2, false);
    EXPECT_EQ(Stored("booster_new_add_Hammer"), 0);  // not a bonus: no new mark
    model.SetChecked(BoosterType::Hammer, true);
    // Set after the grant, so the tool count differs from the booster count of 2 and shows which
    // one limits a spend: 3 is refused although 5 tools are there.
    store.SetInt("Tool1", 5);

    EXPECT_FALSE(model.ChangeCount(BoosterType::Hammer, -3, false));
    EXPECT_EQ(model.GetCount(BoosterType::Hammer), 2);
    EXPECT_EQ(Stored("Tool1"), 5);  // a refused spend takes no tools either
    EXPECT_TRUE(model.IsChecked(BoosterType::Hammer));

    EXPECT_TRUE(model.ChangeCount(BoosterType::Hammer, -2, false));
    EXPECT_EQ(model.GetCount(BoosterType::Hammer), 0);
    EXPECT_EQ(Stored("Tool1"), 3);
    EXPECT_FALSE(model.IsChecked(BoosterType::Hammer));
}

TEST_F(Boosters, UnlimitedTimeExtendsARunningPeriod) {
    BoosterModel& model = BoosterModel::Instance();
    model.AddUnlimitedTime(BoosterType::Joker, 600);
    clock.Advance(100);
    // 500 of the first 600 seconds are left here, and the new 600 go on top: 1100.
    model.AddUnlimitedTime(BoosterType::Joker, 600);
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterType::Joker), 1100);
    clock.Advance(2000);
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterType::Joker), 0);
    model.AddUnlimitedTime(BoosterType::Joker, 60);  // a past end starts again from now
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterType::Joker), 60);
    model.AddUnlimitedTime(BoosterType::Joker, 0);
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterType::Joker), 60);
}

TEST_F(Boosters, UnlocksFollowTheOpenLevels) {
    store.SetInt("open_level_count_cv", 13);
    BoosterModel& model = BoosterModel::Instance();
    EXPECT_TRUE(model.IsUnLocked(BoosterType::Hammer));  // unlock level 12 < 13
    EXPECT_FALSE(model.IsUnLocked(BoosterType::Add5Cards));
    EXPECT_EQ(model.GetNewBooster(), 5);  // RemoveBarrier (5) is the highest unlocked not yet shown
    model.SetNewShowed(BoosterType::RemoveBarrier);
    // With 5 shown, the search goes on down to the next unlocked booster not yet shown.
    EXPECT_EQ(model.GetNewBooster(), 1);
}

}  // namespace
