// The generator's model of the match rules, its solver, planner and geometry, on small hand-made tables.
#include <gtest/gtest.h>

#include "tools/levelgen/deal_planner.h"
#include "tools/levelgen/layouts.h"
#include "tools/levelgen/level_design.h"
#include "tools/levelgen/match_state.h"
#include "tools/levelgen/solver.h"
#include "tools/levelgen/table_geometry.h"

namespace levelgen {
namespace {

// Codes: rank + 13 x suit (spade 0, heart 1, club 2, diamond 3).
constexpr int Spade(int rank) {
    return rank;
}
constexpr int Heart(int rank) {
    return rank + 13;
}
constexpr int Club(int rank) {
    return rank + 26;
}

// A table whose rows lie side by side unless `coverers` says otherwise, and a stock of codes.
struct Table {
    TableShape shape;
    std::vector<Card> cards;
    std::vector<int> stock;

    Table(std::vector<Card> rows, std::vector<std::vector<int>> coverers = {}) : cards(std::move(rows)) {
        shape.coverers = std::move(coverers);
        shape.coverers.resize(cards.size());
    }
    Table& Stock(std::vector<int> codes) {
        for (const int code : codes) {
            stock.push_back(static_cast<int>(cards.size()));
            cards.push_back(Card{code, 0, 0});
        }
        return *this;
    }
    Table& Turnover() {
        stock.push_back(kTurnoverEntry);
        return *this;
    }
    MatchState Start() const { return MatchState(&shape, cards, stock); }
};

Card Marked(int code, std::uint32_t marks) {
    return Card{code, marks, 0};
}

Move Pair(int selected, int tapped) {
    return {MoveKind::Pair, selected, tapped};
}
const Move kDraw{MoveKind::Draw, kReserveTop, kReserveTop};

TEST(MatchRules, PairFatesFollowJokersAndBandages) {
    // A joker sends its partner back to the top of the stock; two jokers both leave; a bandage comes off
    // and its card stays; a blank pairs with nothing but a joker.
    Table table({Card{kJokerCode}, Card{Spade(7)}, Card{kJokerCode}, Card{kJokerCode},
                 Marked(Heart(5), kBandage), Card{Club(5)}, Card{0}, Card{Spade(9)}});
    table.Stock({Club(2)});
    MatchState state = table.Start();

    ASSERT_TRUE(state.Apply(Pair(0, 1)));
    EXPECT_EQ(state.PileOf(0), Pile::Gone);
    EXPECT_EQ(state.PileOf(1), Pile::Stock);
    EXPECT_EQ(state.stock().front(), 1) << "the partner lies on top of the stock, drawn next";

    ASSERT_TRUE(state.Apply(Pair(2, 3)));
    EXPECT_EQ(state.PileOf(2), Pile::Gone);
    EXPECT_EQ(state.PileOf(3), Pile::Gone);

    ASSERT_TRUE(state.Apply(Pair(4, 5)));
    EXPECT_EQ(state.PileOf(4), Pile::Table);
    EXPECT_FALSE(state.cards()[4].Has(kBandage));
    EXPECT_EQ(state.PileOf(5), Pile::Gone);

    EXPECT_FALSE(state.IsLegal(Pair(6, 7))) << "a blank has no rank to pair";
    EXPECT_FALSE(state.Apply(Pair(6, 7)));
    EXPECT_EQ(state.PileOf(6), Pile::Table);
}

TEST(MatchRules, ATurnoverPutsTheReserveBackInTheOrderItWasDrawn) {
    Table table({Card{Spade(1)}});
    table.Stock({Heart(2), Heart(3), Heart(4)}).Turnover();
    MatchState state = table.Start();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(state.Apply(kDraw));
    EXPECT_TRUE(state.reserve().empty());
    EXPECT_EQ(state.stock(), (std::vector<int>{1, 2, 3}));
}

TEST(MatchRules, LeavesFallWithPairsAndGrowWithDraws) {
    Table table({Marked(Spade(3), kLeaves), Card{Spade(4)}, Card{Heart(4)}, Card{Spade(6)}, Card{Heart(6)}});
    table.shape.leavesLayer = 3;
    table.Stock({Club(9), Club(10)});
    MatchState state = table.Start();
    EXPECT_FALSE(state.IsPlayable(0));
    state.Apply(Pair(1, 2));
    state.Apply(Pair(3, 4));
    EXPECT_EQ(state.cards()[0].leaves, 1);
    state.Apply(kDraw);
    EXPECT_EQ(state.cards()[0].leaves, 2);
}

TEST(MatchRules, VinesGoWhenTheLastMossOfTheirColourLeaves) {
    // Moss sent to the stock by a joker loses its moss on the way.
    Table table({Marked(Spade(2), kVineGreen), Marked(Spade(3), kVineGreen), Marked(Spade(5), kMossGreen),
                 Marked(Heart(5), kMossGreen), Marked(Club(8), kMossGreen), Card{kJokerCode},
                 Marked(Heart(9), kVineRed)});
    MatchState state = table.Start();
    EXPECT_FALSE(state.IsPlayable(0));
    state.Apply(Pair(2, 3));
    EXPECT_TRUE(state.cards()[0].Has(kVineGreen)) << "one moss is left";
    state.Apply(Pair(4, 5));
    EXPECT_FALSE(state.cards()[4].Has(kMossGreen));
    EXPECT_FALSE(state.cards()[0].Has(kVineGreen));
    EXPECT_FALSE(state.cards()[1].Has(kVineGreen));
    EXPECT_FALSE(state.cards()[6].Has(kVineRed))
        << "no red moss at all: the first vine check frees red vines";
}

TEST(MatchRules, ALetterRemoverOpensTheFirstLetterInTableOrder) {
    Table table({Marked(Spade(2), kLetter), Marked(Spade(3), kLetter), Marked(Heart(7), kRemoveLetter),
                 Card{Club(7)}, Marked(Spade(4), kLetterRed)});
    MatchState state = table.Start();
    state.Apply(Pair(3, 2));
    EXPECT_FALSE(state.cards()[0].Has(kLetter));
    EXPECT_TRUE(state.cards()[1].Has(kLetter));
    EXPECT_TRUE(state.cards()[4].Has(kLetterRed));
}

TEST(MatchRules, UncoveredTriangleHalvesMergeInPairs) {
    // Three uppers and two lowers uncovered once the cover pair leaves: two merge, the third waits.
    Table table(
        {Marked(Spade(2), kUpperTriangle), Marked(Spade(3), kUpperTriangle), Marked(Spade(4), kUpperTriangle),
         Marked(0, kLowerTriangle), Marked(0, kLowerTriangle), Card{Heart(9)}, Card{Club(9)}},
        {{5}, {5}, {5}, {6}, {6}});
    MatchState state = table.Start();
    state.Apply(Pair(5, 6));
    int uppers = 0, lowers = 0;
    for (int row = 0; row < 5; ++row) {
        uppers += state.PileOf(row) == Pile::Table &&
                  state.cards()[static_cast<std::size_t>(row)].Has(kUpperTriangle);
        lowers += state.PileOf(row) == Pile::Table;
    }
    EXPECT_EQ(uppers, 1);
    EXPECT_EQ(lowers, 3) << "the three upper halves stay, two now ranked cards";
    EXPECT_FALSE(state.cards()[2].Has(kUpperTriangle)) << "the last scanned upper merges first";
}

TEST(MatchRules, ASuitSymbolTakesTheReservesTopCardOfItsSuit) {
    Table table({Marked(0, kSymbolClub), Card{Heart(6)}});
    table.Stock({Spade(6), Club(6)});
    MatchState state = table.Start();
    state.Apply(kDraw);
    state.Apply(kDraw);
    EXPECT_FALSE(state.IsLegal(Pair(1, 0))) << "a symbol card has no rank";
    ASSERT_TRUE(state.Apply({MoveKind::Absorb, 0, kReserveTop}));
    EXPECT_EQ(state.cards()[0].code, Club(6));
    EXPECT_FALSE(state.cards()[0].Has(kSymbolClub));
    EXPECT_EQ(state.ReserveTopCard(), 2) << "the card below comes up";
    EXPECT_EQ(state.score(), 0) << "an absorption scores nothing";
    ASSERT_TRUE(state.Apply(Pair(0, 1)));
    EXPECT_TRUE(state.Won());
}

TEST(MatchRules, AnEmptyStockWithNoPairLeftIsLost) {
    Table table({Card{Spade(2)}, Card{Heart(2)}, Card{Spade(3)}, Card{Heart(4)}});
    table.Stock({Club(9)});
    MatchState state = table.Start();
    state.Apply(Pair(0, 1));
    EXPECT_FALSE(state.Lost()) << "cards are left in the stock";
    state.Apply(kDraw);
    EXPECT_TRUE(state.Lost());
}

TEST(MatchRules, AnAbsorptionThatLeavesNoPairWithAnEmptyStockIsLost) {
    // The board looks for the lost position after an absorption as after a pair.
    Table table({Marked(0, kSymbolHeart), Card{Heart(6)}, Card{Spade(9)}});
    MatchState state = table.Start();
    ASSERT_TRUE(state.Apply({MoveKind::Absorb, 0, 1}));
    EXPECT_TRUE(state.Lost());
}

TEST(MatchRules, ColourChainsScoreTenMoreEachStepAndSameSuitsTwentyOnTop) {
    struct Step {
        int a, b, points;
    };
    // Black 10, black again 20, two spades 20 + 10 + 20, black 60, mixed 5, two jokers 0, red starts at 10.
    const Step steps[] = {{Spade(1), Club(1), 10},   {Club(2), Spade(2), 20}, {Spade(3), Spade(3), 50},
                          {Club(4), Spade(4), 60},   {Heart(5), Spade(5), 5}, {kJokerCode, kJokerCode, 0},
                          {Heart(6), kJokerCode, 10}};
    std::vector<Card> rows;
    for (const Step& step : steps) {
        rows.push_back(Card{step.a});
        rows.push_back(Card{step.b});
    }
    Table table(rows);
    MatchState state = table.Start();
    int total = 0;
    for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
        ASSERT_TRUE(state.Apply(Pair(2 * i, 2 * i + 1)));
        total += steps[i].points;
        EXPECT_EQ(state.score(), total) << "pair " << i;
    }
    EXPECT_EQ(WinScore(state), total + 10) << "the 6 paired with the joker went back to the stock";
}

TEST(Solver, FindsAWinningLineAndReportsNoneWhereThereIsNone) {
    // Row 0 lies under rows 1 and 2; the stock's 5 is needed for row 3.
    Table winnable({Card{Spade(8)}, Card{Heart(2)}, Card{Club(2)}, Card{Heart(5)}, Card{Club(8)}}, {{1, 2}});
    winnable.Stock({Spade(9), Spade(5)});
    const SolveResult solved = Solve(winnable.Start(), 10000);
    ASSERT_TRUE(solved.line);
    EXPECT_TRUE(Replay(winnable.Start(), *solved.line));

    // A blank and no joker: the table can never empty.
    Table hopeless({Card{Spade(8)}, Card{0}, Card{Heart(8)}});
    hopeless.Stock({Spade(3), Heart(3)});
    EXPECT_FALSE(Solve(hopeless.Start(), 10000).line);
}

TEST(Solver, ReplayRefusesALineThatRunsIntoTheLostPosition) {
    // Pairing the two 4s first leaves the 7 alone with an empty stock.
    Table table({Card{Spade(4)}, Card{Heart(4)}, Card{Club(4)}, Card{Spade(7)}});
    table.Stock({Heart(9)});
    EXPECT_FALSE(Replay(table.Start(), {Pair(0, 1), kDraw}));
    EXPECT_FALSE(Replay(table.Start(), {Pair(0, 1)})) << "a line must end in a win";
}

TEST(Planner, APlannedDealIsProvenAndTheSameForTheSameSeed) {
    const Layout layout = BuildLayout({ShapeKind::Pyramid, 5, 2, 0});
    ASSERT_FALSE(layout.places.empty());
    TableShape shape;
    shape.coverers = Coverage(layout.places, layout.scale);
    DealRecipe recipe;
    recipe.kindCodes.assign(layout.places.size(), 1);
    recipe.kindCodes[3] = 0;  // a blank, so the line needs a joker
    recipe.kindCodes[5] = 13;
    recipe.jokers = 1;
    recipe.shape = &shape;
    recipe.ranks = {1, 2, 3, 4, 5, 6, 7, 8};
    recipe.suits = {0, 1, 2, 3};
    std::optional<PlannedDeal> planned;
    for (std::uint64_t seed = 1; !planned && seed < 20; ++seed)
        planned = PlanDeal(recipe, seed);
    ASSERT_TRUE(planned);
    const MatchState start = StartPosition(recipe.kindCodes, shape, planned->codes, 0);
    EXPECT_TRUE(Replay(start, planned->line)) << "the planned line itself wins";
    EXPECT_TRUE(Solve(start, 200000).line);
    EXPECT_NE(std::find(planned->codes.begin(), planned->codes.end(), kJokerCode), planned->codes.end());
}

TEST(Geometry, OverlapFollowsTheOutlineAndTheMarginsRefuseCloseCalls) {
    struct Case {
        CardPlace a, b;
        bool overlaps;
        bool fault;
    };
    // Scale 1: the card is 97.7 x 137.9 on the table; its points are set in by 2 x 0.8727.
    const Case cases[] = {
        {{0, 0, 0}, {98, 0, 0}, false, false},    // edge to edge: the corners are set in
        {{0, 0, 0}, {50, 0, 0}, true, false},     // half covered
        {{0, 0, 0}, {0, 140, 0}, false, false},   // just clear above
        {{0, 0, 0}, {96, 0, 0}, true, true},      // a corner point right on the edge
        {{0, 0, 0}, {120, 0, 45}, true, false},   // turned into the other card
        {{0, 0, 55}, {166, 0, 55}, false, true},  // corner to corner: an overlap the distance test misses
    };
    for (const Case& c : cases) {
        const bool fault = !GeometryFault({c.a, c.b}, 1.0).empty();
        EXPECT_EQ(fault, c.fault) << c.b.x << "," << c.b.y << " " << c.b.angle;
        // Where the margins refuse the layout, rounding may decide either way.
        if (!c.fault) {
            EXPECT_EQ(CardsOverlap(c.a, c.b, 1.0), c.overlaps) << c.b.x << "," << c.b.y;
        }
    }
    EXPECT_NE(GeometryFault({{320, 0, 0}}, 1.0), "") << "off the table area";
}

TEST(SolutionText, RoundTripsAndRefusesWhatIsNotAMove) {
    const std::vector<std::vector<Move>> lines{{kDraw, Pair(3, kReserveTop), Pair(12, 30)},
                                               {Pair(kReserveTop, 1)}};
    std::vector<std::vector<Move>> read;
    std::string error;
    ASSERT_TRUE(ReadSolutionText(SolutionText(lines), &read, &error)) << error;
    EXPECT_EQ(read, lines);
    for (const char* bad : {"draw\n", "deal 1\ndraw\n", "deal 0\nselect x tap 2\n", "deal 0\npick 1 tap 2\n"})
        EXPECT_FALSE(ReadSolutionText(bad, &read, &error)) << bad;
}

TEST(DealText, LinesTakeTheGamesForm) {
    EXPECT_EQ(DealLine({14, 7, 53}), "{666,\t14, 7, 53, },");
}

}  // namespace
}  // namespace levelgen
