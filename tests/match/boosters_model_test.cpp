// The match mode's booster counts and wallet, over an in-memory store and a test clock.
#include <gtest/gtest.h>

#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/boosters/booster_model_cv.h"
#include "match/boosters/data_manager_corvane.h"
#include "match/boosters/game_items_cv.h"
#include "match/boosters/panda_booster.h"
#include "rewards/boosters/booster_model.h"

namespace {

using engine::PlayerPrefs;

// Booster counts, picks, unlocks, timed use and wallets are checked through process-wide
// singletons, whose saved values go to a memory store made anew for each test. SetUp installs that
// store and a clock that moves only when a test advances it, and both must be in place before a
// model is used. Tests change state through one model and read it back through the same model, a
// related one or the raw preference key, which also pins the key names.
class BoosterModels : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
    }
    // Both installed pointers refer to members of this fixture, so they are withdrawn before those
    // members are destroyed.
    void TearDown() override {
        engine::DeviceClock::Install(nullptr);
        PlayerPrefs::Install(nullptr);
    }
    engine::MemoryStore store;
    // A fixed start makes the remaining times exact; only Advance moves it.
    engine::TestDeviceClock clock{engine::DateTime(2026, 12, 27, 12, 0, 0)};
    // Bound while the fixture is being constructed, before SetUp has installed the store. The
    // object is shared by all tests and outlives each of them.
    BoosterModelCV& model = BoosterModelCV::Instance();
};

TEST_F(BoosterModels, TheFirstRunGrantsThreeUndosOnceAndRecordsTheVersion) {
    DataManagerCorvane& wallet = DataManagerCorvane::Instance();
    wallet.Load();  // as on a new install (the store is fresh)
    EXPECT_EQ(PlayerPrefs::GetInt("has_run"), 1200);
    EXPECT_EQ(PlayerPrefs::GetInt("version"), 6);
    EXPECT_EQ(wallet.version, 6);
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Undo), 3);
    EXPECT_TRUE(model.IsBoosterNewAdded(BoosterTypeCV::Undo));
    const int starts = PlayerPrefs::GetInt("start_times");
    // Clearing the mark first lets the second Load reveal a repeated grant in two ways: the count
    // would become 6 and the mark would return.
    model.SetBoosterNewAddedRead(BoosterTypeCV::Undo);
    wallet.Load();
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Undo), 3);
    EXPECT_FALSE(model.IsBoosterNewAdded(BoosterTypeCV::Undo));
    // Loading counts a start each time, unlike the undo grant, which happens once.
    EXPECT_EQ(PlayerPrefs::GetInt("start_times"), starts + 1);
}

TEST_F(BoosterModels, ACountNeverGoesBelowZeroAndSpendingTheLastClearsThePick) {
    EXPECT_FALSE(model.ChangeCount(BoosterTypeCV::Wild, -1, false));
    // A refused change writes nothing, not even a zero.
    EXPECT_FALSE(PlayerPrefs::HasKey("booster_count_Wild"));
    ASSERT_TRUE(model.ChangeCount(BoosterTypeCV::Wild, 1, false));
    // The pick is set while one is owned, so that spending it (1 - 1 = 0) has a pick to clear.
    model.SetChecked(BoosterTypeCV::Wild, true);
    EXPECT_TRUE(model.ChangeCount(BoosterTypeCV::Wild, -1, false));
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Wild), 0);
    EXPECT_FALSE(model.IsChecked(BoosterTypeCV::Wild));
    // A grant marks the kind as newly added; a plain change does not.
    EXPECT_FALSE(model.IsBoosterNewAdded(BoosterTypeCV::Wild));
    model.ChangeCount(BoosterTypeCV::Wild, 2, true);
    EXPECT_TRUE(model.IsBoosterNewAdded(BoosterTypeCV::Wild));
    // A kind outside the table is refused.
    EXPECT_FALSE(model.ChangeCount(BoosterTypeCV::Count, 1, true));
    // Reading an out-of-range kind yields zero.
    EXPECT_EQ(model.GetCount(static_cast<BoosterTypeCV>(9)), 0);
}

TEST_F(BoosterModels, TheWalletRefusesToGoNegative) {
    DataManagerCorvane& wallet = DataManagerCorvane::Instance();
    ASSERT_TRUE(wallet.ChangeCoinsCount(5));
    int changes = 0;
    // Connected after the first 5 coins were added, so only the refused change could raise the
    // counter. The connection is held for the rest of the test.
    auto connection = wallet.actionCoinsChange.Connect([&] { ++changes; });
    EXPECT_FALSE(wallet.ChangeCoinsCount(-10));
    EXPECT_EQ(wallet.GetCoinsCount(), 5);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(wallet.ChangeGemsCount(100));
    // One more than the balance is refused, while the exact balance is accepted on the next line:
    // zero is the lowest allowed value.
    EXPECT_FALSE(wallet.ChangeGemsCount(-101));
    EXPECT_TRUE(wallet.ChangeGemsCount(-100));
    EXPECT_EQ(wallet.GetGemsCount(), 0);
}

