// The level box in the running game: opened as the level map opens it, for coins, for free or sooner by a
// video; its reward rising out of the box, the claim flying the coins to the counter after the panel has
// closed; the back key at every step; and the twice-bonus offer paying through the host's video 9.
#include <gtest/gtest.h>

#include "foundation/data/data_manager.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/boxes/panel_box_bonus.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/rewards/boxes/box_flow_world.h"

namespace {

constexpr const char* kBox = "BoxBonus/Panel/";

class LevelBoxFlow : public box_flow::BoxFlow {
  protected:
    LevelBoxFlow() {
        connection = PanelBoxBonus::OnOpenBox.Connect([this] { ++opened; });
    }
    // Box `index` set up as the map does, `minutesLeft` of its wait to go, and its panel opened.
    void OpenBox(int index, int minutesLeft) {
        if (!world.started()) {
            Start();
            VideoReady(false);
            DataManager::ChangeGoldCount(500);
        }
        DataManager::SetLevelBoxIndex(index);
        DataManager::SetLevelBoxInit(index, true);
        DataManager::SetLevelBoxCollected(index, false);
        DataManager::SetLevelBoxTime(minutesLeft);
        opened = done = 0;
        ASSERT_TRUE(PanelBoxBonus::Open([this] { ++done; }));
        world.Advance(0.5);
        ASSERT_EQ(Top(), "BoxBonus");
    }
    PanelBoxBonus& Panel() {
        return *static_cast<PanelBoxBonus*>(PanelManager::instance()->GetPanel(PanelType::BoxBonus));
    }
    // The open button, then the opening until the claim button shows.
    void OpenAndWait() {
        ASSERT_TRUE(Tap(std::string(kBox) + "ButtonGold"));
        world.Advance(PanelBoxBonus::kOpenSeconds + PanelBoxBonus::kSlotRiseSeconds + 0.1);
        ASSERT_EQ(Panel().stage(), PanelBoxBonus::Stage::Claimable);
    }

    int opened = 0;
    int done = 0;
    engine::Connection connection;
};

TEST_F(LevelBoxFlow, AFreeBoxOpensWithoutPayingAndItsCoinsFlyInAfterTheClaim) {
    OpenBox(8, 0);
    EXPECT_TRUE(Shown("FreeGo"));
    EXPECT_FALSE(Shown("PriceGo"));
    EXPECT_FALSE(Shown("TimeGo"));
    EXPECT_FALSE(Shown("ButtonVideo"));
    Picture("level_box_free");
    const int coins = DataManager::GetGoldCount();

    OpenAndWait();
    EXPECT_EQ(DataManager::GetGoldCount(), coins);  // nothing paid yet, nothing taken
    EXPECT_TRUE(DataManager::GetLevelBoxCollected(8));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(TextOf(std::string("/Canvas/PanelManager/") + kBox + "Slot/BonusSlot0/Count"), "x121");
    EXPECT_TRUE(Shown("ButtonClaim"));
    EXPECT_FALSE(Shown("BonusSlot1"));
    Picture("level_box_open");

    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonClaim"));
    world.Advance(0.6);
    EXPECT_NE(Top(), "BoxBonus");
    EXPECT_EQ(done, 0);  // the payout runs on
    // 121 coins: ten tokens of 12 and one of 1, each paying as it lands (the first 1.2 s in).
    world.Advance(0.65);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 12);
    world.Advance(3.5);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 121);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.Find("CoinToken"), nullptr);
}

TEST_F(LevelBoxFlow, TheWaitPriceShrinksWithTheWaitAndIsTakenOnOpening) {
    struct Case {
        int minutesLeft;
        int price;
    };
    for (const Case& c : {Case{45, 22}, Case{1, 0}, Case{30, 14}}) {
        OpenBox(0, c.minutesLeft);
        EXPECT_EQ(Panel().price, c.price) << c.minutesLeft;
        EXPECT_TRUE(Shown("TimeGo")) << c.minutesLeft;  // under two minutes the countdown still runs
        EXPECT_TRUE(Shown("PriceGo")) << c.minutesLeft;
        const int coins = DataManager::GetGoldCount();
        OpenAndWait();
        EXPECT_EQ(DataManager::GetGoldCount(), coins - c.price) << c.minutesLeft;
        EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
        world.Advance(1.1);  // the ticks go on and show the box free
        EXPECT_TRUE(Panel().freeGo->activeSelf()) << c.minutesLeft;
        EXPECT_FALSE(Shown("TimeGo")) << c.minutesLeft;
        ASSERT_TRUE(Tap(std::string(kBox) + "ButtonClaim"));
        world.Advance(4);
        EXPECT_EQ(DataManager::GetGoldCount(), coins - c.price + 120) << c.minutesLeft;
    }
}

