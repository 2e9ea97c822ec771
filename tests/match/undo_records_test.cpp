// Taking moves back: every kind of record, the chained side-effect records, and what undo refuses.
#include <gtest/gtest.h>

#include <vector>

#include "tests/match/board_world.h"

namespace {

// Plays moves on small hand-built boards, takes them back, and compares models, piles, places and
// the undo stack with what stood there before the move. A typical test empties the board, adds its
// cards, settles them, plays through taps or the draw button, and then undoes. Adding order
// matters, because the expected table lists and indices follow it. The records sit in
// CorvaneUndo's static stack, which the board and the tests both reach, so a test can look at the
// records or push one itself. Moves and most undos need simulated time to finish, so the clock is
// run before the final state is read.
class UndoRecords : public BoardWorld {
  protected:
    void Pair(CardController& selected, CardController& tapped) {
        Tap(selected);
        Tap(tapped);
        Run(1.0f);
    }
    // Keeps the answer Undo gives at the moment of the call, then runs the clock so the caller
    // sees the settled board. Tests that check the state between the two call Undo directly.
    bool UndoAndSettle() {
        const bool undone = board->Undo();
        Run(1.5f);
        return undone;
    }
};

TEST_F(UndoRecords, NothingToUndoOrUndoLockedChangesNothing) {
    EmptyBoard();
    int hidden = 0;
    engine::Connection c = board->onHideTips.Connect([&] { ++hidden; });
    EXPECT_FALSE(board->Undo());
    // With a record on the stack, only the lock can refuse the second undo. The count of 1 at the
    // end shows that the refusal did not pop it.
    CorvaneUndo::Push(CorvaneUndo(UserAction::TurnOneCard));
    CorvaneUndo::SetCanDoUndo(false);
    EXPECT_FALSE(board->Undo());
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(CorvaneUndo::Count(), 1u);
}

TEST_F(UndoRecords, APairOfTableCardsComesBackToItsPlaces) {
    EmptyBoard();
    Left(Ranked(CardKind::spade, 13));
    CardController& a = Table(Ranked(CardKind::club, 7), -200, 0);
    // Stands between the pair in table order, so the list check proves that the cards return to
    // indices 0 and 2. Simply appending them would give middle, a, b.
    CardController& middle = Table(Ranked(CardKind::spade, 2), 0, 200);
    CardController& b = Table(Ranked(CardKind::heart, 7), 200, 0);
    Settle();
    int undone = 0;
    engine::Connection c = board->onUndoPair.Connect([&] { ++undone; });
    Pair(a, b);
    ASSERT_TRUE(Matched(a) && Matched(b));
    EXPECT_TRUE(board->Undo());
    // Undo has already answered true, but further undos stay locked while the cards travel back;
    // the lock is open again after the 1.5 seconds below.
    EXPECT_FALSE(CorvaneUndo::CanDoUndo());
    Run(1.5f);
    EXPECT_EQ(board->tableCards, (std::vector<CardController*>{&a, &middle, &b}));
    EXPECT_TRUE(board->matchedCards.empty());
    EXPECT_EQ(a.transform().localPosition(), engine::Vec3(-200, 0, 0));
    EXPECT_EQ(b.sortingOrder(), 2);
    EXPECT_TRUE(a.model().isFaceUp && b.model().isFaceUp);
    // The signal fires once for the pair, not once for each card.
    EXPECT_EQ(undone, 1);
    EXPECT_TRUE(CorvaneUndo::CanDoUndo());
    EXPECT_TRUE(CorvaneUndo::Empty());
}

TEST_F(UndoRecords, AJokerPairSendsTheStockCardBackToItsTablePlaceWithItsMarkers) {
    EmptyBoard();
    CardController& bottom = Left(Ranked(CardKind::spade, 13));
    CardController& under = Table(Ranked(CardKind::heart, 1), 0, 300);
    CardModel remover =
        WithTop(WithTop(Ranked(CardKind::club, 8), CardTop::RemoveLetter), CardTop::MossGreen);
    // Added second, so it has index 1 between the other two table cards; the undo must insert it
    // there again.
    CardController& eight = Table(remover, 0, -200);
    CardController& letter = Table(WithTop(Ranked(CardKind::diamond, 3), CardTop::Letter), 250, 300);
    CardController& joker = Reserve(OfType(CardTypeCV::joker));
    Settle();
    Pair(joker, eight);
    // In a joker pair the partner is not matched away but goes to the front of the stock, so the
    // undo has to move it between piles as well as restore its tops.
    ASSERT_EQ(board->leftCards.front(), &eight);
    ASSERT_FALSE(letter.model().HasTop(CardTop::Letter));
    // The letter record lies above the pair's: one undo takes back both.
    ASSERT_EQ(CorvaneUndo::Count(), 2u);
    EXPECT_EQ(CorvaneUndo::Stack()[0].userAction, UserAction::MatchTwoCards);
    EXPECT_EQ(CorvaneUndo::Stack()[1].userAction, UserAction::LetterOpen);

    EXPECT_TRUE(UndoAndSettle());
    EXPECT_TRUE(letter.model().HasTop(CardTop::Letter));
    EXPECT_TRUE(eight.model().HasTop(CardTop::RemoveLetter));
    EXPECT_TRUE(eight.model().HasTop(CardTop::MossGreen));
    EXPECT_EQ(eight.model().location, CardLocation::Table);
    EXPECT_EQ(eight.Index(), 1);
    EXPECT_EQ(board->tableCards, (std::vector<CardController*>{&under, &eight, &letter}));
    EXPECT_EQ(board->leftCards, (std::vector<CardController*>{&bottom}));
    EXPECT_EQ(board->ReserveTop(), &joker);
    EXPECT_EQ(joker.model().location, CardLocation::Reserve1);
    EXPECT_TRUE(CorvaneUndo::Empty());
    EXPECT_TRUE(CorvaneUndo::CanDoUndo());
}

// A table joker paired with the open reserve's top: the reserve card went to the stock, and the undo puts
// it back on the reserve as its top; the card below it stays where it was.
TEST_F(UndoRecords, AJokerPairWithTheReserveTopSendsEachCardBackToItsOwnPile) {
    // Either card may be the one selected first, and the undo must send each to its own pile in
    // both orders.
    for (const bool jokerFirst : {true, false}) {
        SCOPED_TRACE(jokerFirst ? "joker selected first" : "reserve top selected first");
        EmptyBoard();
        CardController& bottom = Left(Ranked(CardKind::spade, 13));
        CardController& joker = Table(OfType(CardTypeCV::joker), 0, 0);
        // A card that stays, so that the pair does not end the level.
        CardController& other = Table(Ranked(CardKind::diamond, 9), 250, 250);
        CardController& below = Reserve(Ranked(CardKind::heart, 2));
        CardController& top = Reserve(Ranked(CardKind::club, 6));
        Settle();
        if (jokerFirst)
            Pair(joker, top);
        else
            Pair(top, joker);
        ASSERT_EQ(board->leftCards.front(), &top);
        ASSERT_TRUE(Matched(joker));

        EXPECT_TRUE(UndoAndSettle());
        EXPECT_EQ(board->tableCards, (std::vector<CardController*>{&joker, &other}));
        EXPECT_EQ(board->reserveCards[0], (std::vector<CardController*>{&below, &top}));
        EXPECT_EQ(top.model().location, CardLocation::Reserve1);
        EXPECT_TRUE(top.model().isFaceUp);
        EXPECT_EQ(top.transform().localPosition(), board->transformReservesStartPoss[0]->localPosition());
        EXPECT_EQ(board->leftCards, (std::vector<CardController*>{&bottom}));
        EXPECT_TRUE(board->matchedCards.empty());
        EXPECT_TRUE(CorvaneUndo::CanDoUndo());
        // The reserve top pairs again as a reserve card.
        Pair(joker, top);
        EXPECT_EQ(board->leftCards.front(), &top);
    }
}

TEST_F(UndoRecords, ThePairThatTookTheLastMossBringsTheVinesBack) {
    EmptyBoard();
    Left(Ranked(CardKind::spade, 13));
    CardController& moss = Table(WithTop(Ranked(CardKind::club, 4), CardTop::MossGreen), -250, -200);
    CardController& four = Table(Ranked(CardKind::heart, 4), 250, -200);
    // The moss card above is the only moss on the table, so pairing it clears the vines from cards
    // that were never tapped.
    CardController& vine1 = Table(WithTop(Ranked(CardKind::spade, 6), CardTop::VineGreen), -200, 200);
    CardController& vine2 = Table(WithTop(Ranked(CardKind::spade, 9), CardTop::VineGreen), 200, 200);
    Settle();
    Pair(moss, four);
    ASSERT_FALSE(vine1.model().HasTop(CardTop::VineGreen));
    EXPECT_TRUE(UndoAndSettle());
    EXPECT_TRUE(vine1.model().HasTop(CardTop::VineGreen));
    EXPECT_TRUE(vine2.model().HasTop(CardTop::VineGreen));
    EXPECT_TRUE(OnTable(moss) && OnTable(four));
    // A single undo has emptied the stack, so nothing of the vines' change is left behind for a
    // second one.
    EXPECT_TRUE(CorvaneUndo::Empty());
}

TEST_F(UndoRecords, ATriangleMergeAfterAPairGoesBackWithThePair) {
    EmptyBoard();
    Left(Ranked(CardKind::spade, 13));
    CardController& upper = Table(WithTop(Ranked(CardKind::spade, 5), CardTop::UpperTriangle), -200, 250);
    CardController& lower = Table(WithTop(CardModel{.scale = 1}, CardTop::LowerTriangle), 200, 250);
    // The pair lies 60 units below the triangles (y 190 against 250) and is added after them, so
    // it covers them. The merge can only follow once this pair is gone.
    CardController& a = Table(Ranked(CardKind::club, 7), -200, 250 - 60);
    CardController& b = Table(Ranked(CardKind::heart, 7), 200, 250 - 60);
    Settle();
    ASSERT_FALSE(board->IsTableCardTapable(upper));
    Pair(a, b);
    // Pair has already run one second; the extra time lets the merge that follows the match finish
    // before its record is checked.
    Run(1.5f);
    ASSERT_FALSE(upper.model().HasTop(CardTop::UpperTriangle));
    ASSERT_FALSE(OnTable(lower));
    ASSERT_EQ(CorvaneUndo::Count(), 2u);
    EXPECT_EQ(CorvaneUndo::Stack()[1].userAction, UserAction::TriangleMerge);

    EXPECT_TRUE(board->Undo());
    Run(2.0f);
    EXPECT_TRUE(upper.model().HasTop(CardTop::UpperTriangle));
    EXPECT_TRUE(lower.model().HasTop(CardTop::LowerTriangle));
    EXPECT_TRUE(lower.gameObject().activeSelf());
    EXPECT_EQ(board->tableCards, (std::vector<CardController*>{&upper, &lower, &a, &b}));
    EXPECT_EQ(lower.transform().localPosition(), engine::Vec3(200, 250, 0));
    EXPECT_TRUE(CorvaneUndo::Empty());
}

TEST_F(UndoRecords, AnAbsorbedCardComesOutOfItsSymbolAgain) {
    EmptyBoard();
    Left(Ranked(CardKind::spade, 13));
    // The symbol card starts without a rank: its number is -1 and its kind invalid. Absorbing the
    // heart 7 gives it the number 7, and the undo must bring back those unset values, not just the
    // Heart top.
    CardModel symbolModel{.scale = 1};
    symbolModel.SetTop(CardTop::Heart);
    CardController& symbol = Table(symbolModel, -200, 0);
    CardController& seven = Table(Ranked(CardKind::heart, 7), 200, 0);
    Settle();
    Pair(seven, symbol);
    ASSERT_EQ(symbol.model().number, 7);
    EXPECT_TRUE(UndoAndSettle());
    EXPECT_TRUE(symbol.model().HasTop(CardTop::Heart));
    EXPECT_EQ(symbol.model().number, -1);
    EXPECT_EQ(symbol.model().cardKind, CardKind::invalid);
    EXPECT_TRUE(OnTable(seven));
    EXPECT_TRUE(seven.gameObject().activeSelf());
    EXPECT_EQ(seven.transform().localPosition(), engine::Vec3(200, 0, 0));
    EXPECT_TRUE(CorvaneUndo::CanDoUndo());
}

TEST_F(UndoRecords, ADrawGoesBackOntoTheStockAndTheLeavesWithIt) {
    EmptyBoard();
    CardModel leaves = WithTop(Ranked(CardKind::club, 1), CardTop::Leaves);
    leaves.leavesLayer = 3;
    CardController& leafy = Table(leaves, 0, 300);
    // Leaves one layer missing so that the draw has something to grow back: 3 falls to 2 here, the
    // draw raises it to 3, and the undo returns it to 2.
    leafy.TrySubtractLeaves();
    CardController& top = Left(Ranked(CardKind::spade, 2));
    CardController& next = Left(Ranked(CardKind::heart, 3));
    Settle();
    board->OnButtonLeftToRerversTaped();
    Run(0.5f);
    ASSERT_EQ(leafy.leftLeaves(), 3);
    EXPECT_TRUE(UndoAndSettle());
    EXPECT_EQ(board->leftCards, (std::vector<CardController*>{&top, &next}));
    EXPECT_EQ(top.model().location, CardLocation::Left);
    EXPECT_FALSE(top.model().isFaceUp);
    EXPECT_EQ(top.Index(), 200);
    EXPECT_TRUE(board->reserveCards[0].empty());
    EXPECT_EQ(leafy.leftLeaves(), 2);
    // The board must also accept input again once the card is back on the stock.
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_EQ(top.transform().localPosition(), engine::Vec3(40, -430, 0));
}

TEST_F(UndoRecords, APairOfTwoBandagesUndoesAtOnceAndTheMoveBeforeStays) {
    EmptyBoard();
    Left(Ranked(CardKind::spade, 13));
    Left(Ranked(CardKind::spade, 12));
    CardController& a = Table(WithTop(Ranked(CardKind::club, 5), CardTop::Bandage), -200, 0);
    CardController& b = Table(WithTop(Ranked(CardKind::heart, 5), CardTop::Bandage), 200, 0);
    Settle();
    // Puts a draw record below the pair's, which the pair's undo must leave alone.
    board->OnButtonLeftToRerversTaped();
    Run(0.5f);
    Pair(a, b);
    ASSERT_TRUE(CorvaneUndo::CanUndoNow());
    EXPECT_TRUE(board->Undo());
    // No time has run since the undo, yet undoing is open: the pair only cost the bandages and
    // both cards stayed on the table, so nothing has to travel back.
    EXPECT_TRUE(CorvaneUndo::CanDoUndo());
    EXPECT_TRUE(a.model().HasTop(CardTop::Bandage));
    EXPECT_TRUE(b.model().HasTop(CardTop::Bandage));
    // What remains is the draw's record, still there to be undone next.
    ASSERT_EQ(CorvaneUndo::Count(), 1u);
    EXPECT_EQ(CorvaneUndo::Stack()[0].userAction, UserAction::TurnOneCard);
}

}  // namespace
