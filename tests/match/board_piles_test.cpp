// The piles: a level dealt onto the board, draws, the turnover recycle, the lost and the won position,
// the lucky routine and the clearing of the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/panels/ui_tips.h"
#include "match/boosters/booster_model_cv.h"
#include "tests/match/board_world.h"
#include "tests/match/level_xml.h"

namespace {

class BoardPiles : public BoardWorld {
  protected:
    // Four ranked table rows in a row, no turnover card; `stock` stock cards from a pool of 8.
    static LevelXml Level(int stock) {
        LevelXml xml;
        xml.levelData = "0,0,0,0,0,0,0,";
        for (int i = 0; i < 4; ++i)
            xml.levelData += "1,0,0,741," + std::to_string(150 + 140 * i) + ",0,0,";
        xml.levelData += "0,0,0,0,0,0,0,";
        xml.stageData = "0,0,0,0,0,0,0,0,0,100,200,300,0,0";
        xml.preData = std::to_string(4 + stock);
        return xml;
    }
    static std::string DealLine(const std::vector<int>& codes) {
        std::string line = "{666,\t";
        for (int c : codes)
            line += std::to_string(c) + ", ";
        return line + "},";
    }
    static std::vector<int> Numbers(const std::vector<CardController*>& cards) {
        std::vector<int> n;
        for (const CardController* c : cards)
            n.push_back(c->model().number + 13 * static_cast<int>(c->model().cardKind));
        return n;
    }
};

TEST_F(BoardPiles, ALevelIsDealtFromThisPlaysLineOfItsDealFile) {
    PackLevel(1, Level(7).Text());
    // Line 0: eleven codes replace the shuffle; line 1: eleven others; line 2: ten codes are ignored.
    PackDeal(1, DealLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) + "\n" +
                    DealLine({14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) + "\n" +
                    DealLine({40, 41, 42, 43, 44, 45, 46, 47, 48, 49}) + "\n");
    StartLevel(1);
    EXPECT_EQ(Numbers(board->tableCards), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Numbers(board->leftCards), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(board->leftCards.front()->Index(), 200);
    EXPECT_EQ(board->leftCards.back()->Index(), 194);
    EXPECT_EQ(board->tableCards.back()->Index(), 3);
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(1), 1);
    // Four cards side by side are all uncovered: all face up. The stock lies face down.
    for (const CardController* card : board->tableCards)
        EXPECT_TRUE(card->model().isFaceUp);
    EXPECT_FALSE(board->leftCards.front()->model().isFaceUp);

    game->SetActive(false);
    StartLevel(1);
    EXPECT_EQ(Numbers(board->tableCards), (std::vector<int>{14, 15, 16, 17}));

    game->SetActive(false);
    StartLevel(1);
    // Shuffled from the level's own pool (spades and hearts, ace to four).
    for (int code : Numbers(board->leftCards))
        EXPECT_TRUE((code >= 1 && code <= 4) || (code >= 14 && code <= 17)) << code;
    EXPECT_EQ(board->leftCards.size(), 7u);
}

TEST_F(BoardPiles, TheStockIsSpacedByItsDealtSize) {
    const std::vector<std::pair<int, int>> cases = {{41, 4}, {40, 5}, {20, 5}, {19, 8}};
    // Levels of their own: a level once read is kept.
    int level = 2;
    for (auto [stock, space] : cases) {
        PackLevel(level, Level(stock).Text());
        game->SetActive(false);
        StartLevel(level);
        EXPECT_EQ(board->leftCardSpace, space) << stock << " stock cards";
        ASSERT_EQ(board->leftCards.size(), static_cast<std::size_t>(stock));
        EXPECT_FLOAT_EQ(board->leftCards[1]->transform().localPosition().x,
                        40.0f - static_cast<float>(space));
        ++level;
    }
}

TEST_F(BoardPiles, ALevelThatCannotBeReadIsRefusedWithoutAPlay) {
    engine::log::Capture log;
    StartLevel(9);
    EXPECT_TRUE(board->tableCards.empty());
    EXPECT_TRUE(board->AllCards().empty());
    EXPECT_EQ(UITips::content, "This level cannot be loaded.");
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(9), 0);
    EXPECT_FALSE(board->CanGameResponse());
}

