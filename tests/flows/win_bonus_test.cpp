// The won panel of a match level: the level bonus and, for a table cleared within the level's time
// limit, the time bonus, beside the play's own score and stars (which the bonuses leave alone).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/level_data_manager.h"
#include "match/results/game_ui_controller.h"
#include "match/score/points_model.h"
#include "match/score/star_progress.h"
#include "tests/flows/results_world.h"

namespace {

using results_flow::ResultsWorld;

std::filesystem::path ShotDir() {
    const char* dir = std::getenv("CORVANE_SHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

constexpr const char* kPanel = "/Canvas/UIPanelViews/UIComplete/Panel/";

std::string TextAt(ResultsWorld& r, const std::string& path) {
    const engine::GameObject* object = r.world.Find(kPanel + path);
    if (object == nullptr || !object->activeInHierarchy()) return "<hidden>";
    return object->GetComponent<engine::Text>()->text();
}

// Plays the level's four pairs; before the last one the clock is set on to `clockAt` seconds (when not
// negative) and then runs for two more.
void ClearTable(ResultsWorld& r, int clockAt = -1) {
    Corvane& board = *Corvane::Instance();
    for (int pair = 0; pair < 4; ++pair) {
        if (pair == 3 && clockAt >= 0) GameUIController::Instance()->totalSeconds = clockAt;
        if (pair > 0) r.world.Advance(pair == 3 && clockAt >= 0 ? 2.0 : 1.0);
        const std::vector<CardController*> table = board.tableCards;
        ASSERT_GE(table.size(), 2u);
        r.Tap(*table[0]);
        r.Tap(*table[1]);
    }
    ASSERT_TRUE(board.isFinish);
}

TEST(WinBonusFlow, AQuickClearShowsTheLevelAndTheTimeBonusAndKeepsTheScoreAndStars) {
    ResultsWorld r;
    r.Start();
    r.PlayLevel(1);
    ClearTable(r);
    const int seconds = GameUIController::Instance()->totalSeconds;
    r.world.Advance(6);
    ASSERT_TRUE(r.UIOpen("UIComplete"));
    // The clock stopped with the last pair: the end-of-level show does not count.
    EXPECT_EQ(GameUIController::Instance()->totalSeconds, seconds);
    EXPECT_LE(seconds, PointsModel::GetLimitedTime(1));

    EXPECT_EQ(TextAt(r, "LevelBonus/Points"), "+1000");
    EXPECT_EQ(TextAt(r, "TimeBonus/Points"), "+500");
    EXPECT_EQ(TextAt(r, "LevelBonus/Title"), "Level bonus");
    EXPECT_EQ(TextAt(r, "TimeBonus/Title"), "Time bonus");
    // The score and the stars are the pairs' own.
    const int score = LevelDataManager::Instance().CurrentScore();
    EXPECT_EQ(TextAt(r, "Score"), std::to_string(score));
    EXPECT_EQ(r.Int("LevelStarCV1"), StarProgress::StarsFor(score, {10, 20, 45}, 0));
    EXPECT_EQ(CardGold::Count(), r.Int("LevelStarCV1"));
    r.world.Screenshot(ShotDir() / "won_panel_bonus.png");
}

TEST(WinBonusFlow, AClearPastTheTimeLimitEarnsTheLevelBonusAlone) {
    ResultsWorld r;
    r.Start();
    r.PlayLevel(13);
    const int limit = PointsModel::GetLimitedTime(13);
    // A long think before the last pair: the clock passes the limit by a second.
    ClearTable(r, limit - 1);
    r.world.Advance(6);
    ASSERT_TRUE(r.UIOpen("UIComplete"));
    EXPECT_EQ(GameUIController::Instance()->totalSeconds, limit + 1);
    EXPECT_EQ(TextAt(r, "LevelBonus/Points"), "+" + std::to_string(PointsModel::GetWinPoints(13)));
    EXPECT_EQ(TextAt(r, "TimeBonus/Points"), "+0");
    EXPECT_EQ(TextAt(r, "Score"), std::to_string(LevelDataManager::Instance().CurrentScore()));
}

}  // namespace
