// A won level end to end: the last pair played, the stars recorded once its points are in, the won
// panel's payout and reports, and the way back to the level scene.
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/text.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "match/results/game_ui_controller.h"
#include "match/score/corvane_score.h"
#include "match/score/star_progress.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "tests/flows/results_world.h"

namespace {

using results_flow::ResultsWorld;

TEST(ResultsWonFlow, TheStarsAndTheScoreOfAWinHoldTheLastPairsPoints) {
    ResultsWorld r;
    r.Start();
    r.PlayLevel(1);
    r.WinByPairs();
    // The end of the board's win sequence comes at once, as with an empty stock: the last pair's points
    // are still on their way.
    ASSERT_NE(CorvaneScore::Instance(), nullptr);
    ASSERT_TRUE(CorvaneScore::Instance()->HasPendingScore());
    GameUIController::Instance()->ShowGameWin();
    r.world.Advance(4);
    ASSERT_TRUE(r.UIOpen("UIComplete"));
    const int score = LevelDataManager::Instance().CurrentScore();
    ASSERT_GT(score, 0);
    const int stars = StarProgress::StarsFor(score, {10, 20, 45}, 0);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(r.Int("LevelStarCV1"), stars);
    EXPECT_EQ(CardGold::Count(), stars);
    const engine::GameObject* panel = r.world.Find("/Canvas/UIPanelViews/UIComplete/Panel/Score");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<engine::Text>()->text(), std::to_string(score));
    EXPECT_EQ(r.CodeCount(30001), 1);
    EXPECT_EQ(r.Int("PassCount0"), 1);
    EXPECT_EQ(r.Int("PassCount1"), 1);
    EXPECT_EQ(r.Int("PassCount2"), 0);
    EXPECT_EQ(r.CodeCount(SystemPorting::kOpenFullScreenAd), 1);
}

TEST(ResultsWonFlow, TheWonPanelPaysTheBestStoredStarsAndLeadsToTheNextLevel) {
    ResultsWorld r;
    r.Start();
    r.world.store().SetInt("LevelStarCV12", 3);  // won with three stars before
    r.world.store().SetInt("new_piggy0", 1);     // the menu has presented the first piggy
    r.world.store().SetInt("piggy_gems", 240);
    r.world.store().SetInt("ToolLock0", 0);  // level 12 is past the wild card's unlock level

    r.PlayLevel(12);
    // The level's start offers the tool first.
    ASSERT_TRUE(r.PanelOpen("ToolUnLock"));
    ASSERT_TRUE(r.world.TapObject("ButtonClaim"));
    EXPECT_FALSE(DataManager::IsToolLocked(0));
    EXPECT_EQ(r.Int("Tool0"), 1);
    r.world.Advance(1);

    r.WinByPairs();
    r.world.Advance(5);
    ASSERT_TRUE(r.UIOpen("UIComplete"));
    EXPECT_EQ(r.CodeCount(30012), 1);
    EXPECT_EQ(CardGold::Count(), 3);
    EXPECT_EQ(r.Int("LevelStarCV12"), 3);
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(r.Int("PassCount" + std::to_string(i)), 1) << i;
    EXPECT_EQ(r.Int("ThougthNewLevel"), 1);
    // A coin per star into the piggy (10, 20, 40); passing 250 brought the piggy panel up.
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 310);
    EXPECT_TRUE(r.UIOpen("UIPiggyBank"));
    // Level 12 asks for a rating rather than a full-screen ad.
    EXPECT_EQ(r.CodeCount(SystemPorting::kOpenFullScreenAd), 0);
    EXPECT_TRUE(r.PanelOpen("UIRateUS"));

    PanelManager::instance()->ExitPanel();
    ASSERT_TRUE(r.world.TapObject("/Canvas/UIPanelViews/UIPiggyBank/Panel/ButtonClose"));
    r.world.Advance(1);
    ASSERT_TRUE(r.world.TapObject("ButtonContinue"));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 13);
    r.world.Advance(1.2);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(r.CodeCount(30012), 1);
}

TEST(ResultsWonFlow, EveryPlayReportsItsOwnWinOnce) {
    ResultsWorld r;
    r.Start();
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        r.PlayLevel(13);
        r.WinByPairs();
        r.world.Advance(5);
        ASSERT_TRUE(r.UIOpen("UIComplete"));
        EXPECT_EQ(r.CodeCount(30013), play);
        // The board's end reported twice in one play wins once.
        GameUIController::Instance()->ShowGameWin();
        r.world.Advance(1);
        EXPECT_EQ(r.CodeCount(30013), play);
        EXPECT_EQ(LevelDataManager::Instance().GetLevelWinTimes(13), play);
        ASSERT_TRUE(r.world.TapObject("/Canvas/UIPanelViews/UIComplete/Panel/ButtonClose"));
        r.world.Advance(1.2);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    }
    EXPECT_TRUE(LevelDataManager::Instance().IsLevelUnlock(14));
}

}  // namespace
