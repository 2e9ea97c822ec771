// Which cards pair, and where each card of a pair goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/match/board_world.h"

namespace {

class RulesPairs : public BoardWorld {};

struct MatchCase {
    const char* name;
    CardModel a, b;
    bool matchable;
};

CardModel Blank() {
    CardModel m;
    m.scale = 1;
    return m;
}

TEST_F(RulesPairs, PairingRule) {
    const auto R = [](CardKind k, int n) { return BoardWorld::Ranked(k, n); };
    const auto T = [](CardTypeCV t, CardKind k = CardKind::invalid) { return BoardWorld::OfType(t, k); };
    // Equal numbers pair across suits, but two blanks do not, although their models are equal. A
    // joker takes even a blank or another joker, and a lucky card takes its own suit whatever the
    // number. The lucky red card fails against a red heart, so its colour gives it no partner
    // here.
    const std::vector<MatchCase> cases = {
        {"equal ranks", R(CardKind::spade, 7), R(CardKind::heart, 7), true},
        {"different ranks", R(CardKind::spade, 7), R(CardKind::spade, 8), false},
        {"joker and a rank", T(CardTypeCV::joker), R(CardKind::club, 8), true},
        {"joker and a blank", T(CardTypeCV::joker), Blank(), true},
        {"two jokers", T(CardTypeCV::joker), T(CardTypeCV::joker), true},
        {"two blanks", Blank(), Blank(), false},
        {"lucky heart and a heart", T(CardTypeCV::LuckyHeart, CardKind::heart), R(CardKind::heart, 3), true},
        {"lucky heart and a spade", T(CardTypeCV::LuckyHeart, CardKind::heart), R(CardKind::spade, 3), false},
        {"lucky spade and a spade", R(CardKind::spade, 12), T(CardTypeCV::LuckySpade, CardKind::spade), true},
        {"lucky red has no pair", T(CardTypeCV::LuckyRed), R(CardKind::heart, 5), false},
    };
    // The board is emptied once, so the cards of earlier cases stay beneath the later ones. The
    // rule gets its two cards as arguments, so the pile does not matter.
    EmptyBoard();
    for (const MatchCase& c : cases) {
        CardController& a = Table(c.a, -200, 0);
        CardController& b = Table(c.b, 200, 0);
        EXPECT_EQ(Corvane::IsTwoCardsMatchable(a, b), c.matchable) << c.name;
        // A player may tap the two cards in either order, so the rule has to be symmetric.
        EXPECT_EQ(Corvane::IsTwoCardsMatchable(b, a), c.matchable) << c.name << " (swapped)";
    }
}

// Where a card of the pair ends: on the matched pile, on top of the left pile, or on the table
// without its bandage.
enum class Where { Matched, LeftTop, Stays };

// The selected card is tapped first and comes from the reserve if the flag is set, else from the
// table. The tapped card is laid on the table in each case.
struct FateCase {
    const char* name;
    CardModel selected, tapped;
    bool selectedOnReserve;
    Where selectedGoes, tappedGoes;
};

TEST_F(RulesPairs, FatesOfTheTwoCards) {
    const auto R = [](CardKind k, int n) { return BoardWorld::Ranked(k, n); };
    const auto Bandaged = [](CardModel m) { return BoardWorld::WithTop(m, CardTop::Bandage); };
    const CardModel joker = OfType(CardTypeCV::joker);
    // Each card's fate is decided on its own. Equal ranks are both matched; a joker or lucky card
    // is matched while its ordinary partner goes to the left pile. A bandage overrides that for
    // its own card, which stays and loses the bandage, and leaves the partner's fate alone:
    // against a bandaged joker the nine still goes to the left pile.
    const std::vector<FateCase> cases = {
        {"two sevens", R(CardKind::spade, 7), R(CardKind::heart, 7), false, Where::Matched, Where::Matched},
        {"reserve joker, table eight", joker, R(CardKind::club, 8), true, Where::Matched, Where::LeftTop},
        {"table eight, reserve joker", R(CardKind::club, 8), joker, false, Where::LeftTop, Where::Matched},
        {"two jokers", joker, joker, true, Where::Matched, Where::Matched},
        {"lucky heart, a heart", OfType(CardTypeCV::LuckyHeart, CardKind::heart), R(CardKind::heart, 3), true,
         Where::Matched, Where::LeftTop},
        {"bandaged five, a five", Bandaged(R(CardKind::spade, 5)), R(CardKind::club, 5), false, Where::Stays,
         Where::Matched},
        {"two bandaged fives", Bandaged(R(CardKind::spade, 5)), Bandaged(R(CardKind::club, 5)), false,
         Where::Stays, Where::Stays},
        {"bandaged joker, a nine", Bandaged(joker), R(CardKind::club, 9), false, Where::Stays,
         Where::LeftTop},
    };
    for (const FateCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyBoard();
        Left(R(CardKind::diamond, 13));  // keeps the lose test quiet
        CardController& selected = c.selectedOnReserve ? Reserve(c.selected) : Table(c.selected, -200, 0);
        CardController& tapped = Table(c.tapped, 200, 0);
        Settle();
        int scored = 0;
        engine::Connection scoring =
            board->onPairScored.Connect([&](CardKind, CardKind, engine::Vec3) { ++scored; });
        Tap(selected);
        Tap(tapped);
        Run(1.0f);
        // One score event per pair, even when both cards are bandaged and neither leaves the
        // table.
        EXPECT_EQ(scored, 1);
        EXPECT_EQ(board->currentSelectCard, nullptr);
        for (auto [card, where] : {std::pair{&selected, c.selectedGoes}, std::pair{&tapped, c.tappedGoes}}) {
            switch (where) {
                case Where::Matched:
                    EXPECT_TRUE(Matched(*card));
                    // A card belongs to one pile at a time, so a card left behind in its old list
                    // would fail here.
                    EXPECT_FALSE(OnTable(*card) || InLeft(*card));
                    break;
                case Where::LeftTop:
                    // Calling front() on an empty list is undefined, so this ends the whole test,
                    // remaining cases included.
                    ASSERT_FALSE(board->leftCards.empty());
                    // The diamond thirteen was in the pile already, so the new card must have gone
                    // in front of it.
                    EXPECT_EQ(board->leftCards.front(), card);
                    EXPECT_EQ(card->model().location, CardLocation::Left);
                    EXPECT_FALSE(OnTable(*card) || Matched(*card));
                    break;
                case Where::Stays:
                    EXPECT_TRUE(OnTable(*card));
                    EXPECT_FALSE(card->model().HasTop(CardTop::Bandage));
                    break;
            }
        }
        // However the pair went, undo is open again once the cards have landed.
        EXPECT_TRUE(CorvaneUndo::CanUndoNow());
    }
}

// A bandaged card uses up one partner to lose its bandage and a second one to leave. The first
// five is matched in round one although the bandaged five stays behind.
TEST_F(RulesPairs, ABandagedCardPairsAgainAfterLosingItsBandage) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    CardController& bandaged = Table(WithTop(Ranked(CardKind::spade, 5), CardTop::Bandage), -200, 0);
    CardController& first = Table(Ranked(CardKind::club, 5), 0, 0);
    CardController& second = Table(Ranked(CardKind::heart, 5), 200, 0);
    Settle();
    Tap(bandaged);
    Tap(first);
    Run(1.0f);
    Tap(bandaged);
    Tap(second);
    Run(1.0f);
    EXPECT_TRUE(Matched(bandaged));
    EXPECT_TRUE(Matched(first));
    EXPECT_TRUE(Matched(second));
}

