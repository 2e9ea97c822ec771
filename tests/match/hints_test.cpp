// The hint search, the idle and level-1 hints, the shake of a pair left open at a draw, and the
// tutorial's steps, on a board laid out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "match/hints/corvane_tips.h"
#include "match/hints/hint_prefabs.h"
#include "match/level_data_cv.h"
#include "tests/match/board_world.h"

namespace {

using K = CardKind;

// Adds a CorvaneTips and its mask to the board world. The audio backend is a recording one, so no
// sound device is needed.
class Hints : public BoardWorld {
  protected:
    // The base set-up comes first because the scene, game and board are used below. Level 5 is
    // chosen because levels 1 and 2 have hint timings of their own, and guidSteps at 0 means no
    // tutorial is running.
    void SetUp() override {
        BoardWorld::SetUp();
        RegisterHintPrefabs();
        engine::RecordingBackend::Install();
        AudioManager::Build(*scene.CreateObject("Manager"));
        LevelDataManager::Instance().SetCurrentLevel(5);
        LevelDataCV::Instance().guidSteps = 0;
        EmptyBoard();
        tips = game->CreateChild("CorvaneTips")->AddComponent<CorvaneTips>();
        engine::GameObject* maskObject = game->CreateChild("GuideMask");
        tips->guideMask = maskObject->AddComponent<engine::Image>();
        maskObject->SetActive(false);
        // One frame lets the new components start. The idle time is reset after it, so a test
        // begins with a fresh wait.
        Run(kFrame);
        board->lastAcionTime = clock.Now();
    }
    // LevelDataCV is shared by all tests in the process, so a step count left over from a tutorial
    // test would hold back the hints of the next one. The audio backend is removed only after the
    // base has torn down its world.
    void TearDown() override {
        LevelDataCV::Instance().guidSteps = 0;
        BoardWorld::TearDown();
        engine::Audio::Install(nullptr);
    }
    std::vector<CardController*> Hint() { return tips->FindTipsCards(); }
    // Gives 1 or 0 for one card, so adding the results for a pair gives 2 only when both carry a
    // pointer.
    static int Pointers(const CardController& card) {
        const engine::GameObject* glow = &card.imageGuide->gameObject();
        return glow->FindChild("CardGuide") ? 1 : 0;
    }

