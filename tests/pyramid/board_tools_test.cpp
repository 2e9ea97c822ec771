// The tools' rules on scripted tables: the hammer's targets and its take (keys, locks, moss and vines,
// leaves, gold after blue), the cards added one rank below the table's last cards, every card face up,
// see-next, the blockers removed, the fireworks' targets and the joker on the waste pile.
#include <gtest/gtest.h>

#include "tests/pyramid/board_fixture.h"

namespace {

using pyramid::Board;
using pyramid::CardType;
using pyramid::Pile;
using namespace pyramid_test;

TEST(PyramidToolRules, HammerTakesAnyUncoveredCardReleasingItsBlocker) {
    // Lock 1 (19), key 1 (17), moss 0 (41), moss 0 with arrow (75), vine 0 (43), a leaf (65), and a
    // covered card under the leaf.
    std::vector<Cell> cells = {{1, 0, 0, 19, 4},  {1, 0, 2, 17, 9},  {1, 0, 4, 41, 2}, {1, 0, 6, 75, 2},
                               {1, 0, 8, 43, 11}, {1, 0, 10, 65, 3}, {0, 0, 11, 2, 5}};
    // (Table order is by layer: the covered card comes first.)
    Board board = Dealt(MakeLayout(cells, {8, 8, 8}));
    const auto targets = board.HammerTargets();
    EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(board.HammerTake(0));  // covered
    EXPECT_EQ(board.PileOf(0), Pile::Table);
    // Whatever the rank: the lock goes with its card.
    ASSERT_TRUE(board.HammerTake(1));
    EXPECT_EQ(board.usedCardList().back(), 1);
    EXPECT_TRUE(board.card(2).isKey);
    // A key frees every lock of its colour.
    Board keyed = Dealt(MakeLayout(cells, {8, 8, 8}));
    ASSERT_TRUE(keyed.HammerTake(2));
    EXPECT_FALSE(keyed.card(1).isLock);
    // Moss: the vines stay while a moss of the index remains, and open with the last.
    ASSERT_TRUE(board.HammerTake(3));
    EXPECT_TRUE(board.card(5).isVine);
    ASSERT_TRUE(board.HammerTake(4));
    EXPECT_FALSE(board.card(5).isVine);
    // A leaf is taken like a plain card: no bonus, no cards added.
    const std::size_t hand = board.handCardList().size();
    ASSERT_TRUE(board.HammerTake(6));
    EXPECT_EQ(board.pendingBonus(), 0);
    EXPECT_TRUE(board.TakeStartedBonuses().empty());
    EXPECT_EQ(board.handCardList().size(), hand);
    EXPECT_FALSE(board.card(0).isPressed);  // freed by the leaf's take
    EXPECT_EQ(board.currentCombo, 4);
    EXPECT_FALSE(board.CanUnDo());
    // Nothing left to hit once the table is empty.
    for (int id : {2, 5, 0})
        ASSERT_TRUE(board.HammerTake(id)) << id;
    EXPECT_TRUE(board.HammerTargets().empty());
}

TEST(PyramidToolRules, ForcedGoldScoresAFlat2000EvenAfterABlueCard) {
    Board board = Dealt(RowLayout({{69, 4}, {3, 9}, {3, 1}}, {5, 5}));
    ASSERT_EQ(board.Tap(0), pyramid::TapResult::Taken);  // a blue card: taps score double from now on
    const int score = board.currentScore;
    ASSERT_TRUE(board.HammerTake(1));
    EXPECT_EQ(board.currentScore, score + 2000);
    EXPECT_EQ(board.currentTargetCard, 1);
    board.CollectCard(2);
    EXPECT_EQ(board.currentScore, score + 4000);
}

TEST(PyramidToolRules, AddedCardsMatchOneRankBelowTheLastTableCards) {
    struct Case {
        int secondLast, last, add, lastCode;
        int fourth, fifth;  // -1: left random
    };
    // King below Ace wraps to 1 as the rule has it; a joker leaves its card random; the offset the
    // layout's codes carry is not added.
    for (const Case c : {Case{7, 0, 0, 1, 6, 1}, Case{7, 0, 4, 1, 6, 1}, Case{12, 5, 9, 1, 11, 4},
                         Case{7, 3, 0, 5, 6, -1}}) {
        pyramid::DealOptions options;
        options.cardValueAdd = c.add;
        Board board = Dealt(
            RowLayout(
                {{1, 9}, {1, (c.secondLast + 13 - c.add) % 13}, {c.lastCode, (c.last + 13 - c.add) % 13}},
                {2, 2}),
            options);
        const std::size_t before = board.handCardList().size();
        const auto added = board.AddToolCards(5, 2);
        ASSERT_EQ(added.size(), 5u);
        ASSERT_EQ(board.handCardList().size(), before + 5);
        EXPECT_EQ(board.card(added[3]).cardValue, c.fourth) << c.last;
        if (c.fifth >= 0) {
            EXPECT_EQ(board.card(added[4]).cardValue, c.fifth) << c.last;
        }
        for (int id : added)
            EXPECT_TRUE(board.card(id).isBack);
    }
    // An empty table matches nothing; jokers asked for come last, face up.
    Board empty = Dealt(RowLayout({{1, 4}}, {3, 3}));
    empty.CollectCard(0);
    const auto jokers = empty.AddToolCards(3, 2, 1);
    EXPECT_EQ(empty.card(jokers[2]).cardType, CardType::JokerLeft);
    EXPECT_EQ(empty.card(jokers[2]).cardValue, 100);
}

TEST(PyramidToolRules, SeeNextKeepsTheDrawPilesTopFaceUpOnceAndThroughAddedCards) {
    Board board = Dealt(RowLayout({{1, 4}}, {3, 3, 3, 3}));
    const int top = board.handCardList().back();
    EXPECT_TRUE(board.card(top).isBack);
    ASSERT_TRUE(board.SeeNext());
    EXPECT_FALSE(board.card(top).isBack);
    EXPECT_FALSE(board.SeeNext());  // a second one does nothing
    const auto added = board.AddToolCards(3, 0);
    EXPECT_TRUE(board.card(top).isBack);  // under the new cards again
    EXPECT_FALSE(board.card(added.back()).isBack);
    board.Draw();
    EXPECT_FALSE(board.card(board.handCardList().back()).isBack);
}

TEST(PyramidToolRules, FaceUpRemoveBarrierFireworksAndTheJoker) {
    // Face-down cards (even codes) under a top row, with a bandage, a chain, kelp, an arrow, a vine and
    // a joker among them.
    std::vector<Cell> cells = {{0, 0, 0, 2, 1},  {0, 0, 2, 8, 2},   {0, 0, 4, 58, 3},    {0, 0, 6, 62, 4},
                               {0, 0, 8, 54, 5}, {0, 0, 10, 44, 6}, {0, 0, 12, 6, 1000}, {1, 0, 1, 1, 7}};
    pyramid::Layout layout = MakeLayout(cells, {9, 9, 9});
    layout.kelpMax = 3;
    Board board = Dealt(layout);
    ASSERT_TRUE(board.card(0).isPressed && board.card(0).isBack);
    const auto turned = board.AllFaceUp();
    EXPECT_FALSE(board.card(0).isBack);
    EXPECT_TRUE(board.card(0).isPressed);  // still covered
    EXPECT_FALSE(turned.empty());

    board.RemoveBarrier();
    for (int id : board.tableCardList()) {
        EXPECT_EQ(board.card(id).cardType, CardType::Normal) << id;
        EXPECT_FALSE(board.card(id).Blocked()) << id;
        EXPECT_FALSE(board.card(id).isbandage || board.card(id).Steps()) << id;
    }
    EXPECT_EQ(board.card(6).cardValue, 100);  // the joker keeps its value
    const int value = board.card(4).cardValue;
    board.Draw();
    EXPECT_EQ(board.card(4).cardValue, value);  // the arrow no longer steps

    // The last five of the table list, from the last, covered or not.
    EXPECT_EQ(board.FireworksTargets(), (std::vector<int>{7, 6, 5, 4, 3}));

    const int joker = board.ToolJoker();
    EXPECT_EQ(board.usedCardList().back(), joker);
    EXPECT_EQ(board.currentValue, 100);
    EXPECT_EQ(board.currentCombo, 0);
    EXPECT_FALSE(board.CanUnDo());
    EXPECT_TRUE(board.HaveCardToPick().size() >= 1);
}

}  // namespace