TEST_F(RulesPairs, ACardSentToTheStockLosesItsMarkersAndOpensItsLetter) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    // Markers stack: this card carries a letter remover and a green moss at once, and both have to
    // go when the joker sends it to the left pile.
    CardModel remover =
        WithTop(WithTop(Ranked(CardKind::club, 8), CardTop::RemoveLetter), CardTop::MossGreen);
    CardController& card = Table(remover, 0, -200);
    CardController& letterA = Table(WithTop(Ranked(CardKind::heart, 2), CardTop::Letter), -250, 200);
    CardController& letterB = Table(WithTop(Ranked(CardKind::spade, 3), CardTop::Letter), 250, 200);
    CardController& joker = Reserve(OfType(CardTypeCV::joker));
    Settle();
    Tap(joker);
    Tap(card);
    Run(1.0f);
    EXPECT_EQ(board->leftCards.front(), &card);
    EXPECT_FALSE(card.model().HasTop(CardTop::RemoveLetter));
    EXPECT_FALSE(card.model().HasTop(CardTop::MossGreen));
    // One letter opens: the first in table order.
    EXPECT_FALSE(letterA.model().HasTop(CardTop::Letter));
    EXPECT_TRUE(letterB.model().HasTop(CardTop::Letter));
}

// The counterpart of the test above: a remover that is matched, not sent to the left pile, keeps
// its marker, yet it still opens a letter of its colour.
TEST_F(RulesPairs, AMatchedRemoverOpensOneLetterAndKeepsItsMarker) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    CardController& remover = Table(WithTop(Ranked(CardKind::club, 8), CardTop::RemoveLetterRed), -200, -200);
    CardController& eight = Table(Ranked(CardKind::heart, 8), 200, -200);
    CardController& red = Table(WithTop(Ranked(CardKind::spade, 3), CardTop::LetterRed), 0, 200);
    Settle();
    Tap(eight);
    Tap(remover);
    Run(1.0f);
    EXPECT_TRUE(Matched(remover));
    EXPECT_TRUE(remover.model().HasTop(CardTop::RemoveLetterRed));
    EXPECT_FALSE(red.model().HasTop(CardTop::LetterRed));
    EXPECT_TRUE(red.IsSelectable());
}

