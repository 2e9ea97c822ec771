// Taps on the board: which card a pointer-down takes, selection, the deselection zone and the input gate.
#include <gtest/gtest.h>

#include "tests/match/board_world.h"

namespace {

// Each test empties the board, lays out a few cards by hand, taps a point and reads
// currentSelectCard, which is null when nothing is selected. Later cards lie over earlier ones
// where they overlap, so the order of the Table and Reserve calls is part of each layout.
class BoardTaps : public BoardWorld {};

TEST_F(BoardTaps, ATapSelectsTheTopmostUncoveredCardAndASecondTapKeepsIt) {
    EmptyBoard();
    CardController& under = Table(Ranked(CardKind::spade, 3), 0, 0);
    // Shifted by only 20 and 10, so it overlaps the first card and makes it untappable.
    CardController& over = Table(Ranked(CardKind::heart, 9), 20, 10);
    Settle();
    Tap(over);
    EXPECT_EQ(board->currentSelectCard, &over);
    // A repeated tap does not toggle the selection off.
    Tap(over);
    EXPECT_EQ(board->currentSelectCard, &over);
    EXPECT_TRUE(over.IsSelect());
    EXPECT_FALSE(board->IsTableCardTapable(under));
}

TEST_F(BoardTaps, ACoveredOrBlockedCardIsAMiss) {
    EmptyBoard();
    CardController& free = Table(Ranked(CardKind::club, 5), -200, 0);
    CardController& covered = Table(Ranked(CardKind::spade, 7), 150, 0);
    // Set 40 higher than the card it covers, which leaves a strip of that card showing at the
    // bottom.
    Table(Ranked(CardKind::heart, 2), 150, 40);
    // Nothing lies over this card; its vine alone blocks it.
    CardController& vine = Table(WithTop(Ranked(CardKind::diamond, 5), CardTop::VineGreen), 0, -200);
    Settle();
    // The visible strip of the covered card, below the card over it.
    const engine::Vec2 coveredStrip =
        engine::ui_space::WorldToScreen(covered.transform().TransformPoint({0, -70, 0}));
    for (const engine::Vec2 miss :
         {coveredStrip, engine::ui_space::WorldToScreen(vine.transform().position())}) {
        // Selected anew for each point, as the miss before it has dropped the selection.
        Tap(free);
        ASSERT_EQ(board->currentSelectCard, &free);
        // Not taken; and a miss inside the central area drops the selection.
        TapScreen(miss);
        EXPECT_EQ(board->currentSelectCard, nullptr);
        EXPECT_FALSE(covered.IsSelect());
        EXPECT_FALSE(vine.IsSelect());
    }
}

// The two taps that must keep the selection come first, because the last one clears it. Neither
// the bar at the bottom nor the left edge belongs to the central area, while the empty spot at
// (200, 300) does.
TEST_F(BoardTaps, OnlyTapsInsideTheCentralAreaDropTheSelection) {
    EmptyBoard();
    CardController& card = Table(Ranked(CardKind::club, 5), -200, 0);
    Settle();
    Tap(card);
    TapCanvas(0, -560);  // the booster bar
    EXPECT_EQ(board->currentSelectCard, &card);
    TapCanvas(-340, 0);  // the left edge
    EXPECT_EQ(board->currentSelectCard, &card);
    TapCanvas(200, 300);  // empty table
    EXPECT_EQ(board->currentSelectCard, nullptr);
    EXPECT_FALSE(card.IsSelect());
}

// Only the last card added to the reserve can be played, so a touch on one beneath it counts for
// the top.
TEST_F(BoardTaps, AnyReserveCardSelectsTheReserveTop) {
    EmptyBoard();
    CardController& bottom = Reserve(Ranked(CardKind::club, 5));
    CardController& top = Reserve(Ranked(CardKind::heart, 8));
    board->OnPointerDown(engine::ui_space::WorldToScreen(bottom.transform().position()));
    EXPECT_EQ(board->currentSelectCard, &top);
}

TEST_F(BoardTaps, NoTapIsTakenWhileInputIsOff) {
    EmptyBoard();
    CardController& card = Table(Ranked(CardKind::club, 5), 0, 0);
    Settle();
    board->SetCanGameResponse(false);
    Tap(card);
    EXPECT_EQ(board->currentSelectCard, nullptr);
    // The same tap on the same card now works, which shows that the gate alone held back the first
    // one.
    board->SetCanGameResponse(true);
    Tap(card);
    EXPECT_EQ(board->currentSelectCard, &card);
}

TEST_F(BoardTaps, AnArmedWandTakesAnUncoveredCardInsteadOfSelectingIt) {
    EmptyBoard();
    // The card keeps its Letter top, and the wand is still handed it.
    CardController& card = Table(WithTop(Ranked(CardKind::club, 5), CardTop::Letter), 0, 0);
    Settle();
    CardController* wanded = nullptr;
    // The board asks this when a tap comes in. If the answer is true, the card goes to wandTap and
    // the selection stays empty.
    board->isWandArmed = [] { return true; };
    board->wandTap = [&](CardController& c) { wanded = &c; };
    Tap(card);
    EXPECT_EQ(wanded, &card);
    EXPECT_EQ(board->currentSelectCard, nullptr);
}

}  // namespace
