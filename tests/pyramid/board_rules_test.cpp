// The pyramid rules on scripted tables: dealing and the cell codes, covering, the rank rule, every
// blocker's take, refusal and undo, scoring, the combo goal, the end check and the save slot.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "pyramid/layout/cell_codes.h"

using namespace pyramid;
using namespace pyramid_test;

namespace {

TEST(PyramidDeal, CellCodesGiveTheirKindFaceMarkAndBlocker) {
    struct Case {
        int code;
        CardType kind;
        bool gold, blue, back;
        int special;
    };
    const Case cases[] = {
        {1, CardType::Normal, false, false, false, 0},
        {2, CardType::Normal, false, false, true, 0},
        {4, CardType::Normal, true, false, true, 0},
        {5, CardType::Joker, false, false, false, 0},
        {9, CardType::Bandage, true, false, false, 0},
        {29, CardType::Key, false, false, false, 3},
        {16, CardType::Lock, true, false, true, 0},
        {37, CardType::Lock, false, false, false, 4},
        {47, CardType::Moss, false, false, false, 1},
        {72, CardType::Moss, true, false, true, 0},
        {52, CardType::Vine, true, false, true, 1},
        {55, CardType::UpDown, false, false, false, 0},
        {59, CardType::Chain, true, false, false, 4},
        {63, CardType::Kelp, true, false, false, 3},
        {68, CardType::Leaf, true, false, true, 0},
        {70, CardType::Normal, false, true, true, 0},
        {81, CardType::MossUpDown, false, false, false, 1},
        {89, CardType::VineUpDown, false, false, false, 1},
        {90, CardType::VineUpDown, false, false, true, 1},
    };
    std::mt19937 random(3);
    for (const Case& c : cases) {
        CardState card;
        SetCard(card, c.code, 3, random);
        EXPECT_EQ(card.cardType, c.kind) << c.code;
        EXPECT_EQ(card.isGold, c.gold) << c.code;
        EXPECT_EQ(card.isBlue, c.blue) << c.code;
        EXPECT_EQ(card.isBack, c.back) << c.code;
        EXPECT_EQ(card.specialValue, c.special) << c.code;
    }
    CardState arrow;
    SetCard(arrow, 89, 0, random);
    EXPECT_EQ(arrow.upDownValue, 1);  // vine 1, down
    // Fixed values: the offset shifts ranks, 1000 makes a joker, a joker cell with a rank is plain.
    CardState card;
    SetCard(card, 5, 0, random);
    SetValue(card, 10, 4);
    EXPECT_EQ(card.cardType, CardType::Normal);
    EXPECT_EQ(card.cardValue, 1);
    SetValue(card, 1000, 4);
    EXPECT_EQ(card.cardType, CardType::Joker);
    EXPECT_EQ(card.cardValue, 100);
}

TEST(PyramidDeal, HandListTopsThePileAndBossJokersFollowTheOpenLevels) {
    Layout layout = RowLayout({{1, 0}}, {3, 7, 1}, 20);
    layout.bossCardCount = 2;
    Board board;
    board.Deal(layout, {.level = 12, .openLevels = 10, .ufo = false, .variant = 1});
    ASSERT_EQ(board.handCardList().size(), 20u);
    EXPECT_EQ(board.card(board.handCardList().back()).cardValue, 3);
    EXPECT_EQ(board.card(board.handCardList()[18]).cardValue, 7);
    EXPECT_EQ(board.card(board.handCardList()[17]).cardValue, 1);
    EXPECT_EQ(board.bossCardList().size(), 2u);
    board.Deal(layout, {.level = 12, .openLevels = 11, .ufo = false, .variant = 1});
    EXPECT_EQ(board.bossCardList().size(), 1u);
    board.Deal(layout, {.level = 10, .openLevels = 11, .ufo = true, .variant = 1});
    EXPECT_EQ(board.bossCardList().size(), 2u);  // the UFO joker
    board.Deal(layout, {.level = 9, .openLevels = 11, .ufo = true, .variant = 1});
    EXPECT_EQ(board.bossCardList().size(), 1u);
    EXPECT_EQ(board.card(board.bossCardList()[0]).cardType, CardType::JokerLeft);
}

TEST(PyramidRules, CoveredCardsRefuseWithoutEndCheckAndTurnUpWhenFreed) {
    // Card 0 on layer 0 lies under card 2 (layer 1, one row and column off); card 1 is far away.
    const Layout layout = MakeLayout({{0, 2, 2, 2, 5}, {1, 3, 3, 1, 6}, {0, 2, 8, 2, 9}}, {7, 0});
    Board board = Dealt(layout);
    EXPECT_TRUE(board.card(0).isPressed);
    EXPECT_TRUE(board.card(0).isBack);
    EXPECT_FALSE(board.card(1).isBack);  // nothing covers it: it turned up at the start
    EXPECT_EQ(board.Tap(0), TapResult::Covered);
    EXPECT_EQ(board.Tap(2), TapResult::Taken);
    EXPECT_FALSE(board.card(0).isPressed);
    EXPECT_FALSE(board.card(0).isBack);
    EXPECT_EQ(board.turnedUp(), std::vector<int>{0});
    // Undo covers it again but leaves it face up.
    ASSERT_TRUE(board.UnDo());
    EXPECT_TRUE(board.card(0).isPressed);
    EXPECT_FALSE(board.card(0).isBack);
}

TEST(PyramidRules, RankRule) {
    struct Case {
        int value, waste;
        bool takes;
    } const cases[] = {{12, 0, true}, {0, 12, true},  {1, 12, false}, {5, 6, true},
                       {5, 7, false}, {3, 100, true}, {100, 8, true}, {4, -100, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Board::Adjoins(c.value, c.waste), c.takes) << c.value << " on " << c.waste;
}

TEST(PyramidRules, DrawLockFollowsPlainTakesOnly) {
    Board board = Dealt(RowLayout({{1, 4}, {53, 4}}, {3, 8, 9, 10}));  // the draw steps the arrow to 5
    EXPECT_EQ(board.Tap(0, 10.0), TapResult::Taken);
    EXPECT_EQ(board.Draw(10.2), TapResult::Ignored);
    EXPECT_EQ(board.Draw(10.31), TapResult::Drawn);
    ASSERT_TRUE(board.UnDo());
    EXPECT_EQ(board.Tap(1, 20.0), TapResult::Taken);  // an up/down card: an event take
    EXPECT_EQ(board.Draw(20.01), TapResult::Drawn);
}

TEST(PyramidRules, KeysOpenEveryLockOfTheirColourAndUndoClosesThem) {
    // Key colour 1 (17), two locks of colour 1 (19, gold 21), a lock of colour 0 (13), a second key 1.
    Board board = Dealt(RowLayout({{17, 4}, {19, 5}, {21, 6}, {13, 5}, {17, 7}}, {3, 9}));
    EXPECT_EQ(board.Tap(1), TapResult::Refused);  // still locked
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    EXPECT_FALSE(board.card(1).isLock);
    EXPECT_FALSE(board.card(2).isLock);
    EXPECT_TRUE(board.card(3).isLock);
    EXPECT_FALSE(board.card(4).isKey);  // every key of the colour goes together
    ASSERT_TRUE(board.UnDo());
    EXPECT_TRUE(board.card(1).isLock);
    EXPECT_TRUE(board.card(4).isKey);
    EXPECT_EQ(board.PileOf(0), Pile::Table);
}

TEST(PyramidRules, TheLastMossOfAnIndexOpensItsVines) {
    // Moss 0 (41), moss 0 with arrow (75), vine 0 (43), vine-up-down 0 (83), vine 1 (49).
    // (The first draw steps the arrow cards up by one.)
    Board board = Dealt(RowLayout({{41, 4}, {75, 4}, {43, 6}, {83, 7}, {49, 7}}, {3, 9}));
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    EXPECT_TRUE(board.card(2).isVine);  // one moss of index 0 is still on the table
    EXPECT_EQ(board.Tap(1), TapResult::Taken);
    EXPECT_FALSE(board.card(2).isVine);
    EXPECT_FALSE(board.card(3).isVineUpDown);
    EXPECT_TRUE(board.card(4).isVine);
    ASSERT_TRUE(board.UnDo());
    EXPECT_TRUE(board.card(2).isVine);
    EXPECT_TRUE(board.card(3).isVineUpDown);
}

TEST(PyramidRules, ChainsFreeFromTheFifthTakeOfAStreakAndADrawLocksThem) {
    // Four plain takes 4, 5, 6, 7, then the chain card 8; a second chain stays for after the draw.
    Board board = Dealt(RowLayout({{1, 4}, {1, 5}, {1, 6}, {1, 7}, {57, 8}, {57, 10}}, {3, 11, 9}));
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    EXPECT_EQ(board.Tap(1), TapResult::Taken);
    EXPECT_EQ(board.Tap(2), TapResult::Taken);
    EXPECT_EQ(board.card(4).specialValue, 1);
    EXPECT_EQ(board.Tap(3), TapResult::Taken);
    EXPECT_FALSE(board.card(4).isChain);
    EXPECT_EQ(board.Tap(4), TapResult::Taken);
    EXPECT_EQ(board.Draw(), TapResult::Drawn);  // 11 on the waste: the chain on 10 adjoins but is locked
    EXPECT_EQ(board.card(5).specialValue, 4);
    EXPECT_EQ(board.Tap(5), TapResult::Refused);
}

TEST(PyramidRules, KelpFallsWithTakesRisesWithDrawsAndFreesAtZero) {
    Layout layout = RowLayout({{1, 4}, {1, 5}, {61, 6}, {1, 8}}, {3, 7, 9});
    layout.kelpMax = 2;
    Board board = Dealt(layout);
    EXPECT_EQ(board.currentKelp, 2);  // the first draw raised it, but not above its maximum
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    EXPECT_EQ(board.card(2).specialValue, 1);
    EXPECT_EQ(board.Tap(1), TapResult::Taken);
    EXPECT_EQ(board.currentKelp, 0);
    EXPECT_EQ(board.Draw(), TapResult::Drawn);  // 7: the kelp on 6 adjoins, but a draw grows it
    EXPECT_EQ(board.currentKelp, 1);
    EXPECT_EQ(board.Tap(2), TapResult::Refused);
    ASSERT_TRUE(board.UnDo());
    EXPECT_EQ(board.currentKelp, 0);
    EXPECT_EQ(board.Tap(3), TapResult::Refused);  // 8 on 5
}

TEST(PyramidRules, ArrowsStepWithEveryDrawAndUndoStepsThemBack) {
    Board board = Dealt(RowLayout({{53, 12}, {55, 0}, {1, 2}}, {3, 9, 9}));
    EXPECT_EQ(board.card(0).cardValue, 0);   // King stepped up to Ace by the first draw
    EXPECT_EQ(board.card(1).cardValue, 12);  // Ace stepped down to King
    EXPECT_EQ(board.Draw(), TapResult::Drawn);
    EXPECT_EQ(board.card(0).cardValue, 1);
    ASSERT_TRUE(board.UnDo());
    EXPECT_EQ(board.card(0).cardValue, 0);
    EXPECT_EQ(board.card(2).cardValue, 2);  // a plain card does not step
}

TEST(PyramidRules, BandageStripsFirstThenTakes) {
    // With cards left: the strip draws on the player's behalf and keeps the streak.
    Board board = Dealt(RowLayout({{1, 4}, {7, 5}}, {3, 6, 9}));
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    EXPECT_EQ(board.currentCombo, 1);
    EXPECT_EQ(board.Tap(1), TapResult::Stripped);
    EXPECT_FALSE(board.card(1).isbandage);
    EXPECT_EQ(board.currentValue, 6);
    EXPECT_EQ(board.currentCombo, 1);
    EXPECT_EQ(board.PileOf(1), Pile::Table);
    ASSERT_TRUE(board.UnDo());
    EXPECT_TRUE(board.card(1).isbandage);
    EXPECT_EQ(board.currentValue, 4);
    EXPECT_EQ(board.handCardList().size(), 2u);
    EXPECT_EQ(board.Tap(1), TapResult::Stripped);
    EXPECT_EQ(board.Tap(1), TapResult::Taken);
    // With an empty draw pile: the strip clears the history.
    Board empty = Dealt(RowLayout({{7, 4}, {1, 9}}, {3}));
    EXPECT_EQ(empty.Tap(0), TapResult::Stripped);
    EXPECT_FALSE(empty.CanUnDo());
    EXPECT_EQ(empty.Tap(0), TapResult::Taken);
    EXPECT_FALSE(empty.CanUnDo());
}

TEST(PyramidRules, LeafClearsTheHistoryAndStartsItsBonus) {
    Board board = Dealt(RowLayout({{1, 4}, {65, 5}}, {3, 9}));
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    EXPECT_EQ(board.Tap(1), TapResult::Taken);
    EXPECT_FALSE(board.CanUnDo());
    EXPECT_EQ(board.TakeStartedBonuses(), std::vector<PendingBonus>{PendingBonus::Leaf});
    EXPECT_EQ(board.pendingBonus(), 1);
    board.AddHandCards(5);
    board.FinishPending();
    EXPECT_EQ(board.handCardList().size(), 6u);
}

TEST(PyramidRules, BossJokerLeavesComboScoreChainsAndKelp) {
    Layout layout = RowLayout({{1, 4}, {57, 8}, {61, 10}}, {3, 9});
    layout.bossCardCount = 1;
    layout.kelpMax = 1;
    Board board = Dealt(layout);
    EXPECT_EQ(board.Tap(0), TapResult::Taken);
    const int score = board.currentScore;
    EXPECT_EQ(board.Tap(board.bossCardList()[0]), TapResult::BossPlayed);
    EXPECT_EQ(board.currentValue, 100);
    EXPECT_EQ(board.currentCombo, 1);
    EXPECT_EQ(board.currentScore, score);
    EXPECT_EQ(board.card(1).specialValue, 3);
    EXPECT_EQ(board.currentKelp, 0);
    ASSERT_TRUE(board.UnDo());
    EXPECT_EQ(board.currentValue, 4);
    EXPECT_EQ(board.bossCardList().size(), 1u);
}

TEST(PyramidScoring, StreaksGoldBlueAndUndoReturnsExactly) {
    // Draw 0; then 1, 2, … 10 (plain), a gold 11, a gold 12, a blue 11, a plain 10, a gold 9.
    std::vector<std::pair<int, int>> row;
    for (int v = 1; v <= 10; ++v)
        row.push_back({1, v});
    row.insert(row.end(), {{3, 11}, {3, 12}, {69, 11}, {1, 10}, {3, 9}});
    Board board = Dealt(RowLayout(row, {0, 5}));
    std::vector<int> added;
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        const int before = board.currentScore;
        ASSERT_EQ(board.Tap(i), TapResult::Taken) << i;
        added.push_back(board.currentScore - before);
    }
    EXPECT_EQ(added, (std::vector<int>{100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 1000, 1500, 1400,
                                       1500, 4000}));
    EXPECT_EQ(board.currentBlueCard, 1);
    EXPECT_EQ(board.currentTargetCard, 3);
    // A streak of five cleared the history; the takes after it come back exactly.
    int score = board.currentScore;
    for (int i = static_cast<int>(row.size()) - 1; board.UnDo(); --i) {
        score -= added[static_cast<std::size_t>(i)];
        EXPECT_EQ(board.currentScore, score) << i;
    }
    EXPECT_EQ(board.currentBlueCard, 0);
    EXPECT_EQ(board.currentTargetCard, 0);
}

TEST(PyramidScoring, ComboGoalFollowsTheStreakUntilReached) {
    Layout layout = RowLayout({{1, 1}, {1, 2}, {1, 3}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 12}}, {0, 5, 11});
    layout.targetCombo = 4;
    Board board = Dealt(layout);
    for (int i = 0; i < 3; ++i)
        board.Tap(i);
    EXPECT_EQ(board.currentTargetCombo, 3);
    board.Draw();
    EXPECT_EQ(board.currentTargetCombo, 0);
    for (int i = 3; i < 7; ++i)
        board.Tap(i);
    EXPECT_EQ(board.currentTargetCombo, 4);
    board.Draw();
    EXPECT_EQ(board.currentTargetCombo, 4);
    // Stars: target 1000 → 1000, 1800, 2600 points.
    EXPECT_EQ(board.StarCount(), board.currentScore >= 2600 ? 3 : board.currentScore >= 1800 ? 2 : 1);
}