TEST_F(RulesPairs, TheLastMossOfAColourTakesEveryVineOfItInOneRecord) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    CardController& moss = Table(WithTop(Ranked(CardKind::club, 4), CardTop::MossGreen), -250, -200);
    CardController& four = Table(Ranked(CardKind::heart, 4), 250, -200);
    CardController& vine1 = Table(WithTop(Ranked(CardKind::spade, 6), CardTop::VineGreen), -200, 200);
    CardController& vine2 = Table(WithTop(Ranked(CardKind::spade, 9), CardTop::VineGreen), 200, 200);
    CardController& red = Table(WithTop(Ranked(CardKind::spade, 10), CardTop::VineRed), 0, 0);
    // A red moss stays on the board, so the red vine must survive the removal of the green ones.
    Table(WithTop(Ranked(CardKind::club, 11), CardTop::MossRed), 0, 400);
    Settle();
    Tap(moss);
    Tap(four);
    Run(1.0f);
    EXPECT_FALSE(vine1.model().HasTop(CardTop::VineGreen));
    EXPECT_FALSE(vine2.model().HasTop(CardTop::VineGreen));
    EXPECT_TRUE(red.model().HasTop(CardTop::VineRed));
    const auto& stack = CorvaneUndo::Stack();
    // Two records and not three: the pair first, then both vines together. The size is asserted
    // before the entries are indexed.
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].userAction, UserAction::MatchTwoCards);
    EXPECT_EQ(stack[1].userAction, UserAction::VineGreenRemove);
    EXPECT_EQ(stack[1].listCards, (std::vector<CardController*>{&vine1, &vine2}));
}

TEST_F(RulesPairs, LeavesFallWithPairsAndGrowBackWithDraws) {
    EmptyBoard();
    CardModel leaves = WithTop(Ranked(CardKind::club, 1), CardTop::Leaves);
    // Three layers, less one for each of two pairs, leaves one; the draw adds one back, giving
    // two.
    leaves.leavesLayer = 3;
    CardController& card = Table(leaves, 0, 300);
    // Both pairs use the same two spots, so the threes lie over the twos and must be tapped first.
    for (int i = 0; i < 2; ++i) {
        Table(Ranked(CardKind::spade, 2 + i), -200, -200);
        Table(Ranked(CardKind::heart, 2 + i), 200, -200);
    }
    Left(Ranked(CardKind::diamond, 13));
    Left(Ranked(CardKind::diamond, 12));
    Settle();
    EXPECT_FALSE(card.IsSelectable());
    for (int i = 0; i < 2; ++i) {
        // The last two table cards are the uppermost pair. Matched cards leave the list, so the
        // same expression finds the threes in the first round and the twos in the second.
        Tap(*board->tableCards[board->tableCards.size() - 2]);
        Tap(*board->tableCards.back());
        Run(1.0f);
    }
    EXPECT_EQ(card.leftLeaves(), 1);
    board->OnButtonLeftToRerversTaped();
    Run(0.5f);
    EXPECT_EQ(card.leftLeaves(), 2);
}