TEST_F(BoardPiles, ADrawPutsTheStockTopOnTheOpenReserve) {
    EmptyBoard();
    Table(Ranked(CardKind::club, 9), 0, 0);
    CardController& top = Left(Ranked(CardKind::spade, 2));
    CardController& next = Left(Ranked(CardKind::heart, 3));
    Settle();
    int drawn = 0;
    engine::Connection before = board->onBeforeDraw.Connect([&] { ++drawn; });
    Tap(top);
    EXPECT_FALSE(board->CanGameResponse());
    Run(0.5f);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(board->ReserveTop(), &top);
    EXPECT_EQ(top.model().location, CardLocation::Reserve1);
    EXPECT_TRUE(top.model().isFaceUp);
    EXPECT_EQ(board->leftCards, (std::vector<CardController*>{&next}));
    EXPECT_EQ(next.Index(), 200);
    EXPECT_TRUE(board->CanGameResponse());
    ASSERT_EQ(CorvaneUndo::Count(), 1u);
    EXPECT_EQ(CorvaneUndo::Stack()[0].userAction, UserAction::TurnOneCard);
    EXPECT_NE(top.gameObject().FindChild("Dust"), nullptr);
    // A tap on any stock card but the top draws nothing.
    CardController& third = Left(Ranked(CardKind::heart, 4));
    board->OnPointerDown(engine::ui_space::WorldToScreen(third.transform().TransformPoint({-55, 0, 0})));
    EXPECT_EQ(board->leftCards.size(), 2u);
}

TEST_F(BoardPiles, DrawingTheLastCardWithoutAPairIsLost) {
    EmptyBoard();
    Table(Ranked(CardKind::club, 9), -200, 0);
    Table(Ranked(CardKind::heart, 4), 200, 0);
    CardController& last = Left(Ranked(CardKind::spade, 2));
    Settle();
    std::vector<int> lost;
    engine::Connection c = board->onLost.Connect([&](int n) { lost.push_back(n); });
    Tap(last);
    Run(0.5f);
    EXPECT_EQ(lost, (std::vector<int>{2}));
    // Looking again at the same dead position does not offer more cards twice.
    board->CheckGameEnd();
    EXPECT_EQ(lost.size(), 1u);
}

struct LoseCase {
    const char* name;
    std::vector<CardModel> table;  // side by side, all uncovered
    std::vector<CardModel> reserve;
    bool withStock;
    bool lost;
};

TEST_F(BoardPiles, TheLoseTest) {
    const auto R = [](CardKind k, int n) { return BoardWorld::Ranked(k, n); };
    CardModel spadeSymbol;
    spadeSymbol.scale = 1;
    spadeSymbol.SetTop(CardTop::Spade);
    const std::vector<LoseCase> cases = {
        {"no pair", {R(CardKind::club, 9), R(CardKind::heart, 4)}, {R(CardKind::spade, 2)}, false, true},
        {"a stock card left", {R(CardKind::club, 9), R(CardKind::heart, 4)}, {}, true, false},
        {"a table pair", {R(CardKind::club, 9), R(CardKind::heart, 9)}, {}, false, false},
        {"a pair with the reserve top", {R(CardKind::club, 9)}, {R(CardKind::heart, 9)}, false, false},
        {"only the card under the top pairs",
         {R(CardKind::club, 9)},
         {R(CardKind::heart, 9), R(CardKind::heart, 3)},
         false,
         true},
        {"a blocked partner",
         {R(CardKind::club, 9), WithTop(R(CardKind::heart, 9), CardTop::Letter)},
         {},
         false,
         true},
        {"an absorption", {spadeSymbol, R(CardKind::spade, 4)}, {}, false, false},
        {"an absorption of the reserve top", {spadeSymbol}, {R(CardKind::spade, 4)}, false, false},
        {"a symbol with no card of its suit", {spadeSymbol, R(CardKind::heart, 4)}, {}, false, true},
    };
    for (const LoseCase& c : cases) {
        EmptyBoard();
        float x = -250;
        for (const CardModel& m : c.table) {
            Table(m, x, 0);
            x += 160;
        }
        for (const CardModel& m : c.reserve)
            Reserve(m);
        if (c.withStock) Left(R(CardKind::spade, 13));
        Settle();
        EXPECT_EQ(board->IsLostPosition(), c.lost) << c.name;
    }
}