TEST(PyramidEndCheck, GoalsThenPiles) {
    // The last gold taken with every blue taken → pass; with a blue left → fail.
    Board pass = Dealt(RowLayout({{69, 4}, {3, 5}, {1, 9}}, {3}));
    pass.Tap(0);
    EXPECT_EQ(pass.OnPickComplete(), Verdict::None);
    pass.Tap(1);
    EXPECT_EQ(pass.OnPickComplete(), Verdict::Pass);
    EXPECT_EQ(pass.PassBonus(), 500);
    Board fail = Dealt(RowLayout({{69, 9}, {3, 4}}, {3}));
    fail.Tap(1);
    EXPECT_EQ(fail.OnPickComplete(), Verdict::Fail);
    // Piles empty, nothing takeable, combo goal met → the add-moves offer; a boss joker holds it off.
    Layout stuck = RowLayout({{3, 9}, {1, 9}}, {3});
    Board offer = Dealt(stuck);
    EXPECT_EQ(offer.OnPickComplete(), Verdict::AddMove);
    stuck.bossCardCount = 1;
    EXPECT_EQ(Dealt(stuck).OnPickComplete(), Verdict::None);
    // Five cards left and five takes missing: still possible; three left and four missing: lost.
    Layout five = RowLayout({{3, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 9}}, {3});
    five.targetCombo = 5;
    EXPECT_EQ(Dealt(five).OnPickComplete(), Verdict::AddMove);
    Layout combo = RowLayout({{3, 9}, {1, 9}, {1, 9}, {1, 4}, {1, 11}}, {3, 12});
    combo.targetCombo = 5;
    Board lost = Dealt(combo);
    lost.Tap(3);
    lost.Draw();
    lost.Tap(4);
    EXPECT_EQ(lost.currentTargetCombo, 1);
    EXPECT_EQ(lost.OnPickComplete(), Verdict::Fail);
    // A pending bonus holds off the stuck check; a finished game judges nothing.
    Board leaf = Dealt(RowLayout({{65, 4}, {3, 9}}, {3}));
    leaf.Tap(0);
    EXPECT_EQ(leaf.OnPickComplete(), Verdict::None);
    leaf.FinishPending();
    EXPECT_EQ(leaf.OnPickComplete(), Verdict::AddMove);
    leaf.SetGameOver();
    EXPECT_EQ(leaf.OnPickComplete(), Verdict::None);
}