TEST_F(RulesPairs, ASuitSymbolAbsorbsTheReserveTopOfItsSuit) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    // A blank under a club symbol has no kind or number of its own until it absorbs a club.
    CardController& symbol = Table(WithTop(Blank(), CardTop::Club), 0, 0);
    CardController& below = Reserve(Ranked(CardKind::heart, 2));
    CardController& club = Reserve(Ranked(CardKind::club, 7));
    Settle();
    int scored = 0, absorbed = 0;
    engine::Connection scoring =
        board->onPairScored.Connect([&](CardKind, CardKind, engine::Vec3) { ++scored; });
    engine::Connection absorbing = board->onAfterAbsorb.Connect([&] { ++absorbed; });
    Tap(symbol);
    Tap(club);
    // Checked before time runs: the club leaves the reserve on the tap, not when its move ends.
    EXPECT_EQ(board->ReserveTop(), &below);
    Run(1.0f);
    EXPECT_FALSE(symbol.model().HasTop(CardTop::Club));
    EXPECT_EQ(symbol.model().cardKind, CardKind::club);
    EXPECT_EQ(symbol.model().number, 7);
    EXPECT_FALSE(club.gameObject().activeSelf());
    // The absorbed card is in none of the piles; its kind and number live on in the symbol card.
    EXPECT_FALSE(OnTable(club) || InLeft(club) || Matched(club));
    // Absorbing is not a pair: no score event, but one absorb event and one undo record that names
    // the symbol.
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(absorbed, 1);
    EXPECT_EQ(board->currentSelectCard, nullptr);
    ASSERT_EQ(CorvaneUndo::Count(), 1u);
    EXPECT_EQ(CorvaneUndo::Stack()[0].userAction, UserAction::KindCardMerge);
    EXPECT_EQ(CorvaneUndo::Stack()[0].param, static_cast<int>(CardTop::Club));
}

TEST_F(RulesPairs, UncoveredTriangleHalvesMergeUpToTheSmallerCount) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    std::vector<CardController*> uppers, lowers;
    for (int i = 0; i < 3; ++i)
        uppers.push_back(
            &Table(WithTop(Ranked(CardKind::spade, 2 + i), CardTop::UpperTriangle), -250.0f + 250 * i, 250));
    // Three upper halves at x = -250, 0 and 250 stand against two lower ones at -125 and 125, so
    // one upper half is left over.
    for (int i = 0; i < 2; ++i)
        lowers.push_back(&Table(WithTop(Blank(), CardTop::LowerTriangle), -125.0f + 250 * i, -150));
    Settle();
    board->CheckTriangleMerge(0);
    Run(2.0f);
    int merged = 0;
    for (CardController* upper : uppers)
        merged += upper->model().HasTop(CardTop::UpperTriangle) ? 0 : 1;
    EXPECT_EQ(merged, 2);
    for (CardController* lower : lowers)
        EXPECT_FALSE(OnTable(*lower));
    // Five cards less the two lower halves; the upper halves stay on the table.
    EXPECT_EQ(board->tableCards.size(), 3u);
    EXPECT_TRUE(board->CanGameResponse());
    // With an empty undo stack the merges are not recorded.
    EXPECT_TRUE(CorvaneUndo::Empty());
}

// A check started while an earlier one's merge is still moving (the re-check after a merge overlapping
// the check of the next move) leaves the merging halves alone: one upper half takes one lower half.
TEST_F(RulesPairs, AnOverlappingTriangleCheckDoesNotMergeAHalfTwice) {
    EmptyBoard();
    Left(Ranked(CardKind::diamond, 13));
    // The lower halves lie below the upper one, so the half moving onto it never covers it.
    CardController& first = Table(WithTop(Blank(), CardTop::LowerTriangle), -200, -150);
    CardController& second = Table(WithTop(Blank(), CardTop::LowerTriangle), 200, -150);
    CardController& upper = Table(WithTop(Ranked(CardKind::spade, 4), CardTop::UpperTriangle), 0, 250);
    Settle();
    board->CheckTriangleMerge(0);
    Run(0.4f);  // the first scan is done and its merge is on its way
    board->CheckTriangleMerge(0);
    Run(2.0f);
    EXPECT_FALSE(upper.model().HasTop(CardTop::UpperTriangle));
    // The two bools add up to a count, so both lower halves going, or neither, fails alike.
    EXPECT_EQ(OnTable(first) + OnTable(second), 1) << "exactly one lower half went into the upper half";
    EXPECT_EQ(board->tableCards.size(), 2u);
}

}  // namespace
