/*
 * Checks the player's counters in DataManager: coins, purchases, tools, undos, silver and the ads
 * switch, together with the shop amounts. Most tests prepare a stored value or call a change
 * method, then read the result through the getter or the raw key and count the events raised. The
 * coin-spend test also needs a booted scene with the sound manager and a recording backend; the
 * others run on the plain player data fixture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/coin_shop_bonus.h"
#include "foundation/data/data_manager.h"
#include "tests/foundation/data/player_data_fixture.h"

namespace {

using engine::PlayerPrefs;

// With the sound manager in the scene, so the coin-spend sound can be heard.
class CoinsTest : public PlayerDataTest {
  protected:
    void SetUp() override {
        // The store goes in first, so it is there when the scene boots. The recording backend is
        // installed before the sound manager is built, and Clear then drops anything played during
        // the boot, so the sound counts start from zero.
        PlayerDataTest::SetUp();
        audio = &engine::RecordingBackend::Install();
        AudioManager::Build(*scene.CreateObject("Managers"));
        scene.Boot();
        audio->Clear();
    }
    // Goes in the reverse order of SetUp: the audio backend is taken out first, then the base
    // removes the clock and the store.
    void TearDown() override {
        engine::Audio::Install(nullptr);
        PlayerDataTest::TearDown();
    }
    std::size_t CoinSpendSounds() const { return audio->PlaysOf("UseGold").size(); }

    engine::Scene scene;
    engine::RecordingBackend* audio = nullptr;
};

}  // namespace

TEST_F(CoinsTest, ASpendBeyondTheBalanceIsRefusedYetSoundsAndNotifies) {
    PlayerPrefs::SetInt("Gold", 30);
    RaiseCounter changes(DataManager::OnGoldChange);

    // 30 - 50 would fall below zero, so the stored 30 stays.
    DataManager::ChangeGoldCount(-50);
    EXPECT_EQ(DataManager::GetGoldCount(), 30);
    EXPECT_EQ(CoinSpendSounds(), 1u);
    EXPECT_EQ(changes.count, 1);

    // Spending exactly the balance is allowed: 30 - 30 leaves 0.
    DataManager::ChangeGoldCount(-30);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(CoinSpendSounds(), 2u);
    EXPECT_EQ(changes.count, 2);

    // A gain raises the event too but makes no spend sound, so that count stays at 2.
    DataManager::ChangeGoldCount(999);
    EXPECT_EQ(DataManager::GetGoldCount(), 999);
    EXPECT_EQ(CoinSpendSounds(), 2u);
    EXPECT_EQ(changes.count, 3);
}

TEST_F(PlayerDataTest, CountersStopAtTheEndsOfTheIntegerRange) {
    PlayerPrefs::SetInt("Gold", 10);
    // 10 + INT_MAX does not fit an int, so the sum is held at INT_MAX.
    DataManager::ChangeGoldCount(INT_MAX);
    EXPECT_EQ(DataManager::GetGoldCount(), INT_MAX);
    // INT_MIN can be reached from 0; the further -1 leaves it there instead of wrapping round to a
    // large positive number.
    DataManager::ChangeUnDoCount(INT_MIN);
    DataManager::ChangeUnDoCount(-1);
    EXPECT_EQ(DataManager::GetUnDoCount(), INT_MIN);
}

TEST_F(PlayerDataTest, PurchaseAndDepartureCountersAdd) {
    DataManager::ChangeBuyGoldCount(2);
    DataManager::ChangeBuyGoldCount(1);
    DataManager::ChangeExitGoldCount(4);
    EXPECT_EQ(DataManager::GetBuyGoldCount(), 3);
    EXPECT_EQ(DataManager::GetExitGoldCount(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("BuyGoldCount"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ExitGoldCount"), 4);
}

TEST_F(PlayerDataTest, ShopAmountsAddTheCoinShopBonusShareTruncated) {
    // The bonus share is static and outlives a test, so it is set before the first amount is read
    // and put back to 0 at the end.
    CoinShopBonus::extraCoins = 0;
    EXPECT_EQ(DataManager::GetShopFirstCoinsCount(), 150);
    EXPECT_EQ(DataManager::GetShopCoinsCount(5), 10000);
    CoinShopBonus::extraCoins = 0.25f;
    // 150 + 150 * 0.25 = 187.5, cut to 187. A share of 1, used further down, doubles an amount:
    // 1000 becomes 2000.
    EXPECT_EQ(DataManager::GetShopFirstCoinsCount(), 187);
    EXPECT_EQ(DataManager::GetShopCoinsCount(0), 187);
    EXPECT_EQ(DataManager::GetShopBundleCoinsCount(1), 625);
    CoinShopBonus::extraCoins = 1;
    EXPECT_EQ(DataManager::GetShopCoinsCount(6), 2000);
    CoinShopBonus::extraCoins = 0;
}

TEST_F(PlayerDataTest, AShopIndexOutsideItsTableIsLoggedAndPaysNothing) {
    engine::log::Capture log;
    // The entries run from 0 to 6, so 7 is the first index past the end.
    EXPECT_EQ(DataManager::GetShopCoinsCount(7), 0);
    EXPECT_EQ(DataManager::GetShopBundleCoinsCount(-1), 0);
    EXPECT_TRUE(log.Contains("no coinsCount entry 7"));
    EXPECT_TRUE(log.Contains("no bundleCoinCount entry -1"));
}

TEST_F(PlayerDataTest, ToolCountsStayWithinZeroAndNinetyNine) {
    struct Case {
        int stored;
        int delta;
        int expected;
    };
    // 0 + 150 is cut to 99 and 3 - 5 is raised to 0. The last case would overflow an int if it
    // were simply added, and must still end at 99. With 99 + 1 the count does not move, yet the
    // event is raised once like in the other cases.
    const Case cases[] = {{0, 150, 99}, {3, -5, 0}, {10, 5, 15}, {98, 1, 99}, {99, 1, 99}, {5, INT_MAX, 99}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("Tool4", c.stored);
        RaiseCounter changes(DataManager::OnToolChange);
        DataManager::ChangeToolCount(4, c.delta);
        EXPECT_EQ(DataManager::GetToolCount(4), c.expected) << c.stored << " + " << c.delta;
        EXPECT_EQ(changes.count, 1);
    }
}

TEST_F(PlayerDataTest, ToolLockStoresOneForUnlocked) {
    // With nothing stored, a tool reads as locked. The stored number is the inverse of the flag
    // passed in: false writes 1 and true writes 0.
    EXPECT_TRUE(DataManager::IsToolLocked(6));
    RaiseCounter unlocks(DataManager::actionToolUnlock);
    DataManager::SetToolStatus(6, false);
    EXPECT_FALSE(DataManager::IsToolLocked(6));
    EXPECT_EQ(PlayerPrefs::GetInt("ToolLock6"), 1);
    // Locking raises the same event as unlocking, which makes two in all.
    DataManager::SetToolStatus(6, true);
    EXPECT_TRUE(DataManager::IsToolLocked(6));
    EXPECT_EQ(PlayerPrefs::GetInt("ToolLock6"), 0);
    EXPECT_EQ(unlocks.count, 2);
}

TEST_F(PlayerDataTest, UndoHasNoBounds) {
    DataManager::ChangeUnDoCount(2);
    DataManager::ChangeUnDoCount(-5);
    EXPECT_EQ(DataManager::GetUnDoCount(), -3);
}

TEST_F(PlayerDataTest, SilverTurnsIntoCoinsEitherWay) {
    struct Case {
        int coins;
        int delta;
        int expectedCoins;
        int expectedSilver;
    };
    // A thousand silver makes one coin. From no silver, 2345 gives 2 coins and leaves 345. A
    // negative total takes its whole thousands plus one from the coins: -1500 takes 1 + 1 = 2, and
    // 2000 - 1500 leaves 500. In the same way -1000 takes 2 coins and leaves 1000 silver, not 0.
    const Case cases[] = {
        {10, 2345, 12, 345},                        // +2 coins
        {10, -1500, 8, 500},                        // borrows 2 coins
        {1, -1500, 1, 500},                         // the coins are refused, the silver is still rewritten
        {10, 999, 10, 999},  {10, -1000, 8, 1000},  // a remainder of 0 still borrows one coin more
    };
    for (const Case& c : cases) {
        // Silver left over from the previous case would be added to the next delta and shift its
        // result.
        store.DeleteAll();
        PlayerPrefs::SetInt("Gold", c.coins);
        RaiseCounter changes(DataManager::OnSliverChange);
        DataManager::ChangeSliverCount(c.delta);
        EXPECT_EQ(DataManager::GetGoldCount(), c.expectedCoins) << c.delta;
        EXPECT_EQ(DataManager::GetSliverCount(), c.expectedSilver) << c.delta;
        EXPECT_EQ(changes.count, 1);
    }
}

TEST_F(PlayerDataTest, AdsSwitchStoresOneForOffAndNotifies) {
    RaiseCounter closes(DataManager::OnAdsClose);
    EXPECT_FALSE(DataManager::GetAdsClose());
    DataManager::SetAdsClose(true);
    EXPECT_TRUE(DataManager::GetAdsClose());
    EXPECT_EQ(PlayerPrefs::GetInt("AdsClose"), 1);
    // Switching ads back on raises the event as well, hence the count of two.
    DataManager::SetAdsClose(false);
    EXPECT_EQ(PlayerPrefs::GetInt("AdsClose"), 0);
    EXPECT_EQ(closes.count, 2);
    EXPECT_TRUE(DataManager::CanShowAD());
}
