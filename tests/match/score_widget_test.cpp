// The score widget, the chain badge and the star bar as the game screen builds them: points land with
// their flying numbers, an undo takes back the right entry, and the stars follow the thresholds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/level_data_manager.h"
#include "match/score/combo.h"
#include "match/score/corvane_score.h"
#include "match/score/score_add.h"
#include "match/score/score_add_model.h"
#include "match/score/score_prefabs.h"
#include "match/score/star_progress.h"
#include "tests/match/level_xml.h"
#include "tests/match/packed_levels.h"
#include "tests/support/ui_test_scene.h"

namespace {

using K = CardKind;

// Packs two levels, makes the first current and builds the score block under the canvas before
// booting the scene. The tests move time on with ui.Run, so a check made before it sees the state
// straight after the call.
class ScoreWidget : public PackedLevels {
  protected:
    void SetUp() override {
        PackedLevels::SetUp();
        LevelXml level;  // thresholds 100, 200, 300
        PackLevel(1, level.Text());
        LevelXml flat;
        flat.stageData = "0,0,0,1,0,0,0,0,0,0,0,0,0,0";
        PackLevel(2, flat.Text());
        LevelDataManager::Instance().SetCurrentLevel(1);
        RegisterScorePrefabs();
        game = ui.canvas->CreateChild("objGame");
        block = BuildScoreBlock(*game);
        ui.Boot();
    }

    // Reads the number the player sees, which may differ from Score() for a while; std::stoi
    // throws if the text does not start with a number.
    int Shown() const { return std::stoi(block.score->textScore->text()); }
    // Counts active objects by name, so a number that has been switched off or removed drops out.
    int NumbersOnScreen() const {
        int n = 0;
        for (engine::GameObject* o : block.score->gameObject().ActiveDescendants())
            n += o->name() == "scoreAddItem" ? 1 : 0;
        return n;
    }
    Combo& combo() { return *block.score->combo; }

    testing_support::UiTestScene ui;
    engine::GameObject* game = nullptr;
    ScoreBlock block;
};

TEST_F(ScoreWidget, PointsAreCreditedWhenTheirNumberArrives) {
    CorvaneScore& score = *block.score;
    score.AddScore(K::spade, K::club, {0, -200, 0});
    EXPECT_EQ(NumbersOnScreen(), 1);
    EXPECT_TRUE(score.HasPendingScore());
    ui.Run(0.5f);
    // Half a second in, the number is still flying: the points are pending and not yet in the
    // score.
    EXPECT_EQ(score.Score(), 0);
    ui.Run(1.0f);
    EXPECT_EQ(score.Score(), 10);
    EXPECT_EQ(Shown(), 10);
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 10);
    EXPECT_FALSE(score.HasPendingScore());
    ui.Run(0.5f);
    EXPECT_EQ(NumbersOnScreen(), 0);
}

TEST_F(ScoreWidget, TheExampleRunShowsItsChainAndTotals145) {
    CorvaneScore& score = *block.score;
    const std::vector<std::pair<K, K>> run{{K::spade, K::heart},
                                           {K::spade, K::club},
                                           {K::club, K::spade},
                                           {K::spade, K::spade},
                                           {K::club, K::spade}};
    std::vector<int> statuses;
    for (auto [a, b] : run) {
        score.AddScore(a, b, {});
        // Two seconds let the number land and the badge settle, so each status belongs to its own
        // pair.
        ui.Run(2.0f);
        statuses.push_back(combo().status());
    }
    EXPECT_EQ(score.Score(), 145);
    // Mixed (nothing shown), a black chain starts (0), goes on (2, then shakes at 3 and 4).
    EXPECT_EQ(statuses, (std::vector<int>{Combo::kStatusInitial, 0, 2, 2, 2}));
    EXPECT_EQ(combo().comboIndex, 4);
    EXPECT_TRUE(combo().objBlack->activeSelf());
    EXPECT_EQ(combo().textBlackCount->text(), "x4");
    // A mixed pair ends it.
    score.AddScore(K::heart, K::spade, {});
    ui.Run(2.0f);
    EXPECT_EQ(combo().status(), Combo::kStatusHidden);
    EXPECT_EQ(combo().comboIndex, 0);
    EXPECT_EQ(score.Score(), 150);
}