TEST_F(BoardPiles, ATurnoverCardReturnsTheReserveToTheStockInDrawOrder) {
    EmptyBoard();
    Table(Ranked(CardKind::club, 9), 0, 0);
    std::vector<CardController*> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(&Left(Ranked(CardKind::heart, 2 + i)));
    CardController& turnover = Left(OfType(CardTypeCV::turnover));
    CardController& after = Left(Ranked(CardKind::spade, 13));
    Settle();
    for (int i = 0; i < 3; ++i) {
        board->OnButtonLeftToRerversTaped();
        Run(0.5f);
    }
    ASSERT_EQ(board->reserveCards[0], drawn);
    Tap(turnover);
    Run(1.5f);
    EXPECT_TRUE(board->reserveCards[0].empty());
    EXPECT_EQ(board->leftCards, (std::vector<CardController*>{drawn[0], drawn[1], drawn[2], &after}));
    EXPECT_EQ(drawn[0]->Index(), 200);
    for (CardController* card : drawn)
        EXPECT_EQ(card->model().location, CardLocation::Left);
    EXPECT_TRUE(CorvaneUndo::Empty());
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_EQ(board->AllCards().size(), 5u);  // the turnover card is gone
}

TEST_F(BoardPiles, EmptyingTheTableStartsTheWinSequenceOnce) {
    EmptyBoard();
    CardController& a = Table(Ranked(CardKind::club, 7), -200, 0);
    CardController& b = Table(Ranked(CardKind::heart, 7), 200, 0);
    for (int i = 0; i < 6; ++i)
        Left(Ranked(CardKind::spade, 1 + i));
    Settle();
    int arrived = 0, done = 0;
    engine::Connection c1 = board->onWinCardArrived.Connect([&] { ++arrived; });
    engine::Connection c2 = board->onWinAnimationDone.Connect([&] { ++done; });
    Tap(a);
    Tap(b);
    EXPECT_TRUE(board->isFinish);
    EXPECT_FALSE(board->CanGameResponse());
    Run(3.0f);
    EXPECT_EQ(arrived, 6);
    EXPECT_EQ(done, 1);
    board->SetCanGameResponse(true);
    EXPECT_FALSE(board->CanGameResponse());
}

TEST_F(BoardPiles, ALuckyRedCardSendsTheUncoveredRedCardsBackAndTheLoseTestWaitsForIt) {
    EmptyBoard();
    CardController& heart = Table(Ranked(CardKind::heart, 5), -250, 0);
    CardController& spade = Table(Ranked(CardKind::spade, 9), 0, 0);
    CardController& covered = Table(Ranked(CardKind::diamond, 2), 250, 0);
    Table(Ranked(CardKind::club, 11), 250, 30);
    CardController& lucky = Left(OfType(CardTypeCV::LuckyRed));
    Settle();
    int lost = 0;
    engine::Connection c = board->onLost.Connect([&](int) { ++lost; });
    // The heart waits selected while the lucky card is drawn.
    Tap(heart);
    Tap(lucky);
    Run(0.5f);
    EXPECT_TRUE(board->IsLuckyRunning());
    EXPECT_FALSE(board->CanGameResponse());
    // The last stock card was drawn, yet the routine may still fill the stock again.
    EXPECT_EQ(lost, 0);
    Run(2.0f);
    EXPECT_FALSE(board->IsLuckyRunning());
    EXPECT_EQ(board->leftCards, (std::vector<CardController*>{&heart}));
    EXPECT_EQ(board->currentSelectCard, nullptr);
    EXPECT_FALSE(heart.IsSelect());
    EXPECT_TRUE(OnTable(spade));
    EXPECT_TRUE(OnTable(covered));
    EXPECT_TRUE(board->reserveCards[0].empty());
    EXPECT_TRUE(CorvaneUndo::Empty());
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(board->AllCards().size(), 4u);  // the lucky card is gone

    // With nothing left to send back, the end of the routine is where the lost position shows.
    EmptyBoard();
    Table(Ranked(CardKind::spade, 5), -200, 0);
    Table(Ranked(CardKind::club, 9), 200, 0);
    Left(OfType(CardTypeCV::LuckyRed));
    Settle();
    board->OnButtonLeftToRerversTaped();
    Run(0.5f);
    EXPECT_EQ(lost, 0);
    Run(1.0f);
    EXPECT_EQ(lost, 1);
}

