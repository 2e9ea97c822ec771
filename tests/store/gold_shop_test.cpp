/*
 * Drives the coin shop and the close-ads panel through the real panel manager of a StoreWorld and
 * checks what they show, what they send to the host and what they pay. The tests put preferences
 * and level counts in place before opening, because the panel works out its rows and bonus from
 * them as it opens. Host answers are played in with HostSays, and the recording host and audio are
 * cleared just before the step under test so that earlier traffic does not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "store/extra_coins.h"
#include "store/shops/panel_close_ads.h"
#include "store/shops/panel_gold_shop.h"
#include "tests/store/store_test_world.h"

namespace {

using engine::PlayerPrefs;

TEST(CoinShopBonusTest, TheTiersAtTheirEdges) {
    struct Case {
        int enterTimes, openLevels;
        bool bought, boughtExtra;
        float bonus;
    };
    // Openings and levels must both reach a tier, and the lower of the two decides: 16 openings
    // with 101 levels give the full bonus, but with 100 levels only half. Five openings or 30
    // levels give nothing whatever the other number is, and either purchase flag cancels the
    // bonus.
    const std::vector<Case> cases = {
        {6, 31, false, false, 0.25f},  {11, 51, false, false, 0.5f}, {16, 101, false, false, 1.0f},
        {16, 100, false, false, 0.5f}, {5, 200, false, false, 0},    {20, 30, false, false, 0},
        {20, 200, true, false, 0},     {20, 200, false, true, 0},    {10, 51, false, false, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ExtraCoins::BonusFor(c.enterTimes, c.bought, c.openLevels, c.boughtExtra), c.bonus)
            << c.enterTimes << " openings, " << c.openLevels << " levels";
}

class GoldShopTest : public ::testing::Test {
  protected:
    // The Step after EnterPanel gives the panel a frame before it is looked up. Each call fetches
    // the pointer again, so tests that reopen the shop go on with the current panel.
    void Open() {
        store.panels().EnterPanel(PanelType::GoldShop);
        store.world.Step();
        shop = dynamic_cast<PanelGoldShop*>(store.panels().GetPanel(PanelType::GoldShop));
        ASSERT_NE(shop, nullptr);
    }
    // The 0.7 s lets the closing finish, so that whatever the shop does on its way out has
    // happened before the test looks.
    void Close() {
        store.panels().ExitPanel();
        store.world.Advance(0.7);
    }
    // Reads the rows' own active flags in a fixed order, the first gift and then bundles 0 to 5,
    // so one comparison covers both what is shown and what is hidden.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        if (shop->firstGo.Get()->activeSelf()) rows.push_back("first");
        for (int j = 0; j < 6; ++j)
            if (shop->gift[static_cast<std::size_t>(j)].Get()->activeSelf())
                rows.push_back("bundle" + std::to_string(j));
        return rows;
    }

    store_test::StoreWorld store;
    PanelGoldShop* shop = nullptr;
};

TEST_F(GoldShopTest, TheFirstOpeningShowsTheFirstGiftAndTheFirstBundleWithPlainAmounts) {
    Open();
    EXPECT_EQ(PanelGoldShop::EnterTimes(), 1);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"first", "bundle0"}));
    EXPECT_EQ(shop->goldValue[0].Get()->text(), "150");
    EXPECT_EQ(shop->goldPrice[0].Get()->text(), "$1.99");
    EXPECT_EQ(shop->textBundlePrices[5].Get()->text(), "$99.99");
    EXPECT_FALSE(shop->piggyBankGo.Get()->activeSelf());  // the piggy bank holds too little
}

TEST_F(GoldShopTest, BoughtBundlesMakeWayForTheNextAndMoreShowsThemAll) {
    // With bundles 0 and 1 and the first gift bought, the short list moves on to the next unbought
    // bundle. ShowMore then adds the later ones but does not bring back the bought ones.
    PlayerPrefs::SetInt("IsBigGiftBought0", 1);
    PlayerPrefs::SetInt("IsBigGiftBought1", 1);
    PlayerPrefs::SetInt("IsFirstGoBought", 1);
    Open();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"bundle2"}));
    shop->ShowMore(true);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"bundle2", "bundle3", "bundle4", "bundle5"}));
    EXPECT_FALSE(shop->moreButton.Get()->activeSelf());
    EXPECT_TRUE(shop->lessButton.Get()->activeSelf());
}

TEST_F(GoldShopTest, WithHalfAgainThePacksAndTheFirstGiftShowAndPayMore) {
    // Opening the shop counts as an opening too, so the stored 10 becomes 11. Together with 60
    // levels that reaches the half tier, and 150 coins become 150 * 1.5 = 225.
    PlayerPrefs::SetInt("shop_enter_times", 10);
    LevelDataManager::Instance().SetOpenLevelsCount(60);
    Open();
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0.5f);
    EXPECT_EQ(shop->goldValue[0].Get()->text(), "225");
    EXPECT_EQ(shop->textFirstCoinsCount.Get()->text(), "225");
    shop->Buy(14);
    // The purchase is paid only when the host reports it. The bonus must still hold at that moment
    // for the popup to show 225, and is dropped afterwards.
    store.HostSays(GameHostCallback::kItemBought, "14");
    EXPECT_EQ(store.Popup()[0], 225);
    EXPECT_EQ(shop->goldValue[0].Get()->text(), "150");  // the bonus ended with the purchase
}

TEST_F(GoldShopTest, EveryFourthClosingOpensTheOfferwall) {
    std::vector<int> offerwallAt;
    for (int closing = 1; closing <= 8; ++closing) {
        Open();
        // Cleared after opening, so the codes read below come from the closing alone.
        store.world.host().Clear();
        Close();
        for (int code : store.world.host().codes())
            if (code == SystemPorting::kOpenOfferwall) offerwallAt.push_back(closing);
    }
    EXPECT_EQ(offerwallAt, (std::vector<int>{4, 8}));
}

TEST_F(GoldShopTest, BuyingAsksTheHostAndTheVideoNeedsAReadyVideo) {
    Open();
    store.world.host().Clear();
    shop->Buy(9);
    // Product 9 goes out as code 59, and the wait panel stays on top until the host answers.
    EXPECT_EQ(store.world.host().codes(), (std::vector<std::int32_t>{59}));
    EXPECT_EQ(store.TopPanel(), "Wait");
    store.CloseAll();

    Open();
    store.world.host().Clear();
    shop->VideoGold();  // no video ready
    EXPECT_TRUE(store.world.host().codes().empty());
    EXPECT_EQ(store.TopPanel(), "PassVideoNotReady");
    store.CloseAll();

    SystemNotify::isVideoReady = true;
    LevelDataManager::Instance().SetOpenLevelsCount(2);
    Open();
    // The host log was last cleared before the refused video, so the single code 8 also shows that
    // closing and reopening the shop sent nothing.
    shop->VideoGold();
    EXPECT_EQ(store.world.host().codes(), (std::vector<std::int32_t>{8}));
    EXPECT_EQ(SystemNotify::videoBonusType, 0);
}

}  // namespace

namespace {

TEST_F(GoldShopTest, TheOpeningPlaysTheShopsOwnSoundOnceAndFadesItsBackdropToHalf) {
    store.world.audio().Clear();
    Open();
    // Half a second is enough for the backdrop's fade to reach its final alpha, which is compared
    // with a small tolerance.
    store.world.Advance(0.5);
    EXPECT_EQ(store.world.audio().PlaysOf("OpenGoldShop").size(), 1u);
    EXPECT_TRUE(store.world.audio().PlaysOf("PanelEnter").empty());
    EXPECT_NEAR(shop->mask.Get()->color().a, PanelGoldShop::kBackdropAlpha, 0.01f);
}

TEST_F(GoldShopTest, ShowParticleSetsEveryDecorationAfterItsWait) {
    Open();
    for (int i = 0; i < 2; ++i)
        shop->particle.emplace_back(shop->gameObject().CreateChild("Sparkle" + std::to_string(i)));
    store.world.Advance(1);  // the list has come to rest
    for (const bool show : {true, false}) {
        // Each decoration starts in the opposite state, so the check at 0.3 s can tell a wait that
        // is still running from a change that came too soon. At 0.6 s the 0.5 s wait is over.
        for (const auto& decoration : shop->particle)
            decoration.Get()->SetActive(!show);
        shop->StartCoroutine(shop->ShowParticle(show, 0.5f));
        store.world.Advance(0.3);
        EXPECT_EQ(shop->particle[0].Get()->activeSelf(), !show);
        store.world.Advance(0.3);
        for (const auto& decoration : shop->particle)
            EXPECT_EQ(decoration.Get()->activeSelf(), show);
    }
}

TEST(CloseAdsTest, AnEarlierOpeningsTimerDoesNotShowTheCloseButtonEarly) {
    store_test::StoreWorld store;
    store.panels().EnterPanel(PanelType::CloseAds);
    store.world.Step();
    auto* panel = dynamic_cast<PanelCloseAds*>(store.panels().GetPanel(PanelType::CloseAds));
    ASSERT_NE(panel, nullptr);
    // The button is fetched once and used across both openings, so the test relies on the panel
    // object surviving its closing.
    engine::GameObject* exit = panel->exitButton.Get();
    ASSERT_NE(exit, nullptr);
    store.world.Advance(1.0);
    store.panels().ExitPanel();
    store.world.Advance(0.8);
    store.panels().EnterPanel(PanelType::CloseAds);  // 1.8 s after the first opening
    store.world.Advance(1.0);                        // the first opening's timer would have fired here
    EXPECT_FALSE(exit->activeSelf());
    // Now 2.2 s after the second opening, so that opening's own timer has run and the button may
    // appear.
    store.world.Advance(1.2);
    EXPECT_TRUE(exit->activeSelf());
}

}  // namespace