TEST(PyramidSaveSlot, ParkFetchAndTheirUndo) {
    Layout layout = RowLayout({{1, 8}, {1, 3}}, {7, 2, 9});
    layout.isUseSave = 1;
    Board board = Dealt(layout);
    EXPECT_EQ(board.TapSaveSlot(), TapResult::Parked);
    EXPECT_EQ(board.card(board.savedCard()).cardValue, 7);
    EXPECT_EQ(board.currentValue, 2);
    EXPECT_EQ(board.currentCombo, 0);
    EXPECT_EQ(board.HaveCardToPick(), (std::vector<int>{0, 1}));  // 8 adjoins the saved 7
    ASSERT_TRUE(board.UnDo());
    EXPECT_EQ(board.savedCard(), -1);
    EXPECT_EQ(board.currentValue, 7);
    EXPECT_EQ(board.handCardList().size(), 2u);
    board.TapSaveSlot();
    EXPECT_EQ(board.Tap(1), TapResult::Taken);  // 3 on 2
    EXPECT_EQ(board.TapSaveSlot(), TapResult::Fetched);
    EXPECT_EQ(board.currentValue, 7);
    EXPECT_EQ(board.currentCombo, 1);
    ASSERT_TRUE(board.UnDo());
    EXPECT_EQ(board.currentValue, 3);
    EXPECT_GE(board.savedCard(), 0);
    // Parking with an empty draw pile, or an empty waste pile, moves nothing.
    Board last = Dealt(RowLayout({{1, 8}}, {7}));
    EXPECT_EQ(last.TapSaveSlot(), TapResult::Ignored);
    Board bonus = Dealt(RowLayout({{1, 8}}, {21, 4}));
    EXPECT_EQ(bonus.TakeStartedBonuses(), std::vector<PendingBonus>{PendingBonus::Red});
    bonus.DiscardWasteTop();
    EXPECT_EQ(bonus.currentValue, -100);
    EXPECT_EQ(bonus.TapSaveSlot(), TapResult::Ignored);
}

}  // namespace

#include "pyramid/num_show_score.h"

namespace {

TEST(PyramidScoreDigits, IntegerDigitsClampedAtZero) {
    EXPECT_EQ(pyramid::Num_ShowScore::DigitsOf(0), std::vector<int>{0});
    EXPECT_EQ(pyramid::Num_ShowScore::DigitsOf(2050), (std::vector<int>{2, 0, 5, 0}));
    EXPECT_EQ(pyramid::Num_ShowScore::DigitsOf(-40), std::vector<int>{0});
    EXPECT_EQ(pyramid::Num_ShowScore::DigitsOf(16777217), (std::vector<int>{1, 6, 7, 7, 7, 2, 1, 7}));
}

}  // namespace
