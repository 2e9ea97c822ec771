/*
 * Tests the lives shop against the real lives model, coin balance and host callbacks. Each test
 * sets lives and coins first, opens the panel, presses a button by calling its method, and then
 * reads the model, the balance or the panel's texts. LivesModel is a shared instance, so SetUp
 * puts it back to full lives without bonus lives before each test. Prices show as differences in
 * the balance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "rewards/lives/lives_model.h"
#include "store/shops/panel_lives_shop.h"
#include "tests/store/store_test_world.h"

namespace {

class LivesShopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lives.SetMaxLives(5);
        lives.SetCurrentLives(5);
        lives.SetBonusLives(0);
    }
    void Open() {
        store.panels().EnterPanel(PanelType::LivesShop);
        store.world.Step();
        shop = dynamic_cast<PanelLivesShop*>(store.panels().GetPanel(PanelType::LivesShop));
        ASSERT_NE(shop, nullptr);
    }
    // The balance only takes changes, so the target is reached by adding the difference from what
    // is there now.
    void SetCoins(int coins) { DataManager::ChangeGoldCount(coins - DataManager::GetGoldCount()); }
    std::string TimeText() { return shop->textTimeLeft.Get()->text(); }

    store_test::StoreWorld store;
    LivesModel& lives = LivesModel::Instance();
    PanelLivesShop* shop = nullptr;
};

TEST_F(LivesShopTest, TheTimeTextCountsToTheNextLifeOrTheEndOfUnlimitedLives) {
    lives.SetCurrentLives(3);
    // Ten minutes pass before the panel opens. A life takes 30 minutes, so 1800 - 600 = 1200 s are
    // left, which shows as 20:00.
    store.world.clock().Advance(600);
    Open();
    EXPECT_EQ(TimeText(), "Next Life in 20:00");
    EXPECT_TRUE(shop->buttonRefill.Get()->interactable());
    store.world.Advance(1.05);  // the display ticks every second
    EXPECT_EQ(TimeText(), "Next Life in 19:59");

    // 90061 s is one day, one hour, one minute and one second. The check compares only the start
    // of the text, because the seconds move with the ticks.
    lives.AddUnlimitedLivesTime(90061);
    store.world.Advance(1.0);
    EXPECT_EQ(TimeText().rfind("Unlimited lives end in 1d 1h 1m ", 0), 0u) << TimeText();
    EXPECT_FALSE(shop->buttonWatch.Get()->interactable());
    EXPECT_FALSE(shop->buttonRefill.Get()->interactable());
}

TEST_F(LivesShopTest, RefillRaiseAndUnlimitedForCoins) {
    lives.SetCurrentLives(3);
    SetCoins(1000);
    Open();
    shop->Buy();
    EXPECT_EQ(lives.CurrentLives(), 5);
    // The refill costs 99 coins, and the raise below costs 199, from 901 to 702.
    EXPECT_EQ(DataManager::GetGoldCount(), 901);
    EXPECT_EQ(store.world.host().statistics(), (std::vector<std::string>{"RefillLife"}));
    store.CloseAll();

    lives.SetMaxLives(7);
    Open();
    shop->ButAddMaxStrength();
    EXPECT_EQ(lives.MaxLives(), 8);
    EXPECT_EQ(DataManager::GetGoldCount(), 702);
    EXPECT_FALSE(shop->buttonMax.Get()->interactable());
    // The maximum is now 8, so a direct call must refuse by itself, even though the button is
    // already disabled.
    shop->ButAddMaxStrength();  // at the limit: nothing
    EXPECT_EQ(DataManager::GetGoldCount(), 702);
    store.CloseAll();

    SetCoins(300);
    Open();
    shop->BuyUnLimitLife();
    EXPECT_EQ(DataManager::GetGoldCount(), 1);
    // Unlimited lives cost 299 and last one day. The tolerance of a second allows for time passing
    // during the call.
    EXPECT_NEAR(lives.GetUnlimitedLeftTime(), 86400, 1);
    EXPECT_EQ(store.Popup()[1], -1);
}

TEST_F(LivesShopTest, ShortOfCoinsTheCoinShopOpensAndNothingIsTaken) {
    // One coin short of the price of 299.
    SetCoins(298);
    Open();
    shop->BuyUnLimitLife();
    EXPECT_EQ(store.TopPanel(), "GoldShop");
    EXPECT_EQ(DataManager::GetGoldCount(), 298);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 0);
}

TEST_F(LivesShopTest, ABonusLifeIsMovedOnlyWhenItAddsALife) {
    lives.SetBonusLives(2);
    lives.AddUnlimitedLivesTime(3600);
    Open();
    shop->OnButtonJackpotTaped();  // lives full, unlimited running: the life would be lost
    EXPECT_EQ(lives.BonusLives(), 2);
    EXPECT_TRUE(store.world.log().Contains("FreeCoinsAndBoosters"));  // the free coins and boosters panel
    store.CloseAll();

    // Unlimited time is still running here, so it is the missing life that now lets the bonus life
    // be moved.
    lives.SetCurrentLives(4);
    Open();
    shop->OnButtonJackpotTaped();
    EXPECT_EQ(lives.BonusLives(), 1);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(shop->textJackpotLeft.Get()->text(), "1 Left");
}

TEST_F(LivesShopTest, AVideoGivesOneLife) {
    SystemNotify::isVideoReady = true;
    LevelDataManager::Instance().SetOpenLevelsCount(5);
    lives.SetCurrentLives(1);
    Open();
    shop->Video();
    EXPECT_EQ(SystemNotify::videoBonusType, 6);
    // The life is given when the host reports the video as watched, not when Video is called.
    store.HostSays(GameHostCallback::kVideoWatched, "");
    EXPECT_EQ(lives.CurrentLives(), 2);
}

}  // namespace
