// The star bonus box in the running game: it drops in, one tap throws out the row's three cards, the exit
// button grants the booster at once and flies the coins from the map's button; then a rating is asked for
// once, or the twice-bonus offer pays its row through video 9. The row is spent only when its payout
// starts, and the back key keeps the reward at every step.
#include <gtest/gtest.h>

#include "engine/storage/preference_store.h"
#include "engine/ui/event_system.h"
#include "foundation/core/event.h"
#include "foundation/data/data_manager.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/boxes/panel_star_bonus.h"
#include "rewards/lives/lives_model.h"
#include "tests/rewards/boxes/box_flow_world.h"

namespace {

constexpr const char* kStar = "StarBonus/Panel/";
constexpr double kDrop = 0.7;
constexpr double kOpening = 4.6;  // three reveals 1.5 s apart

class StarBonusFlow : public box_flow::BoxFlow {
  protected:
    void OpenBox(int row) {
        if (!world.started()) {
            Start();
            VideoReady(false);
        }
        engine::PlayerPrefs::SetInt("StarBonusIndex", row);
        done = 0;
        ASSERT_TRUE(PanelStarBonus::Open([this] { ++done; }));
        world.Advance(0.05);
        ASSERT_EQ(Top(), "StarBonus");
    }
    PanelStarBonus& Panel() {
        return *static_cast<PanelStarBonus*>(PanelManager::instance()->GetPanel(PanelType::StarBonus));
    }
    void TapBox() { ASSERT_TRUE(Tap(std::string(kStar) + "Stage/Box")); }
    void Reveal() {
        world.Advance(kDrop);
        TapBox();
        world.Advance(kOpening);
        ASSERT_EQ(Panel().stage(), PanelStarBonus::Stage::Revealed);
    }
    bool InputOn() {
        Event* event = Event::Instance();
        return event && event->eventSystem && event->eventSystem->enabled();
    }
    int done = 0;
};

TEST_F(StarBonusFlow, TheFirstBoxGrantsItsJokerAtOnceAndFliesFiftyCoinsAsTenTokens) {
    OpenBox(0);
    engine::PlayerPrefs::SetInt(PanelStarBonus::kRateKey, 0);
    const int coins = DataManager::GetGoldCount();
    const int jokers = DataManager::GetToolCount(0);
    TapBox();  // still dropping: ignored
    world.Advance(kDrop);
    EXPECT_EQ(Panel().stage(), PanelStarBonus::Stage::Waiting);
    Picture("star_bonus_closed");
    TapBox();
    world.Advance(1.2);
    TapBox();  // while it opens: ignored
    world.Advance(kOpening - 1.2);
    ASSERT_EQ(Panel().stage(), PanelStarBonus::Stage::Revealed);
    EXPECT_TRUE(Shown("ButtonExit"));
    EXPECT_EQ(TextOf(std::string("/Canvas/PanelManager/") + kStar + "Stage/Card1/Face/Count"), "+1");
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 0);  // nothing spent before the payout
    Picture("star_bonus_open");

    ASSERT_TRUE(Tap(std::string(kStar) + "ButtonExit"));
    EXPECT_EQ(DataManager::GetToolCount(0), jokers + 1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 1);
    world.Advance(0.6);
    EXPECT_NE(Top(), "StarBonus");
    EXPECT_FALSE(InputOn());  // no taps while the coins fly
    world.Advance(0.75);      // the first token pays 0.8 s after the fly starts
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 5);
    world.Advance(2.5);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 50);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PanelStarBonus::kRateKey), 0);  // index 1: no rating yet
}

TEST_F(StarBonusFlow, TheSecondBoxAsksOnceForARating) {
    OpenBox(1);
    engine::PlayerPrefs::SetInt(PanelStarBonus::kRateKey, 0);
    PanelBoxAgain::boxType = PanelBoxAgain::kLevelBox;
    VideoReady(true);
    const int foresee = DataManager::GetToolCount(4);
    Reveal();
    ASSERT_TRUE(Tap(std::string(kStar) + "ButtonExit"));
    world.Advance(4.5);
    EXPECT_EQ(DataManager::GetToolCount(4), foresee + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PanelStarBonus::kRateKey), 1);
    EXPECT_EQ(Top(), "UIRateUS");
    EXPECT_EQ(PanelBoxAgain::boxType, PanelBoxAgain::kLevelBox);  // the offer's flags stay as they were
}

TEST_F(StarBonusFlow, TheBackKeyKeepsTheRowUntilItsPayoutAndThenEveryCoin) {
    // Dropping and waiting for the tap: the panel closes and the row waits for the next box.
    OpenBox(5);
    Back();
    world.Advance(0.2);
    EXPECT_NE(Top(), "StarBonus");
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 5);
    EXPECT_EQ(done, 1);
    OpenBox(5);
    world.Advance(kDrop);
    Back();
    world.Advance(0.2);
    EXPECT_NE(Top(), "StarBonus");
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 5);

    // Opening: nothing. Revealed: the payout. Paying: nothing, and every coin still lands.
    OpenBox(5);
    engine::PlayerPrefs::SetInt(PanelStarBonus::kRateKey, 1);
    const int coins = DataManager::GetGoldCount();
    const int faceUp = DataManager::GetToolCount(3);
    world.Advance(kDrop);
    TapBox();
    world.Advance(1);
    Back();
    EXPECT_EQ(Top(), "StarBonus");
    world.Advance(kOpening - 1);
    ASSERT_EQ(Panel().stage(), PanelStarBonus::Stage::Revealed);
    Back();
    EXPECT_EQ(Panel().stage(), PanelStarBonus::Stage::Paying);
    EXPECT_EQ(DataManager::GetToolCount(3), faceUp + 1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 6);
    Back();  // while the exit slots shrink
    world.Advance(4);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 13 + 10);
}

TEST_F(StarBonusFlow, ASceneChangeOnTheRevealedCardsStillPaysThem) {
    OpenBox(3);
    const int coins = DataManager::GetGoldCount();
    const int hammer = DataManager::GetToolCount(1);
    Reveal();
    PanelManager::instance()->OnLoadScene();
    world.Advance(1);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 9 + 13);
    EXPECT_EQ(DataManager::GetToolCount(1), hammer + 1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 4);
    EXPECT_EQ(done, 1);
}

TEST_F(StarBonusFlow, AfterTheLastRowTheIndexWrapsAndTheTwiceBonusPaysRowTwentyThree) {
    OpenBox(42);
    engine::PlayerPrefs::SetInt(PanelStarBonus::kRateKey, 1);
    VideoReady(true);
    const int undo = DataManager::GetUnDoCount();
    Reveal();
    ASSERT_TRUE(Tap(std::string(kStar) + "ButtonExit"));
    EXPECT_EQ(DataManager::GetUnDoCount(), undo + 1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 0);
    world.Advance(4.5);
    ASSERT_EQ(Top(), "BoxAgain");
    EXPECT_EQ(PanelBoxAgain::boxType, PanelBoxAgain::kStarBonusBox);
    Picture("star_bonus_again");

    LivesModel::Instance().SetCurrentLives(1);
    ASSERT_TRUE(Tap("BoxAgain/Panel/ButtonWatch"));
    world.host().Inject(std::string(GameHostCallback::kVideoWatched), "");
    world.Advance(1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);  // row 23: three lives
    EXPECT_EQ(Top(), "BonusGet");

    // The next box starts again at row 0.
    CloseAll();
    OpenBox(DataManager::GetStarBonusIndex());
    EXPECT_EQ(Panel().row(), 0);
}

}  // namespace
