/*
 * Buys products through the recording host and checks what each confirmation changes in the
 * balance, the stored flags, the lives and the open panels. A purchase has two halves: BuyItem
 * sends a code to the host, and HostSays brings the answer back as text; Buy makes the whole round
 * trip. The product number ties them together, so product 3 goes out as code 53 and returns as
 * "3". Besides the plain grants, the tests cover answers that are wrong, repeated or late, and a
 * bonus that one purchase uses up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "rewards/lives/lives_model.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "store/extra_coins.h"
#include "tests/store/store_test_world.h"

namespace {

using engine::PlayerPrefs;
using store_test::StoreWorld;
using BonusType = PanelBonusGet::BonusType;

// The framework builds a new fixture for each test, so each begins with its own StoreWorld and can
// expect a purchase count of 0.
class StorePurchaseTest : public ::testing::Test {
  protected:
    StoreWorld store;
};

TEST_F(StorePurchaseTest, EveryProductGrantsItsGoods) {
    // The defaults describe a plain product: a reward popup, no unlimited lives and no flag of its
    // own. An empty key means that no flag is checked.
    struct Expect {
        bool popup = true;
        int unlimited = 0;
        std::string key;
    };
    const auto expectFor = [](int i) {
        Expect e;
        if (i == 3 || i == 6) e.unlimited = 7200;
        if (i == 11) e.unlimited = 21600;
        if (i == 12) e.unlimited = 43200;
        if (i == 13) e.unlimited = 86400;
        // Products 8 to 13 use flags numbered from zero: 8 sets IsBigGiftBought0 and 13 sets
        // IsBigGiftBought5.
        if (i >= 8 && i <= 13) e.key = "IsBigGiftBought" + std::to_string(i - 8);
        if (i == 14) e.key = "IsFirstGoBought";
        // Product 15 pays through a popup of its own, and 29 opens no reward popup.
        if (i == 15 || i == 29) e.popup = false;
        return e;
    };
    const std::vector<int> coinPacks = {150, 500, 1000, 2500, 5000, 10000};
    LevelDataManager::Instance().SetOpenLevelsCount(10);

    // All products are bought in one world, so purchase count and unlimited time add up from pass
    // to pass and are compared with their values just before the purchase. Panels and host records
    // are cleared instead, so that they show this product alone.
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE("product " + std::to_string(i));
        const Expect e = expectFor(i);
        store.CloseAll();
        store.world.host().Clear();
        const int bought = DataManager::GetBuyGoldCount();
        const int unlimited = LivesModel::Instance().GetUnlimitedLeftTime();
        store.Buy(i);

        EXPECT_EQ(store.world.host().codes(), (std::vector<std::int32_t>{50 + i}));
        EXPECT_EQ(PlayerPrefs::GetInt("HaveBoughtGold"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("no_ads"), 1);
        // Products up to 20 raise the purchase count and later ones do not: 20 adds one, 21 adds
        // nothing.
        EXPECT_EQ(DataManager::GetBuyGoldCount(), bought + (i <= 20 ? 1 : 0));
        // The tolerance of 1 allows for time running down while the purchase is carried out.
        EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime() - unlimited, e.unlimited, 1);
        EXPECT_EQ(store.TopPanel() == "BonusGet", e.popup);
        if (!e.key.empty()) {
            EXPECT_EQ(PlayerPrefs::GetInt(e.key), 1);
        }
        if (i <= 6) {
            // The first reward entry is the coin amount. Product 3 reads coinPacks[2], which is
            // 1000.
            EXPECT_EQ(store.Popup()[0], coinPacks[static_cast<std::size_t>(i - 1)]);
        }
        if (i == 13) {
            EXPECT_EQ(store.Popup(), (PanelBonusGet::RewardVector{10000, 0, 20, 20, 20, 20, 20, 20, 0, 20}));
        }
        if (i == 14) {
            EXPECT_EQ(store.Popup(), (PanelBonusGet::RewardVector{150, 5, 5, 0, 0, 0, 0, 0, 0, 0}));
        }
        if (i == 16) {
            EXPECT_EQ(store.Popup(), (PanelBonusGet::RewardVector{0, 5, 2, 2, 2, 2, 2, 2, 0, 0}));
        }
        if (i == 21) {
            // The amount is read from the game's data, so a changed bonus there needs no change
            // here.
            EXPECT_EQ(store.Popup()[0], DataManager::FixedData().extraCoins.bonus[0]);
        }
        if (i == 28 || i == 30) {
            // Both products give one unit at index 8 and differ in the statistics text, which
            // records where the purchase was made.
            EXPECT_EQ(store.Popup()[2 + 6], 1);
            EXPECT_EQ(store.world.host().statistics(),
                      (std::vector<std::string>{i == 28 ? "BuyTool7_1_ToolPos" : "BuyTool7_1_CardPos"}));
        }
        if (i == 29) {
            // Separate from no_ads, which is expected after every product in this loop.
            EXPECT_TRUE(DataManager::GetAdsClose());
        }
    }
}

TEST_F(StorePurchaseTest, ThePiggyBankPaysOutThroughItsOwnPopup) {
    PiggyBankModel::Instance().SetCurrentGems(300);
    const int coins = DataManager::GetGoldCount();
    store.Buy(15);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 300);
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 0);
    // The list must match exactly, so neither the reward popup nor the wait panel may be open
    // beside this one.
    EXPECT_EQ(store.world.ActivePanels(), (std::vector<std::string>{"UISuccessful"}));
}

TEST_F(StorePurchaseTest, AnAnswerThatNamesNoProductOrNoRequestChangesNothing) {
    SystemPorting::BuyItem(3);
    // Not a number, just below and just above the range 1 to 30, negative, empty, and a valid
    // product that was not asked for. None of them may use up the request for product 3.
    for (const char* text : {"abc", "0", "31", "-1", "", "4"})
        store.HostSays(GameHostCallback::kItemBought, text);
    EXPECT_TRUE(store.world.ActivePanels().empty());  // the wait panel closed at the first answer
    EXPECT_EQ(PlayerPrefs::GetInt("HaveBoughtGold"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("no_ads"), 0);
    EXPECT_EQ(DataManager::GetBuyGoldCount(), 0);
    EXPECT_EQ(SystemPorting::OutstandingPurchases(3), 1);  // the real answer may still come

    store.HostSays(GameHostCallback::kItemBought, "3");
    store.CloseAll();
    // Read after the first payment, so any difference below could come only from the repeated
    // answer.
    const int coins = DataManager::GetGoldCount();
    store.HostSays(GameHostCallback::kItemBought, "3");  // repeated by the host
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_EQ(DataManager::GetBuyGoldCount(), 1);
}

TEST_F(StorePurchaseTest, AnUnansweredPurchaseLeavesOnlyTheWaitPanelAndALateOneStillPays) {
    store.CloseAll();
    store.panels().EnterPanel(PanelType::GoldShop);
    SystemPorting::BuyItem(1);
    // The wait panel closes by itself within this time, but the request stays open: the answer at
    // about 7 s is still paid.
    store.world.Advance(5.1);
    EXPECT_EQ(store.world.ActivePanels(), (std::vector<std::string>{"GoldShop"}));
    EXPECT_EQ(PlayerPrefs::GetInt("HaveBoughtGold"), 0);

    store.world.Advance(2);  // confirmed at 7 s
    store.HostSays(GameHostCallback::kItemBought, "1");
    EXPECT_EQ(store.world.ActivePanels(), (std::vector<std::string>{"GoldShop", "BonusGet"}));
    EXPECT_EQ(store.Popup()[0], 150);
}

TEST_F(StorePurchaseTest, APurchaseWithTheCoinShopBonusPaysItThenEndsIt) {
    LevelDataManager::Instance().SetOpenLevelsCount(31);
    // The level and the earlier visits are stored before the shop opens, because entering it
    // counts visit 6 and starts the bonus of a quarter.
    PlayerPrefs::SetInt("shop_enter_times", 5);
    store.panels().EnterPanel(PanelType::GoldShop);
    store.world.Step();
    EXPECT_EQ(PlayerPrefs::GetInt("shop_enter_times"), 6);
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0.25f);
    engine::GameObject* shop = store.world.Find("GoldShop");
    ASSERT_NE(shop, nullptr);
    // Reads the label anew at each call, since it changes with the bonus. Packs are numbered from
    // zero, so Pack2 is product 3: 1000 + 0.25 * 1000 = 1250, and 1000 again once the bonus has
    // ended.
    const auto packText = [shop] {
        return shop->FindPath("Panel/Scroll/Content/Pack2/Coins/Text")->GetComponent<engine::Text>()->text();
    };
    auto* badge = shop->FindPath("Panel/ExtraCoins/Content");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(packText(), "1250");

    const int coins = DataManager::GetGoldCount();
    store.Buy(3);
    EXPECT_EQ(store.Popup()[0], 1250);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 1250);
    EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 7200, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("have_bought_extra"), 1);
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(packText(), "1000");

    // The purchase itself left code 53 on record. With that cleared, an empty list shows that
    // OpenBigAd sends nothing after a purchase.
    store.world.host().Clear();
    SystemPorting::OpenBigAd();
    EXPECT_TRUE(store.world.host().codes().empty());
}

}  // namespace