TEST_F(ScoreWidget, AChangeOfColourTurnsTheBadgeOver) {
    block.score->AddScore(K::spade, K::club, {});
    ui.Run(2.0f);
    block.score->AddScore(K::heart, K::diamond, {});
    ui.Run(2.0f);
    EXPECT_EQ(combo().status(), 1);
    EXPECT_TRUE(combo().objRed->activeSelf());
    EXPECT_FALSE(combo().objBlack->activeSelf());
    // The red pair opens its own chain, so the count is one again and not two.
    EXPECT_EQ(combo().textRedCount->text(), "x1");
}

TEST_F(ScoreWidget, AnUndoBeforeThePairSettledCancelsItsPointsAndChainStep) {
    CorvaneScore& score = *block.score;
    score.AddScore(K::spade, K::club, {});
    ui.Run(2.0f);
    score.AddScore(K::club, K::spade, {});
    // The first test finds nothing credited after 0.5 s, so at 0.4 s the second pair's points are
    // still on their way.
    ui.Run(0.4f);
    score.UndoLastPair();
    ui.Run(2.0f);
    // The undone pair paid nothing and took no chain step; the one before stands, badge included.
    EXPECT_EQ(score.Score(), 10);
    EXPECT_FALSE(score.HasPendingScore());
    EXPECT_EQ(combo().StepCount(), 1);
    EXPECT_EQ(combo().comboIndex, 1);
    EXPECT_EQ(NumbersOnScreen(), 0);
    // The next black pair goes on from that one: 20.
    score.AddScore(K::club, K::spade, {});
    ui.Run(2.0f);
    // 10 + 20, not 10 + 30: the undone pair is gone from the scoring model as well as from the
    // screen.
    EXPECT_EQ(score.Score(), 30);
    EXPECT_EQ(combo().comboIndex, 2);
}

TEST_F(ScoreWidget, AnUndoOfASettledPairTakesItsPointsAndChainStepBack) {
    CorvaneScore& score = *block.score;
    score.AddScore(K::spade, K::club, {});
    ui.Run(2.0f);
    score.AddScore(K::club, K::spade, {});
    ui.Run(2.0f);
    ASSERT_EQ(score.Score(), 30);
    score.UndoLastPair();
    // No time runs between the undo and the checks: the second pair's 20 points come off within
    // the call, 30 to 10.
    EXPECT_EQ(score.Score(), 10);
    EXPECT_EQ(combo().comboIndex, 1);
    EXPECT_EQ(combo().StepCount(), 1);
    score.UndoLastPair();
    EXPECT_EQ(score.Score(), 0);
    EXPECT_EQ(combo().StepCount(), 0);
    // Nothing left: a further undo changes nothing.
    score.UndoLastPair();
    EXPECT_EQ(score.Score(), 0);
}

TEST_F(ScoreWidget, TwoJokersScoreNothingAndTheirUndoLeavesTheChainAlone) {
    CorvaneScore& score = *block.score;
    score.AddScore(K::spade, K::club, {});
    ui.Run(2.0f);
    score.AddScore(K::joker, K::joker, {});
    EXPECT_EQ(NumbersOnScreen(), 0);
    EXPECT_FALSE(score.HasPendingScore());
    ui.Run(2.0f);
    EXPECT_EQ(score.Score(), 10);
    EXPECT_EQ(combo().StepCount(), 1);
    // The jokers' entry is worth nothing but is still the newest, so the undo takes it and leaves
    // the black pair's 10 points and chain step in place.
    score.UndoLastPair();
    EXPECT_EQ(score.Score(), 10);
    EXPECT_EQ(combo().StepCount(), 1);
    EXPECT_EQ(combo().comboIndex, 1);
}

TEST_F(ScoreWidget, ASingleCardScoresAsAPairOfItsColour) {
    CorvaneScore& score = *block.score;
    score.AddSingleCardScore(K::club, {});
    // The model's type is set within the call, before the points land. One club gives Black, not
    // PerfectClub, so no perfect bonus is paid.
    EXPECT_EQ(ScoreAddModel::Instance().matchType, MatchType::Black);
    score.AddSingleCardScore(K::diamond, {});
    EXPECT_EQ(ScoreAddModel::Instance().matchType, MatchType::Red);
    score.AddSingleCardScore(K::joker, {});
    EXPECT_EQ(ScoreAddModel::Instance().matchType, MatchType::Black);
    ui.Run(2.0f);
    // The colours alternate, black, red, black, so each card starts a new chain and pays 10.
    EXPECT_EQ(score.Score(), 30);
}