TEST_F(LevelBoxFlow, TooFewCoinsOpenTheCoinShopAndLeaveTheBoxAsItWas) {
    OpenBox(3, 50);
    VideoReady(true);
    world.Advance(1);
    Picture("level_box_waiting");
    DataManager::ChangeGoldCount(-DataManager::GetGoldCount() + 10);
    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonGold"));
    world.Advance(0.6);
    EXPECT_EQ(Top(), "GoldShop");
    EXPECT_EQ(DataManager::GetGoldCount(), 10);
    EXPECT_FALSE(DataManager::GetLevelBoxCollected(3));
    EXPECT_GT(DataManager::GetLevelBoxTime(), 49 * 60);
    EXPECT_EQ(opened, 0);
}

TEST_F(LevelBoxFlow, AWatchedVideoTakesHalfAnHourOffAndWithoutOneThePromptShows) {
    OpenBox(2, 20);
    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonVideo"));
    world.Advance(0.6);
    EXPECT_EQ(Top(), "PassVideoNotReady");
    EXPECT_GT(DataManager::GetLevelBoxTime(), 19 * 60);
    CloseAll();

    ASSERT_TRUE(PanelBoxBonus::Open());
    world.Advance(0.5);
    VideoReady(true);
    world.host().Clear();
    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonVideo"));
    EXPECT_EQ(world.host().codes(), std::vector<std::int32_t>{SystemPorting::kOpenVideoAd});
    EXPECT_EQ(SystemNotify::videoBonusType, PanelBoxBonus::kVideoBonusType);
    world.host().Inject(std::string(GameHostCallback::kVideoWatched), "");
    world.Advance(1.1);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    EXPECT_TRUE(Shown("FreeGo"));
    EXPECT_FALSE(Shown("ButtonVideo"));
}

TEST_F(LevelBoxFlow, TheBackKeyNeverLosesTheReward) {
    // Before opening: it closes the panel and the box waits, still shut.
    OpenBox(4, 0);
    Back();
    world.Advance(0.6);
    EXPECT_NE(Top(), "BoxBonus");
    EXPECT_FALSE(DataManager::GetLevelBoxCollected(4));
    EXPECT_EQ(done, 1);

    // While the box opens it does nothing; once the reward shows it claims it.
    OpenBox(4, 0);
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonGold"));
    world.Advance(0.5);
    Back();
    EXPECT_EQ(Top(), "BoxBonus");
    EXPECT_EQ(Panel().stage(), PanelBoxBonus::Stage::Opening);
    world.Advance(1.8);
    ASSERT_EQ(Panel().stage(), PanelBoxBonus::Stage::Claimable);
    Back();
    EXPECT_EQ(Panel().stage(), PanelBoxBonus::Stage::Claimed);
    world.Advance(4);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 110);
    EXPECT_EQ(done, 1);
}

TEST_F(LevelBoxFlow, ASceneChangeWhileTheBoxOpensStillPaysIt) {
    OpenBox(5, 0);
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonGold"));
    world.Advance(0.5);
    PanelManager::instance()->OnLoadScene();
    world.Advance(3);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 100);
    EXPECT_EQ(done, 1);
}

TEST_F(LevelBoxFlow, WithAVideoReadyTheTwiceBonusOfferPaysTheBoxsSecondRowThroughVideoNine) {
    OpenBox(1, 0);
    VideoReady(true);
    const int coins = DataManager::GetGoldCount();
    OpenAndWait();
    ASSERT_TRUE(Tap(std::string(kBox) + "ButtonClaim"));
    world.Advance(4);
    ASSERT_EQ(DataManager::GetGoldCount(), coins + 150);
    EXPECT_EQ(Top(), "BoxAgain");
    EXPECT_FALSE(PanelBoxAgain::openBoxAgain);  // taken on entry
    Picture("level_box_again");

    world.host().Clear();
    ASSERT_TRUE(Tap("BoxAgain/Panel/ButtonWatch"));
    world.Advance(0.6);
    EXPECT_NE(Top(), "BoxAgain");
    EXPECT_EQ(world.host().codes(), std::vector<std::int32_t>{SystemPorting::kOpenVideoAd});
    world.host().Inject(std::string(GameHostCallback::kVideoWatched), "");
    world.Advance(4);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 150 + DataManager::levelBoxTwiceBonus[1][0]);
}

}  // namespace