    CorvaneTips* tips = nullptr;
    engine::log::Capture log;
};

TEST_F(Hints, TheBestPairWinsAndTheFirstFoundBreaksATie) {
    struct Case {
        const char* what;
        std::vector<CardModel> table;
        std::vector<int> expected;  // table indexes of the hint
    };
    const CardModel suitSymbol = WithTop(Ranked(K::spade, -1), CardTop::Spade);
    // The winning pair stands last in the first three cases and first in the tie, so neither "take
    // the first" nor "take the last" would pass them all.
    const std::vector<Case> cases{
        {"a suit-symbol pair beats a same-suit pair",
         {Ranked(K::diamond, 3), Ranked(K::diamond, 3), suitSymbol, Ranked(K::spade, 9)},
         {2, 3}},
        {"diamonds beat spades",
         {Ranked(K::spade, 4), Ranked(K::spade, 4), Ranked(K::diamond, 7), Ranked(K::diamond, 7)},
         {2, 3}},
        {"red beats black, black beats mixed",
         {Ranked(K::spade, 2), Ranked(K::heart, 2), Ranked(K::club, 5), Ranked(K::spade, 5),
          Ranked(K::heart, 8), Ranked(K::diamond, 8)},
         {4, 5}},
        {"equal values: the first found",
         {Ranked(K::club, 6), Ranked(K::spade, 6), Ranked(K::spade, 9), Ranked(K::club, 9)},
         {0, 1}},
    };
    for (const Case& c : cases) {
        EmptyBoard();
        std::vector<CardController*> cards;
        float x = -300;
        for (const CardModel& m : c.table) {
            cards.push_back(&Table(m, x, 0));
            // Spreads the cards out in a row so that they are all open to the search.
            x += 130;
        }
        Settle();
        const auto hint = Hint();
        // Stops here on a wrong size, since the loop below indexes the expected list by the hint's
        // length.
        ASSERT_EQ(hint.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < hint.size(); ++i)
            EXPECT_EQ(hint[i], cards[static_cast<std::size_t>(c.expected[i])]) << c.what;
        // The search also leaves its result on the board, not just in the return value.
        EXPECT_EQ(board->tipsCards, hint) << c.what;
    }
}

// The 2 and the 9 do not match, and with no stock there is nothing to suggest. Of the two stock
// cards the first is next; the second would match the spade 2, but only the next card is offered,
// alone.
TEST_F(Hints, WithoutAPairTheStocksNextCardOrNothing) {
    Table(Ranked(K::spade, 2), -100, 0);
    Table(Ranked(K::heart, 9), 100, 0);
    Settle();
    EXPECT_TRUE(Hint().empty());
    CardController& next = Left(Ranked(K::club, 4));
    Left(Ranked(K::club, 2));
    EXPECT_EQ(Hint(), std::vector<CardController*>{&next});
}

TEST_F(Hints, TheOpenReserveJoinsTheSearch) {
    CardController& table = Table(Ranked(K::heart, 9), -100, 0);
    Table(Ranked(K::spade, 2), 100, 0);
    Settle();
    CardController& top = Reserve(Ranked(K::diamond, 9));
    // The reserve card is found after the table card, and the order of the pair is part of the
    // check.
    EXPECT_EQ(Hint(), (std::vector<CardController*>{&table, &top}));
}

TEST_F(Hints, TheIdleHintGlowsAfterEightSecondsAndAgainAfterAnotherEight) {
    CardController& a = Table(Ranked(K::spade, 5), -100, 0);
    CardController& b = Table(Ranked(K::club, 5), 100, 0);
    Settle();
    board->lastAcionTime = clock.Now();
    // Stops just short of eight seconds, then steps just past them, which pins the wait from both
    // sides.
    Run(7.9f);
    EXPECT_FALSE(a.IsGuide());
    Run(0.2f);
    EXPECT_TRUE(a.IsGuide());
    EXPECT_TRUE(b.IsGuide());
    // A move hides it; the timer started again when it showed.
    board->HideTips();
    EXPECT_FALSE(a.IsGuide());
    // The second wait counts from when the glow appeared, near 8.0 s, not from HideTips at 8.1 s.
    // Here about 7.9 s of it have passed, and 0.3 s more completes it.
    Run(7.8f);
    EXPECT_FALSE(a.IsGuide());
    Run(0.3f);
    EXPECT_TRUE(a.IsGuide());
}

TEST_F(Hints, LevelTwoWaitsFourSecondsAndTutorialLevelsNone) {
    CardController& a = Table(Ranked(K::spade, 5), -100, 0);
    Table(Ranked(K::club, 5), 100, 0);
    Settle();
    LevelDataManager::Instance().SetCurrentLevel(2);
    board->lastAcionTime = clock.Now();
    Run(4.2f);
    EXPECT_TRUE(a.IsGuide());
    board->HideTips();
    // With tutorial steps left the idle hint stays off, even after nine seconds, more than twice
    // this level's wait.
    LevelDataCV::Instance().guidSteps = 2;
    board->lastAcionTime = clock.Now();
    Run(9.0f);
    EXPECT_FALSE(a.IsGuide());
}

TEST_F(Hints, LevelOneHintsHalfASecondAfterEachPair) {
    LevelDataManager::Instance().SetCurrentLevel(1);
    CardController& a = Table(Ranked(K::spade, 5), -200, 0);
    CardController& b = Table(Ranked(K::club, 5), 0, 0);
    CardController& c = Table(Ranked(K::heart, 8), 200, 0);
    CardController& d = Table(Ranked(K::diamond, 8), 300, -200);
    Settle();
    Tap(a);
    Tap(b);
    // At 0.2 s after the second tap it is too early for the hint, and at 0.7 s it must be there,
    // far sooner than the idle wait.
    Run(0.2f);
    EXPECT_FALSE(c.IsGuide());
    Run(0.5f);
    EXPECT_TRUE(c.IsGuide());
    EXPECT_TRUE(d.IsGuide());
}

TEST_F(Hints, DrawingPastAnOpenPairShakesIt) {
    CardController& a = Table(Ranked(K::spade, 5), -100, 0);
    Table(Ranked(K::club, 5), 100, 0);
    Settle();
    Left(Ranked(K::heart, 2));
    Left(Ranked(K::heart, 3));
    // Drops messages from the set-up, so the one looked for below can only come from the draw.
    log.Clear();
    board->OnButtonLeftToRerversTaped();
    Run(0.1f);
    // The clip is not in this test's resources: the player names what it was asked for.
    EXPECT_TRUE(log.Contains("should_undo"));
    // Caught in mid-shake, the card is more than 4 units above its place in the model. The shake
    // is separate from the hint, so the glow stays off, and later the card is back exactly where
    // it was.
    EXPECT_GT(a.transform().localPosition().y, a.model().pos.y + 4);
    EXPECT_FALSE(a.IsGuide());
    Run(0.6f);
    EXPECT_NEAR(a.transform().localPosition().y, a.model().pos.y, 1e-3);
}

// The counterpart to the test above: the same draw from the same stock, but a 5 and a 9 on the
// table leave no pair open.
TEST_F(Hints, DrawingWithNoOpenPairDoesNotWarn) {
    Table(Ranked(K::spade, 5), -100, 0);
    Table(Ranked(K::heart, 9), 100, 0);
    Settle();
    Left(Ranked(K::heart, 2));
    Left(Ranked(K::heart, 3));
    log.Clear();
    board->OnButtonLeftToRerversTaped();
    Run(0.5f);
    EXPECT_FALSE(log.Contains("should_undo"));
}

TEST_F(Hints, ATutorialShowsAStepAfterEachMoveUntilItsCountRunsOut) {
    LevelDataCV::Instance().guidSteps = 3;
    std::vector<CardController*> cards;
    // Each round adds a spade and a club of the same rank, so cards 2k and 2k + 1 are a pair: 0
    // and 1 are the aces, 6 and 7 the fours.
    for (int i = 0; i < 4; ++i) {
        cards.push_back(&Table(Ranked(K::spade, i + 1), -300 + 150.0f * static_cast<float>(i), 100));
        cards.push_back(&Table(Ranked(K::club, i + 1), -300 + 150.0f * static_cast<float>(i), -150));
    }
    Settle();
    tips->CheckGuide();
    // Long enough for the mask to finish fading in to half opacity.
    Run(0.6f);
    EXPECT_TRUE(tips->MaskShown());
    EXPECT_NEAR(tips->guideMask->color().a, 0.5f, 1e-3);
    ASSERT_EQ(tips->tips().size(), 2u);
    EXPECT_EQ(Pointers(*cards[0]) + Pointers(*cards[1]), 2);

    // Each move counts a step, whatever the cards: the next step shows 0.8 s later.
    for (int move = 0; move < 3; ++move) {
        // Takes cards 6 and 7, then 4 and 5, then 2 and 3. The first pair, which the step pointed
        // at, stays on the table, ready for the idle hint at the end.
        const std::size_t i = static_cast<std::size_t>(6 - 2 * move);
        Tap(*cards[i]);
        Tap(*cards[i + 1]);
        Run(0.3f);
        EXPECT_EQ(LevelDataCV::Instance().guidSteps, 2 - move);
        Run(1.0f);
        // The steps left go 2, 1, 0, so the mask comes back after the first two moves and stays
        // away after the third.
        EXPECT_EQ(tips->MaskShown(), move < 2) << move;
    }
    // The tutorial is over: the idle hint is back.
    board->lastAcionTime = clock.Now();
    Run(8.2f);
    EXPECT_TRUE(cards[0]->IsGuide());
    EXPECT_FALSE(tips->MaskShown());
}

TEST_F(Hints, NoStepWhileHintsAreHeldBack) {
    LevelDataCV::Instance().guidSteps = 2;
    Table(Ranked(K::spade, 5), -100, 0);
    Table(Ranked(K::club, 5), 100, 0);
    Settle();
    // Steps are left and a pair is open, so only canTip can be what stops the step. Neither the
    // mask nor the list of tips may change.
    board->canTip = false;
    tips->CheckGuide();
    EXPECT_FALSE(tips->MaskShown());
    EXPECT_TRUE(tips->tips().empty());
}

}  // namespace