TEST_F(ScoreWidget, ANewLevelStartsAtNothingWithNothingOnItsWay) {
    block.score->AddScore(K::spade, K::club, {});
    ui.Run(0.2f);
    // Switching the screen off and on stands for entering a new level. The 10 points were 0.2 s
    // into their flight and must not land afterwards.
    game->SetActive(false);
    game->SetActive(true);
    ui.Run(2.0f);
    EXPECT_EQ(block.score->Score(), 0);
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 0);
    EXPECT_FALSE(block.score->HasPendingScore());
    EXPECT_EQ(combo().status(), Combo::kStatusInitial);
}

TEST_F(ScoreWidget, StarsLightOnlyStrictlyAboveEachThresholdAndStayLit) {
    StarProgress& stars = *block.stars;
    auto set = [&](int s) {
        // Half a second lets the star animation end before the next score is set.
        block.score->SetScore(s);
        ui.Run(0.5f);
    };
    set(100);
    EXPECT_EQ(stars.starCount, 0);
    set(101);
    EXPECT_EQ(stars.starCount, 1);
    EXPECT_TRUE(stars.objStarLight[0]->activeSelf());
    set(201);
    EXPECT_EQ(stars.starCount, 2);
    EXPECT_NEAR(stars.FillAmount(), 201.0f / 300, 1e-3);
    // An undo below the second threshold lowers the count, not the lights; below the first it stays.
    set(150);
    EXPECT_EQ(stars.starCount, 1);
    EXPECT_TRUE(stars.objStarLight[1]->activeSelf());
    set(40);
    EXPECT_EQ(stars.starCount, 1);
    EXPECT_NEAR(stars.FillAmount(), 40.0f / 300, 1e-3);
    set(301);
    EXPECT_EQ(stars.starCount, 3);
    // 301 / 300 would overfill the bar, so the fill stops at 1.
    EXPECT_FLOAT_EQ(stars.FillAmount(), 1.0f);
}

TEST_F(ScoreWidget, StarsLightTogetherAndTheBarPlacesItsMarkers) {
    StarProgress& stars = *block.stars;
    block.score->SetScore(250);
    // 250 passes 100 and 200 in one go, so two stars light within the same half second.
    EXPECT_TRUE(stars.isAnimation);
    ui.Run(0.5f);
    EXPECT_FALSE(stars.isAnimation);
    EXPECT_EQ(stars.starCount, 2);
    // Markers at T(i) / T(2) x W - W / 2 of the bar.
    const float w = engine::RectTransform::Of(stars.rootTransform->gameObject()).size().x;
    // For a bar 300 wide the markers stand at 100 - 150 = -50 and 200 - 150 = 50, measured from
    // the centre.
    EXPECT_NEAR(stars.starsPos[0]->localPosition().x, 100.0f / 300 * w - w / 2, 1e-3);
    EXPECT_NEAR(stars.starsPos[1]->localPosition().x, 200.0f / 300 * w - w / 2, 1e-3);
    // A width of zero would put both markers at 0 and let the two checks above pass for nothing.
    EXPECT_GT(w, 0);
    stars.Reset();
    EXPECT_EQ(stars.starCount, 0);
    // Unlike an undo, a reset puts the lights out too.
    EXPECT_FALSE(stars.objStarLight[0]->activeSelf());
    EXPECT_FLOAT_EQ(stars.FillAmount(), 0);
}

TEST_F(ScoreWidget, ALevelWithoutAThirdThresholdLeavesTheBarEmpty) {
    LevelDataManager::Instance().SetCurrentLevel(2);
    block.score->SetScore(50);
    ui.Run(0.5f);
    EXPECT_EQ(block.stars->starCount, 0);
    // The bar is scaled by the third threshold, so without one there is nothing to measure against
    // and it stays at 0.
    EXPECT_FLOAT_EQ(block.stars->FillAmount(), 0);
}

TEST_F(ScoreWidget, TheCounterCountsUpInFiftyOneStepsToTheScore) {
    engine::Text& text = *block.score->textScore;
    ScoreAdd::Instance().StartAdding(text, 1020);
    // 1020 / 51 = 20 per step, so an intermediate text shows a multiple of 20.
    EXPECT_EQ(ScoreAdd::Instance().Delta(), 20);
    ui.Run(0.25f);
    const int partway = std::stoi(text.text());
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 1020);
    EXPECT_EQ(partway % 20, 0);
    // A step a frame at the least: 51 frames.
    ui.Run(3.0f);
    EXPECT_EQ(text.text(), "1020");
}

}  // namespace