// Sharing works both ways: a fireworks grant in the game-wide model shows here, and an undo added
// here shows there.
TEST_F(BoosterModels, SharedKindsFollowTheGameWideModel) {
    BoosterModel::Instance().ChangeCount(BoosterType::Fireworks, 2, true);
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Fireworks), 2);
    model.ChangeCount(BoosterTypeCV::Undo, 1, false);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo), 1);
}

TEST_F(BoosterModels, UnlocksGoByOpenLevelsAndTheNewMarkSkipsLevelOneKinds) {
    LevelDataManagerCV::Instance().SetOpenLevelsCount(5);
    EXPECT_TRUE(model.IsUnLocked(BoosterTypeCV::Turnover));
    EXPECT_FALSE(model.IsUnLocked(BoosterTypeCV::Wild));
    // The answer is the kind as an int, with -1 when nothing new is left to show.
    EXPECT_EQ(model.GetNewBooster(), static_cast<int>(BoosterTypeCV::Turnover));
    model.SetNewShowed(BoosterTypeCV::Turnover);
    // Undo and Add5Cards open at level 1 and never count as new.
    EXPECT_EQ(model.GetNewBooster(), -1);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(20);
    // Turnover has been marked as shown, so the raised level count brings up another kind.
    EXPECT_EQ(model.GetNewBooster(), static_cast<int>(BoosterTypeCV::Fireworks));
}

TEST_F(BoosterModels, UnlimitedTimeExtendsFromTheLaterOfItsEndAndNow) {
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterTypeCV::Turnover), 0);
    model.AddUnlimitedTime(BoosterTypeCV::Turnover, 600);
    model.AddUnlimitedTime(BoosterTypeCV::Turnover, 600);
    // The second 600 seconds start at the end of the first, not at the present: 600 + 600 = 1200.
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterTypeCV::Turnover), 1200);
    clock.Advance(1300);
    // The end passed 100 seconds ago, yet the time left reads 0 and not -100.
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterTypeCV::Turnover), 0);
    model.AddUnlimitedTime(BoosterTypeCV::Turnover, 60);
    // An expired end is not extended; counting from it would give 60 - 100 = -40. The new time
    // starts at the present instead.
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterTypeCV::Turnover), 60);
    model.AddUnlimitedTime(BoosterTypeCV::Turnover, -5);
    // A negative amount is ignored and does not shorten the time left.
    EXPECT_EQ(model.GetUnlimitedLeftTime(BoosterTypeCV::Turnover), 60);
}

TEST_F(BoosterModels, ItemsGrantTheirWalletOrBoosterKind) {
    EXPECT_TRUE(GameItemsCV::AddItem(GameItemCV::Gems, 50));
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), 50);
    EXPECT_TRUE(GameItemsCV::AddItem(GameItemCV::Fireworks, 2));
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Fireworks), 2);
    // An item counts as a grant, so the booster is also marked as newly added.
    EXPECT_TRUE(model.IsBoosterNewAdded(BoosterTypeCV::Fireworks));
    EXPECT_TRUE(GameItemsCV::AddItem(GameItemCV::Add5Cards, 1));
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Add5Cards), 1);
    // Lives have no wallet or booster in this mode, so the item is refused, as is the unknown
    // value after it.
    EXPECT_FALSE(GameItemsCV::AddItem(GameItemCV::Lives, 1));
    EXPECT_FALSE(GameItemsCV::AddItem(static_cast<GameItemCV>(11), 1));
}

TEST_F(BoosterModels, ALuckyChargeIsKeptAtMostFull) {
    PandaBoosterModel& panda = PandaBoosterModel::Instance();
    panda.SaveProgress(CardTypeCV::LuckyHeart, 140);
    // 140 is cut to 100 before it is stored, so the preference key holds the capped value too.
    EXPECT_EQ(panda.GetProgress(CardTypeCV::LuckyHeart), 100);
    EXPECT_EQ(PlayerPrefs::GetInt("panda_booster_progress_LuckyHeart"), 100);
    EXPECT_EQ(panda.GetProgress(CardTypeCV::LuckySpade), 0);
    // Only lucky-suit types have a charge.
    EXPECT_FALSE(panda.IsValid(CardTypeCV::joker));
    panda.SaveProgress(CardTypeCV::normal, 50);
    // The save for a type without a charge is dropped, and reading it gives 0.
    EXPECT_EQ(panda.GetProgress(CardTypeCV::normal), 0);
}

}  // namespace