TEST_F(BoardPiles, ClearStopsEverythingTheBoardHasUnderWay) {
    EmptyBoard();
    CardController& a = Table(Ranked(CardKind::club, 7), -200, 0);
    CardController& b = Table(Ranked(CardKind::heart, 7), 200, 0);
    Table(Ranked(CardKind::heart, 3), 0, 300);
    Left(Ranked(CardKind::spade, 1));
    Left(OfType(CardTypeCV::LuckyRed));
    Settle();
    int raised = 0;
    engine::Connection c1 = board->onLost.Connect([&](int) { ++raised; });
    engine::Connection c2 = board->onAfterPair.Connect([&] { ++raised; });
    engine::Connection c3 = board->onWinAnimationDone.Connect([&] { ++raised; });
    engine::Connection c4 = board->onTutorialCheck.Connect([&] { ++raised; });
    Tap(a);
    Tap(b);
    board->RefreshFaceUp(0);
    board->AddCardsToLeftCards(3);
    ASSERT_EQ(raised, 1);
    board->Clear();
    Run(5.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(board->AllCards().empty());
    EXPECT_TRUE(board->tableCards.empty() && board->leftCards.empty() && board->matchedCards.empty());
    EXPECT_TRUE(CorvaneUndo::CanDoUndo());
}

TEST_F(BoardPiles, AddedCardsComeFromThePoolToTheStockEnd) {
    PackLevel(1, Level(2).Text());
    StartLevel(1);
    ASSERT_EQ(board->leftCards.size(), 2u);
    CardController* oldTop = board->leftCards.front();
    board->OnButtonLeftToRerversTaped();
    Run(0.5f);
    ASSERT_FALSE(CorvaneUndo::Empty());
    bool done = false;
    board->AddCardsToLeftCards(5, [&] { done = true; });
    Run(1.5f);
    EXPECT_TRUE(done);
    ASSERT_EQ(board->leftCards.size(), 6u);
    EXPECT_NE(board->leftCards.front(), oldTop);
    for (std::size_t i = 1; i < 6; ++i) {
        const CardModel& m = board->leftCards[i]->model();
        EXPECT_TRUE((m.cardKind == CardKind::spade || m.cardKind == CardKind::heart) && m.number >= 1 &&
                    m.number <= 4);
        EXPECT_FLOAT_EQ(board->leftCards[i]->transform().localPosition().x,
                        40.0f - 8.0f * static_cast<float>(i));
    }
    EXPECT_TRUE(CorvaneUndo::Empty());
}

TEST_F(BoardPiles, TheLevelStartAddsThePickedCardsAndPaysForThem) {
    LevelXml xml = Level(4);
    xml.stageData = "0,0,0,3,0,0,0,0,0,100,200,300,0,0";  // three turnover cards of its own
    PackLevel(1, xml.Text());
    BoosterModelCV& boosters = BoosterModelCV::Instance();
    boosters.ChangeCount(BoosterTypeCV::AddJoker, 2, false);
    boosters.ChangeCount(BoosterTypeCV::Add3Cards, 2, false);
    boosters.ChangeCount(BoosterTypeCV::Turnover, 2, false);
    const int jokers = boosters.GetCount(BoosterTypeCV::AddJoker);
    const int add3 = boosters.GetCount(BoosterTypeCV::Add3Cards);
    const int turnovers = boosters.GetCount(BoosterTypeCV::Turnover);
    boosters.AddUnlimitedTime(BoosterTypeCV::Turnover, 3600);
    LevelToolPicks::isUseLevelTool = {true, true, true};
    StartLevel(1);
    Run(2.0f);

    int joker = 0, turnover = 0, pooled = 0;
    for (const CardController* card : board->leftCards) {
        joker += card->model().cardType == CardTypeCV::joker;
        turnover += card->model().cardType == CardTypeCV::turnover;
        pooled += card->model().cardType == CardTypeCV::normal;
    }
    EXPECT_EQ(joker, 1);
    EXPECT_EQ(pooled, 4 + 3);
    // Its own three, one picked and one for the unlimited time, last in the stock.
    EXPECT_EQ(turnover, 5);
    EXPECT_EQ(board->leftCards.back()->model().cardType, CardTypeCV::turnover);
    EXPECT_EQ(boosters.GetCount(BoosterTypeCV::AddJoker), jokers - 1);
    EXPECT_EQ(boosters.GetCount(BoosterTypeCV::Add3Cards), add3 - 1);
    EXPECT_EQ(boosters.GetCount(BoosterTypeCV::Turnover), turnovers - 1);
    EXPECT_TRUE(board->CanGameResponse());
    for (std::size_t i = 0; i < board->leftCards.size(); ++i)
        EXPECT_EQ(board->leftCards[i]->Index(), 200 - static_cast<int>(i));
}

TEST_F(BoardPiles, ATriangleMergeThatLeavesNoMoveIsLost) {
    EmptyBoard();
    Table(WithTop(Ranked(CardKind::spade, 5), CardTop::UpperTriangle), -200, 0);
    Table(WithTop(CardModel{.scale = 1}, CardTop::LowerTriangle), 0, 0);
    Table(Ranked(CardKind::club, 9), 200, 0);
    Reserve(Ranked(CardKind::heart, 3));
    Settle();
    int lost = 0;
    engine::Connection c = board->onLost.Connect([&](int) { ++lost; });
    board->CheckTriangleMerge(0);
    Run(2.5f);
    EXPECT_EQ(board->tableCards.size(), 2u);
    EXPECT_EQ(lost, 1);
}

// The lose test of a pair waits for the merge that pair set off: on a table of a dozen cards the halves
// merge about 0.8 s after the pair, later than the pair's own look at the position.
TEST_F(BoardPiles, ThePairsLoseTestWaitsForTheMergeItStarted) {
    EmptyBoard();
    // A stack of twelve: only its top is uncovered, and it pairs with nothing.
    for (int i = 0; i < 12; ++i)
        Table(Ranked(CardKind::club, 10), -250, 250 + 2.0f * i);
    CardController& a = Table(Ranked(CardKind::heart, 3), -250, -150);
    CardController& b = Table(Ranked(CardKind::spade, 3), 0, -150);
    // The upper half's 7 pairs with the club 7 once the halves have merged, not before.
    CardController& upper = Table(WithTop(Ranked(CardKind::spade, 7), CardTop::UpperTriangle), 250, 250);
    Table(WithTop(CardModel{.scale = 1}, CardTop::LowerTriangle), 250, -150);
    Table(Ranked(CardKind::club, 7), 0, 250);
    Settle();
    int lost = 0;
    engine::Connection c = board->onLost.Connect([&](int) { ++lost; });
    Tap(a);
    Tap(b);
    Run(0.65f);
    EXPECT_TRUE(board->IsSettling());
    EXPECT_EQ(lost, 0);
    Run(2.0f);
    EXPECT_FALSE(upper.model().HasTop(CardTop::UpperTriangle));
    EXPECT_FALSE(board->IsSettling());
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(board->IsLostPosition());
}

// A suit symbol still drawing its card in, and a face-up refresh still turning faces, hold the lose test
// back too; once they end the dead position is declared.
TEST_F(BoardPiles, TheLoseTestRunsOnceTheWorkUnderWayHasEnded) {
    EmptyBoard();
    Table(Ranked(CardKind::club, 9), -200, 0);
    Table(Ranked(CardKind::heart, 4), 200, 0);
    Settle();
    int lost = 0;
    engine::Connection c = board->onLost.Connect([&](int) { ++lost; });
    // Two covered cards uncovered at once: the refresh turns them one after the other.
    board->RefreshTableFaceUp(0.5f);
    board->CheckGameEnd();
    EXPECT_TRUE(board->IsSettling());
    EXPECT_EQ(lost, 0);
    Run(1.5f);
    EXPECT_FALSE(board->IsSettling());
    EXPECT_EQ(lost, 1);
    // Cleared while waiting: the wait belongs to the old board and nothing is declared.
    board->RefreshTableFaceUp(0.5f);
    board->isFinish = false;
    board->CheckGameEnd();
    EmptyBoard();
    Run(1.5f);
    EXPECT_EQ(lost, 1);
}

}  // namespace
