// The rewards of a level's end, played in the running game: lives taken by a loss and refilled by the
// phone's clock, unlimited lives, the piggy bought through the host, the extra-cards wheel's free spin
// and its Play On.
#include <gtest/gtest.h>

#include "engine/time/device_clock.h"
#include "foundation/time/time_manager.h"
#include "match/results/panel_continue.h"
#include "rewards/lives/lives_model.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/wheel/ui_win_moves_wheel.h"
#include "tests/flows/results_world.h"

namespace {

using results_flow::ResultsWorld;

// Gives a level up through the more-cards panel's two presses.
void LoseLevel(ResultsWorld& r, int level) {
    r.PlayLevel(level);
    r.DrawToStuck();
    r.GiveUp();
    ASSERT_TRUE(r.world.TapObject("/Canvas/UIPanelViews/UIFailed/Panel/ButtonClose"));
    r.world.Advance(1.2);
}

TEST(ResultsRewardsFlow, ALostLevelTakesALifeThatThePhonesClockGivesBack) {
    ResultsWorld r;
    r.Start();
    LoseLevel(r, 2);
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.CurrentLives(), 4);

    // The refill started when the life was taken, a second or two ago.
    r.world.clock().Advance(1790);
    r.world.Step();
    EXPECT_EQ(lives.CurrentLives(), 4);
    r.world.clock().Advance(10);
    r.world.Step();
    EXPECT_EQ(lives.CurrentLives(), 5);

    // The phone's clock set back during a refill: nothing is credited for it, and the refill goes on.
    LoseLevel(r, 2);
    const engine::DateTime now = r.world.clock().Now();
    r.world.clock().SetNow(now.AddSeconds(-7200));
    r.world.Step();
    EXPECT_EQ(lives.CurrentLives(), 4);
    r.world.clock().Advance(1800);
    r.world.Step();
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST(ResultsRewardsFlow, UnlimitedLivesBoughtThroughTheHostSpareTheLifeOfALoss) {
    ResultsWorld r;
    r.Start();
    SystemPorting::BuyItem(3);
    r.world.host().Inject("NotifyItemBought", "3");
    r.world.Advance(0.5);
    EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 7200, 2);

    LoseLevel(r, 2);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    EXPECT_EQ(r.Int("FailCount"), 1);
    EXPECT_EQ(r.CodeCount(40002), 1);
}

TEST(ResultsRewardsFlow, TheWheelsFreeSpinAndPlayOnAddFiveCardsAndCloseBothPanels) {
    ResultsWorld r;
    r.Start();
    TimeManager* clock = TimeManager::Instance();
    ASSERT_NE(clock, nullptr);
    clock->isNetworkTimeReady = true;  // the clock's answer
    r.PlayLevel(2);
    r.DrawToStuck();
    const std::size_t stock = Corvane::Instance()->leftCards.size();
    r.world.Advance(1.1);
    ASSERT_TRUE(r.world.TapObject("ButtonWinMoves"));
    r.world.Step();
    ASSERT_TRUE(r.UIOpen("UIWinMovesWheel"));
    auto* wheel = static_cast<UIWinMovesWheel*>(UIManager::Instance().GetPanel(UIPanelType::UIWinMovesWheel));
    ASSERT_TRUE(wheel->objSpinFree->activeSelf());

    // Spin until an odd sector comes up (three chances in seven each time); later spins cost coins.
    r.world.store().SetInt("Gold", 10000);
    for (int spin = 0; spin < 30 && !wheel->objPlayOn->activeSelf(); ++spin) {
        ASSERT_TRUE(r.world.TapObject("ButtonSpin"));
        r.world.Advance(7);
        while (r.UIOpen("UISuccessful"))
            r.world.Advance(0.5);
        if (spin == 0) {
            EXPECT_NE(r.world.store().GetString("win_move_spin_time", "0"), "0");
        }
    }
    ASSERT_TRUE(wheel->objPlayOn->activeSelf());
    ASSERT_TRUE(r.world.TapObject("ButtonPlayOn"));
    r.world.Advance(2);
    EXPECT_EQ(Corvane::Instance()->leftCards.size(), stock + 5);
    EXPECT_TRUE(r.UIPanels().empty());
    EXPECT_FALSE(wheel->shouldCheckPopUp);

    // A later stuck position's panel stays open when the wheel closes without Play On.
    r.OfferAgain();
    r.world.Advance(1.1);
    ASSERT_TRUE(r.world.TapObject("ButtonWinMoves"));
    r.world.Step();
    ASSERT_TRUE(r.world.TapObject("/Canvas/UIPanelViews/UIWinMovesWheel/Panel/ButtonClose"));
    r.world.Advance(1.5);
    EXPECT_EQ(r.UIPanels(), std::vector<std::string>{"UIAddMovesAndBoosters"});
}

}  // namespace
