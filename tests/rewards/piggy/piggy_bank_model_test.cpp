/*
 * Checks the piggy bank model against an in-memory preference store. Tests write the saved index,
 * coin count and presented mark straight into the store, then ask the model for its status or
 * drive it through its own calls. The model is one shared object, while the store is new for each
 * test, so saved progress starts afresh.
 */
#include "rewards/piggy/piggy_bank_model.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/level_data_manager.h"

namespace {

class Piggy : public ::testing::Test {
  protected:
    // Members are initialised before this body runs, so Instance() is fetched first and the store
    // is installed before any test touches the model.
    Piggy() { engine::PlayerPrefs::Install(&store); }
    // The store dies with the fixture, so it is uninstalled first and PlayerPrefs is not left
    // pointing at it.
    ~Piggy() override { engine::PlayerPrefs::Install(nullptr); }
    void OpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }

    engine::MemoryStore store;
    PiggyBankModel& model = PiggyBankModel::Instance();
};

TEST_F(Piggy, StatusFollowsLevelsCoinsAndPresentation) {
    struct Case {
        int openLevels, index, gems, presented;
        PiggyStatus status;
    };
    // Rows sit on both sides of each limit: 9 and 10 open levels for piggy 0, 38 and 39 for piggy
    // 1, 250 and 251 coins for buying. A negative count reads as NotReady even for a presented
    // piggy.
    const Case cases[] = {
        {9, 0, 0, 0, PiggyStatus::NotReady},      {10, 0, 0, 0, PiggyStatus::NewPiggy},
        {10, 0, 0, 1, PiggyStatus::CanNotBuy},    {10, 0, 250, 1, PiggyStatus::CanNotBuy},
        {10, 0, 251, 1, PiggyStatus::ReadyToBuy}, {10, 0, 500, 1, PiggyStatus::Full},
        {38, 1, 0, 0, PiggyStatus::NotReady},     {39, 1, 0, 0, PiggyStatus::NewPiggy},
        {300, 6, 0, 0, PiggyStatus::NotReady},    {10, 0, -5, 1, PiggyStatus::NotReady},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        OpenLevels(c.openLevels);
        store.SetInt("piggy_Index", c.index);
        store.SetInt("piggy_gems", c.gems);
        // The presented mark is kept per piggy, so the index is part of the key.
        store.SetInt("new_piggy" + std::to_string(c.index), c.presented);
        EXPECT_EQ(model.GetStatus(), c.status)
            << c.openLevels << " levels, piggy " << c.index << ", " << c.gems;
    }
}

TEST_F(Piggy, CoinsStopAtFiveHundredAndAFullPiggyTakesNone) {
    OpenLevels(20);
    int changes = 0;
    auto connection = model.changeAction.Connect([&] { ++changes; });
    store.SetInt("piggy_gems", 480);
    // The third star is worth 40 coins: 480 + 40 = 520, cut to 500. The call still returns true
    // because some coins went in.
    EXPECT_TRUE(model.AddGems(PiggyBankModel::starGems[2]));
    EXPECT_EQ(model.CurrentGems(), 500);
    EXPECT_TRUE(model.IsFull());
    EXPECT_FALSE(model.AddGems(10));
    EXPECT_EQ(model.CurrentGems(), 500);
    // The refused add must not raise changeAction, so the count stays at the one successful add.
    EXPECT_EQ(changes, 1);
}

TEST_F(Piggy, BuyingMovesToTheNextPiggy) {
    OpenLevels(20);
    store.SetInt("piggy_gems", 310);
    EXPECT_TRUE(model.CanBuy());
    model.SetCurrentGems(0);
    model.SetPiggyBought();
    EXPECT_EQ(store.GetInt("piggy_Index", 0), 1);
    EXPECT_EQ(model.GetStatus(), PiggyStatus::NotReady);  // piggy 1 waits for 39 open levels
    EXPECT_FALSE(model.CanBuy());
}

}  // namespace
