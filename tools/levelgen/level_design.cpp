/*
 * Designs one level from its number and a seed, and converts the result to and from text.
 * DesignLevel settles ranks, special cards and turnovers once, then makes up to 20 attempts. In
 * each, ChooseLayout gives the places, Coverage says what covers what, PlaceSpecials sets the row
 * kinds, and PlanDeal proposes deals that Solve must also win. The scores of those wins set the
 * star limits. WriteLevel reads the first deal, so it needs a design that succeeded.
 * ReadSolutionText takes back the text of SolutionText.
 */
#include "tools/levelgen/level_design.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "tools/levelgen/deal_planner.h"
#include "tools/levelgen/plan_random.h"
#include "tools/levelgen/solver.h"

namespace levelgen {

namespace {

// Kind codes of the level file.
constexpr int kNormal = 1, kBlank = 0, kUpper = 2, kLower = 3, kRemover = 4, kLetterRow = 5;
// A suit symbol's kind is this value plus the suit number, so the club (suit 2) is 8.
constexpr int kSymbolFirst = 6;  // 6..9 spade, heart, club, diamond
constexpr int kRemoverRed = 11, kLetterRedRow = 12, kBandageRow = 13;
constexpr int kMossGreenRow = 14, kVineGreenRow = 15, kMossRedRow = 16, kVineRedRow = 17, kLeavesRow = 18;

// One bit each, so a mixed level can join several with | and PlaceSpecials can test them one by
// one.
enum Feature : unsigned {
    kFeatBlanks = 1u << 0,
    kFeatSymbols = 1u << 1,
    kFeatTriangles = 1u << 2,
    kFeatLetters = 1u << 3,
    kFeatRedLetters = 1u << 4,
    kFeatBandages = 1u << 5,
    kFeatGreenVines = 1u << 6,
    kFeatRedVines = 1u << 7,
    kFeatLeaves = 1u << 8,
};

// Where each special card first appears, on its own for a few levels; mixed from kMixedFrom.
struct Introduction {
    int from;
    unsigned feature;
};
// Must stay sorted by level, because FeaturesOf keeps the last entry whose level has been reached.
constexpr Introduction kIntroductions[] = {
    {10, kFeatBlanks},     {14, kFeatSymbols},    {18, kFeatTriangles},
    {22, kFeatLetters},    {26, kFeatRedLetters}, {29, kFeatBandages},
    {33, kFeatGreenVines}, {37, kFeatRedVines},   {40, kFeatLeaves},
};
constexpr int kMixedFrom = 44;

// Below kMixedFrom a level has at most one special: level 27 has passed 26 but not 29 and gets red
// letters, and levels under 10 get none. From there on the specials are drawn at random.
unsigned FeaturesOf(int level, PlanRandom& random) {
    if (level < kMixedFrom) {
        unsigned feature = 0;
        for (const Introduction& intro : kIntroductions)
            if (level >= intro.from) feature = intro.feature;
        return feature;
    }
    // Mixed: one to three of the known specials, some levels plain for a breather.
    if (level % 9 == 0) return 0;
    std::vector<unsigned> all;
    for (const Introduction& intro : kIntroductions)
        all.push_back(intro.feature);
    // Range leaves out its upper bound, so this gives 1 or 2 draws below level 120 and 1 to 3 from
    // there. The same special can be drawn twice, and then the level has fewer kinds than draws.
    const int count = std::min(3, 1 + random.Range(0, level < 120 ? 2 : 3));
    unsigned features = 0;
    for (int i = 0; i < count; ++i)
        features |= all[static_cast<std::size_t>(random.Range(0, static_cast<int>(all.size())))];
    return features;
}

// Table size wanted for a level: a curve rising from 12 towards 70, with a wave and a beat on top.
// Level 10 has a rise of 19.2, a wave of 1.06 and a beat of 1.18, which gives 24 cards. The clamp
// matters at the top, where the factors together could pass 92.
int TargetTableCards(int level) {
    if (level == 1) return 8;
    if (level == 2) return 10;
    const double rise = 12 + 58 * (1 - std::exp(-level / 75.0));
    const double wave = 1 + 0.14 * std::sin(level * 1.3);
    // Every tenth level a big one, every fifth after it a breather.
    const double beat = level % 10 == 0 ? 1.18 : (level % 10 == 5 ? 0.85 : 1.0);
    return std::clamp(static_cast<int>(std::lround(rise * wave * beat)), 8, 92);
}

// Shapes whose generators set angles themselves. They are held back until level 5 and get no extra
// tilt in the catalogue.
bool TurnedShape(ShapeKind kind) {
    return kind == ShapeKind::Ring || kind == ShapeKind::Fan || kind == ShapeKind::Butterfly ||
           kind == ShapeKind::Arch;
}

// Lists the plans ChooseLayout may pick from. The upper bounds on b keep the smallest layer of
// pyramids, diamonds and crosses from running empty.
std::vector<ShapePlan> Catalog() {
    std::vector<ShapePlan> plans;
    for (int a = 3; a <= 9; ++a)
        for (int b = 1; b <= std::min(4, a - 1); ++b)
            plans.push_back({ShapeKind::Pyramid, a, b, 0});
    // Grids always carry at least a second layer.
    for (int a = 3; a <= 7; ++a)
        for (int b = 2; b <= 6; ++b)
            for (int c = 2; c <= 4; ++c)
                plans.push_back({ShapeKind::StackedGrid, a, b, c});
    for (int a = 2; a <= 4; ++a)
        for (int b = 2; b <= 4; ++b)
            plans.push_back({ShapeKind::Peaks, a, b, 0});
    for (int a = 3; a <= 7; ++a)
        for (int b = 3; b <= 9; ++b)
            for (int c = 0; c <= 1; ++c)
                plans.push_back({ShapeKind::Cascades, a, b, c});
    for (int a = 2; a <= 6; ++a)
        for (int b = 1; b <= std::min(3, a - 1); ++b)
            plans.push_back({ShapeKind::Diamond, a, b, 0});
    // Even counts let the inner ring, used when c is 3, take exactly half of the outer one.
    for (int a = 8; a <= 16; a += 2)
        for (int b = 150; b <= 230; b += 40)
            for (int c = 0; c <= 3; ++c)
                plans.push_back({ShapeKind::Ring, a, b, c});
    for (int a = 5; a <= 10; ++a)
        for (int b = 20; b <= 40; b += 10)
            for (int c = 1; c <= 4; ++c)
                plans.push_back({ShapeKind::Fan, a, b, c});
    for (int a = 3; a <= 8; ++a)
        for (int b = 10; b <= 20; b += 10)
            for (int c = 0; c <= 4; c += 2)
                plans.push_back({ShapeKind::Butterfly, a, b, c});
    for (int a = 5; a <= 11; a += 2)
        for (int b = 170; b <= 210; b += 40)
            for (int c = 1; c <= 3; ++c)
                plans.push_back({ShapeKind::Arch, a, b, c});
    for (int a = 2; a <= 5; ++a)
        for (int b = 1; b <= std::min(4, a); ++b)
            plans.push_back({ShapeKind::Cross, a, b, 0});
    // The upright shapes again with their side cards leaning outward.
    const std::size_t upright = plans.size();
    for (std::size_t i = 0; i < upright; ++i) {
        if (TurnedShape(plans[i].kind)) continue;
        for (const int tilt : {6, 12}) {
            // A copy, not a reference: push_back may move the list's storage while the plan is in
            // use.
            ShapePlan leaning = plans[i];
            leaning.tilt = tilt;
            plans.push_back(leaning);
        }
    }
    return plans;
}

// A layout near the level's size: the shape kinds take turns by level (turned cards from level 5), so
// two levels running never share a shape unless nothing else fits.
Layout ChooseLayout(int level, PlanRandom& random, int attempt) {
    // Built once and unchanged afterwards, so the plan pointers gathered below stay valid.
    static const std::vector<ShapePlan> catalog = Catalog();
    const int target = TargetTableCards(level);
    const int kinds = static_cast<int>(ShapeKind::Count);
    for (int widen = 0; widen < 6; ++widen) {
        // The allowed distance starts at 8 percent and grows by 8 each round, but is at least 2
        // cards. A target of 50 accepts 46 to 54 cards at first, and 26 to 74 in the last round.
        const int tolerance = std::max(2, target * (8 + widen * 8) / 100);
        // The kinds that have a shape of about this size, in turn by level.
        std::vector<std::vector<const ShapePlan*>> byKind(static_cast<std::size_t>(kinds));
        for (const ShapePlan& plan : catalog) {
            if (level < 5 && (TurnedShape(plan.kind) || plan.tilt != 0)) continue;
            const int count = ShapeCardCount(plan);
            if (std::abs(count - target) <= tolerance && count <= 95)
                byKind[static_cast<std::size_t>(plan.kind)].push_back(&plan);
        }
        std::vector<int> present;
        for (int kind = 0; kind < kinds; ++kind)
            if (!byKind[static_cast<std::size_t>(kind)].empty()) present.push_back(kind);
        const int presentCount = static_cast<int>(present.size());
        for (int turn = 0; turn < presentCount; ++turn) {
            // Adding attempt makes a retry of the same level start at another kind. When no kind
            // is present the loop does not run, so there is no division by zero.
            const int kind = present[static_cast<std::size_t>((level * 3 + attempt + turn) % presentCount)];
            const std::vector<const ShapePlan*>& near = byKind[static_cast<std::size_t>(kind)];
            const int picks = static_cast<int>(near.size());
            const int start = random.Range(0, std::max(1, picks));
            // Goes once round the plans of this kind from a random start, because a plan with the
            // right count may still fit at no scale.
            for (int k = 0; k < picks; ++k) {
                Layout layout = BuildLayout(*near[static_cast<std::size_t>((start + k) % picks)]);
                if (!layout.places.empty() && layout.places.size() <= 99) return layout;
            }
        }
    }
    return {};
}

// Rows that lie under `row`'s cover, directly or through others.
std::vector<std::set<int>> CoveredBy(const TableShape& shape) {
    const int n = static_cast<int>(shape.coverers.size());
    std::vector<std::set<int>> above(static_cast<std::size_t>(n));
    for (int row = n - 1; row >= 0; --row)
        for (const int up : shape.coverers[static_cast<std::size_t>(row)]) {
            above[static_cast<std::size_t>(row)].insert(up);
            above[static_cast<std::size_t>(row)].insert(above[static_cast<std::size_t>(up)].begin(),
                                                        above[static_cast<std::size_t>(up)].end());
        }
    return above;
}

// Hands out special kinds to rows that are still plain. PickRow chooses among them and Place marks
// the choice, so a special does not overwrite an earlier one. The generator is shared with the
// caller, so each pick advances the caller's random sequence too.
class Placer {
  public:
    Placer(const TableShape& shape, PlanRandom& random)
        : random_(random), above_(CoveredBy(shape)), kinds_(shape.coverers.size(), kNormal) {}

    std::vector<int>& kinds() { return kinds_; }

    // A plain row whose covers satisfy `fits`; -1 when none.
    template <class Fits>
    int PickRow(Fits fits) {
        // Collects the fitting rows first and then draws once, so each has the same chance.
        std::vector<int> free;
        for (int row = 0; row < static_cast<int>(kinds_.size()); ++row)
            if (kinds_[static_cast<std::size_t>(row)] == kNormal && fits(row)) free.push_back(row);
        if (free.empty()) return -1;
        return free[static_cast<std::size_t>(random_.Range(0, static_cast<int>(free.size())))];
    }
    static bool Any(int) { return true; }
    // No row of kind in `kinds` lies above `row`.
    bool NoneAbove(int row, std::initializer_list<int> kinds) const {
        for (const int up : above_[static_cast<std::size_t>(row)])
            for (const int kind : kinds)
                if (kinds_[static_cast<std::size_t>(up)] == kind) return false;
        return true;
    }
    // `row` lies above no row of kind in `kinds`.
    bool NoneBelow(int row, std::initializer_list<int> kinds) const {
        // Only lower numbers need checking, since a row can cover only rows drawn before it.
        for (int low = 0; low < row; ++low)
            for (const int kind : kinds)
                if (kinds_[static_cast<std::size_t>(low)] == kind &&
                    above_[static_cast<std::size_t>(low)].count(row))
                    return false;
        return true;
    }
    bool Place(int kind, int row) {
        // Accepts the -1 of PickRow, so the two calls can be nested. A full table then simply gets
        // fewer specials.
        if (row < 0) return false;
        kinds_[static_cast<std::size_t>(row)] = kind;
        return true;
    }

  private:
    PlanRandom& random_;
    std::vector<std::set<int>> above_;
    std::vector<int> kinds_;
};

struct Specials {
    std::vector<int> kinds;
    int jokers = 0;
    int leavesLayer = 0;
};

// Places the level's special cards; counts grow with the level and the table.
Specials PlaceSpecials(const TableShape& shape, unsigned features, int level, PlanRandom& random) {
    Placer placer(shape, random);
    const int rows = static_cast<int>(shape.coverers.size());
    // Grows by one every 60 levels and stops at 4: level 59 gives 1, level 130 gives 3.
    const int step = std::min(4, 1 + level / 60);
    const auto count = [&](int low, int high) {
        // The first term keeps specials to about a sixth of the table. With 40 rows at level 130,
        // count(2, 3) draws 2 or 3, adds 2 and gives 4 or 5, below the limit of 7.
        return std::min(rows / 6 + 1, random.Range(low, high + 1) + step - 1);
    };
    Specials specials;
    if (features & kFeatBlanks) {
        // Jokers are counted by blanks actually placed, not by blanks wanted, so the planner may
        // deal one for each blank.
        const int n = count(2, 3);
        for (int i = 0; i < n; ++i)
            if (placer.Place(kBlank, placer.PickRow(Placer::Any))) ++specials.jokers;
    }
    if (features & kFeatSymbols) {
        const int n = count(2, 3);
        for (int i = 0; i < n; ++i)
            placer.Place(kSymbolFirst + random.Range(0, 4), placer.PickRow(Placer::Any));
    }
    if (features & kFeatTriangles) {
        // Halves that never lie over one another, so every half comes free in the end.
        const int n = std::max(1, count(1, 2) - 1);
        // Looks both ways, because a new half could lie under an existing one or over it.
        const auto fits = [&](int row) {
            return placer.NoneAbove(row, {kUpper, kLower}) && placer.NoneBelow(row, {kUpper, kLower});
        };
        // A deep upper half may leave no place for its lower half: try others.
        for (int i = 0, tries = 0; i < n && tries < 12; ++tries) {
            const int upper = placer.PickRow(fits);
            if (upper < 0) break;
            // The upper half must be on the table before the lower is picked, so that fits also
            // keeps the two halves of one pair apart.
            placer.Place(kUpper, upper);
            const int lower = placer.PickRow(fits);
            if (lower < 0) {
                // Makes the row plain again so no half stays without a partner. Only i counts
                // finished pairs, while tries ends the search after 12 rounds.
                placer.Place(kNormal, upper);
                continue;
            }
            placer.Place(kLower, lower);
            ++i;
        }
    }
    // The letters go down first because the test for the removers looks at letters already placed.
    const auto lettersWithRemovers = [&](int letter, int remover) {
        const int n = count(1, 2);
        for (int i = 0; i < n; ++i)
            placer.Place(letter, placer.PickRow(Placer::Any));
        // One remover more than letters, none of them under a letter.
        for (int i = 0; i <= n; ++i)
            placer.Place(remover, placer.PickRow([&](int row) { return placer.NoneAbove(row, {letter}); }));
    };
    if (features & kFeatLetters) lettersWithRemovers(kLetterRow, kRemover);
    if (features & kFeatRedLetters) lettersWithRemovers(kLetterRedRow, kRemoverRed);
    if (features & kFeatBandages) {
        const int n = count(2, 4);
        for (int i = 0; i < n; ++i)
            placer.Place(kBandageRow, placer.PickRow(Placer::Any));
    }
    // Places the vines first, then each moss on a row with no vine of its own colour above it.
    // Below level 60 there is one moss, since count gives at most 2 and one is taken off.
    const auto vines = [&](int moss, int vine) {
        const int mosses = std::max(1, count(1, 2) - 1);
        const int vineCount = count(2, 3);
        for (int i = 0; i < vineCount; ++i)
            placer.Place(vine, placer.PickRow(Placer::Any));
        for (int i = 0; i < mosses; ++i)
            placer.Place(moss, placer.PickRow([&](int row) { return placer.NoneAbove(row, {vine}); }));
    };
    if (features & kFeatGreenVines) vines(kMossGreenRow, kVineGreenRow);
    if (features & kFeatRedVines) vines(kMossRedRow, kVineRedRow);
    if (features & kFeatLeaves) {
        const int n = count(2, 3);
        for (int i = 0; i < n; ++i)
            placer.Place(kLeavesRow, placer.PickRow(Placer::Any));
        // Level 40 gives 1 or 2, and from level 140 it is 3. The field stays 0 on levels without
        // leaves, and WriteLevel then leaves the tag out.
        specials.leavesLayer = std::min(3, 1 + level / 70 + random.Range(0, 2));
    }
    specials.kinds = placer.kinds();
    return specials;
}

// Halves round away from zero, so 75 becomes 80.
int RoundTo10(double value) {
    return static_cast<int>(std::lround(value / 10.0)) * 10;
}

// Scored pairs in a line (absorptions and draws score nothing; every pair but two jokers scores).
int PairsIn(const MatchState& start, const std::vector<Move>& line) {
    MatchState state = start;
    int pairs = 0;
    for (const Move& move : line) {
        const int before = state.score();
        state.Apply(move);
        pairs += state.score() != before ? 1 : 0;
    }
    return pairs;
}

}  // namespace

// Returns a complete design, or sets *error and returns one without deals when all attempts fail.
// The outcome depends only on level and seed, since all random numbers come from generators seeded
// with those two and the attempt number. The caller must pass a valid error pointer.
LevelDesign DesignLevel(int level, std::uint64_t seed, std::string* error) {
    LevelDesign design;
    design.level = level;
    design.guideSteps = level == 1 ? 3 : (level == 2 ? 2 : 0);
    design.suits = {0, 1, 2, 3};
    // Drives the choices shared by all attempts. Each attempt has a generator of its own, so a
    // retry changes layout and deals but not ranks, specials or turnovers.
    PlanRandom levelRandom(seed * 1000003ull + static_cast<std::uint64_t>(level));

    // One more rank every five levels: 6 at level 1, 10 at level 20, and all 13 from level 35.
    const int rankCount = std::min(13, 6 + level / 5);
    std::vector<int> ranks;
    for (int r = 1; r <= 13; ++r)
        ranks.push_back(r);
    // Shuffles the ranks, after which the first rankCount are kept and sorted. The bound i + 1
    // lets a rank stay where it is.
    for (int i = 12; i > 0; --i)
        std::swap(ranks[static_cast<std::size_t>(i)],
                  ranks[static_cast<std::size_t>(levelRandom.Range(0, i + 1))]);
    ranks.resize(static_cast<std::size_t>(rankCount));
    std::sort(ranks.begin(), ranks.end());
    design.ranks = ranks;

    const unsigned features = FeaturesOf(level, levelRandom);
    // Turnover cards from level 6; later levels hold one or two beside a smaller stock.
    int turnovers = 0;
    if (level >= 6 && level < 10) turnovers = 1;
    // Range leaves out its upper bound: 0 or 1 turnovers up to level 99, and 0 to 2 from level
    // 100.
    if (level >= 10) turnovers = levelRandom.Range(0, level < 100 ? 2 : 3);

    for (int attempt = 0; attempt < 20; ++attempt) {
        PlanRandom random(seed * 7919ull + static_cast<std::uint64_t>(level) * 104729ull +
                          static_cast<std::uint64_t>(attempt));
        Layout layout = ChooseLayout(level, random, attempt);
        if (layout.places.empty()) continue;
        TableShape shape;
        shape.coverers = Coverage(layout.places, layout.scale);
        // The last four attempts drop the specials, so a level whose specials keep failing can
        // still come out plain.
        const Specials specials = PlaceSpecials(shape, attempt < 16 ? features : 0, level, random);
        shape.leavesLayer = specials.leavesLayer;

        const int rows = static_cast<int>(layout.places.size());
        DealRecipe recipe;
        recipe.kindCodes = specials.kinds;
        recipe.shape = &shape;
        recipe.turnovers = turnovers;
        // With turnover cards the dealt stock is short, so the line comes back through the reserve.
        recipe.stockCards = kMaxStockWithTurnovers - turnovers;
        // With 40 rows on the first attempt this is 16 + 4 = 20 cards, within the limits. Each
        // retry deals one more, which gives the planner more room.
        if (turnovers > 0) recipe.stockCards = std::clamp(rows * 2 / 5 + 4 + attempt, 8, recipe.stockCards);
        // Spare cards shrink with the level and grow with retries: level 100 starts at 6 - 2 = 4
        // and has 6 by attempt 6.
        recipe.extraStock = std::max(2, 6 - level / 40) + (attempt / 3);
        recipe.jokers = specials.jokers;
        recipe.ranks = ranks;
        recipe.suits = design.suits;
        // Level 100 gives 55 percent here and 15 percent for the junk draw; the caps are reached
        // at levels 200 and 250.
        recipe.tablePairPercent = std::min(75, 35 + level / 5);
        recipe.junkDrawPercent = std::min(30, 5 + level / 10);
        recipe.chainPercent = 80;

        std::vector<std::vector<int>> deals;
        std::vector<std::vector<Move>> solutions;
        std::vector<int> bestScores;
        std::vector<int> mixedScores;
        long nodes = 0;
        for (int k = 0; k < kFixedDeals; ++k) {
            bool proven = false;
            // Each deal gets up to 40 seeds. If one deal cannot be proven, the whole attempt is
            // dropped, because a design needs all kFixedDeals on the same layout.
            for (int tryDeal = 0; tryDeal < 40 && !proven; ++tryDeal) {
                const std::uint64_t dealSeed = random.Next();
                const auto planned = PlanDeal(recipe, dealSeed);
                if (!planned) continue;
                // The planned codes hold table rows and stock in one list, so taking off the
                // ranked rows leaves the stock size. Turnover cards share the same limit.
                const int stock = static_cast<int>(planned->codes.size()) - RankedRows(specials.kinds);
                if (stock + turnovers > kMaxStockWithTurnovers) continue;
                const MatchState start = StartPosition(specials.kinds, shape, planned->codes, turnovers);
                // The solver starts from the position alone and does not see the planned line, so
                // its win is separate proof that the deal can be solved.
                const SolveResult solved = Solve(start, 150000, 3);
                nodes += solved.nodes;
                if (!solved.line) continue;
                int best = solved.finalScore;
                // The planned line may score higher than the solver's, as it was built to run
                // colour chains. The better of the two is kept.
                if (const auto planEnd = Replay(start, planned->line))
                    best = std::max(best, WinScore(*planEnd));
                const auto solvedEnd = Replay(start, *solved.line);
                const int pairs = PairsIn(start, *solved.line);
                // What the solver's line would score with no colour chain: 5 a pair and 10 for
                // each entry left in the stock. 20 pairs with 4 left give 140.
                mixedScores.push_back(pairs * 5 + 10 * static_cast<int>(solvedEnd->stock().size()));
                bestScores.push_back(best);
                deals.push_back(planned->codes);
                solutions.push_back(*solved.line);
                proven = true;
            }
            if (!proven) break;
        }
        if (static_cast<int>(deals.size()) < kFixedDeals) continue;

        // The lowest best score keeps the stars within reach on each deal, and the highest mixed
        // score guards against the deal that is easiest to win without chains.
        const int best = *std::min_element(bestScores.begin(), bestScores.end());
        const int mixed = *std::max_element(mixedScores.begin(), mixedScores.end());
        // The third star asks for colour chains: above every all-mixed win, below the planned lines.
        int t2 = std::max(RoundTo10(best * 0.75), mixed + 10);
        // Reach comes before the mixed limit: with best 120 and mixed 115 the line above gives
        // 125, and this brings it down to 110.
        if (t2 >= best) t2 = std::max(10, best - 10);
        // Lower stars are shares of the third. With best 300 and mixed 150, t2 is 230, t1 is 138
        // rounded to 140, and t0 is 80.
        int t1 = std::max(10, RoundTo10(t2 * 0.6));
        int t0 = std::max(5, RoundTo10(t2 * 0.35));
        // Small scores can round to equal limits, so these two steps keep them rising, and t1 must
        // be settled before t0. With t2 at 10, t1 falls from 10 to 5 and t0 from 5 to 2.
        if (t1 >= t2) t1 = t2 - 5;
        if (t0 >= t1) t0 = t1 - 3;
        design.stars = {std::max(1, t0), std::max(2, t1), std::max(3, t2)};

        design.layout = std::move(layout);
        design.kindCodes = specials.kinds;
        // Moved only now, because the recipe points at this shape while the deals are being
        // planned.
        design.shape = std::move(shape);
        design.turnovers = turnovers;
        design.deals = std::move(deals);
        design.solutions = std::move(solutions);
        design.solverNodes = nodes;
        return design;
    }
    *error = fmt::format("level {}: no layout and deal could be proven", level);
    return design;
}

// Counts the rows that use up a code, which is where the table part of a deal's code list ends and
// the stock begins.
int RankedRows(const std::vector<int>& kinds) {
    int ranked = 0;
    for (const int kind : kinds)
        ranked += KindCodeTakesCode(kind) ? 1 : 0;
    return ranked;
}

// Pads to three digits, so level 7 is level007.xml, while its deal file is level7.txt.
std::string LevelFileName(int level) {
    return fmt::format("level{:03d}.xml", level);
}

std::string DealFileName(int level) {
    return fmt::format("level{}.txt", level);
}

// The same name as the deal file, so the two must be written to different folders.
std::string SolutionFileName(int level) {
    return fmt::format("level{}.txt", level);
}

// A comma and a space follow each code, the last one too: codes 5 and 18 end the line with "5, 18,
// },".
std::string DealLine(const std::vector<int>& codes) {
    std::string line = "{666,\t";
    for (const int code : codes)
        line += fmt::format("{}, ", code);
    return line + "},";
}

// Deals are numbered from 0 in list order, and ReadSolutionText insists on that numbering.
std::string SolutionText(const std::vector<std::vector<Move>>& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        text += fmt::format("deal {}\n", k);
        for (const Move& move : lines[k])
            text += MoveText(move) + "\n";
    }
    return text;
}

// Returns false at the first line it cannot read, with its number in *error; lines then holds what
// was read up to there. An empty line counts as unreadable.
bool ReadSolutionText(const std::string& text, std::vector<std::vector<Move>>* lines, std::string* error) {
    lines->clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    const auto name = [](const std::string& word, int* out) {
        if (word == "reserve") {
            *out = kReserveTop;
            return true;
        }
        // At most three digits and nothing else, so stoi can neither throw nor overflow.
        if (word.empty() || word.size() > 3 || !std::all_of(word.begin(), word.end(), ::isdigit))
            return false;
        *out = std::stoi(word);
        return true;
    };
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string first, second, third, fourth;
        words >> first >> second >> third >> fourth;
        if (first == "deal") {
            // The heading must equal the number of deals read so far, so a skipped or repeated
            // deal is caught at once.
            if (second != std::to_string(lines->size())) {
                *error = fmt::format("line {}: deal {} out of order", number, second);
                return false;
            }
            lines->emplace_back();
            continue;
        }
        if (lines->empty()) {
            *error = fmt::format("line {}: a move before the first deal", number);
            return false;
        }
        if (first == "draw" && second.empty()) {
            lines->back().push_back({MoveKind::Draw, kReserveTop, kReserveTop});
            continue;
        }
        // Select lines come back as Pair, whatever kind of move was written; the text form read
        // here has no separate word for an Absorb.
        Move move{MoveKind::Pair, 0, 0};
        if (first != "select" || third != "tap" || !name(second, &move.selected) ||
            !name(fourth, &move.tapped)) {
            *error = fmt::format("line {}: \"{}\" is not a move", number, line);
            return false;
        }
        lines->back().push_back(move);
    }
    return true;
}

// Builds the three texts of a finished design. It needs at least one deal and a non-empty pool,
// since it reads the first deal and divides by the pool size.
LevelTexts WriteLevel(const LevelDesign& design) {
    LevelTexts texts;
    // Rows are groups of seven numbers in one flat list: first a group with the scale code in
    // sixth place, then one for each card, then seven zeros to close.
    std::string rows = fmt::format("0,0,0,0,0,{},0,", design.layout.scaleCode);
    for (std::size_t i = 0; i < design.layout.places.size(); ++i) {
        const CardPlace& place = design.layout.places[i];
        // Writes y before x, each with an offset, so a card at (0, 0) comes out as 741,360. Kinds
        // and places are matched by index and must have the same length.
        rows +=
            fmt::format("{},0,0,{},{},{},0,", design.kindCodes[i], place.y + 741, place.x + 360, place.angle);
    }
    rows += "0,0,0,0,0,0,0";

    std::vector<int> stage(14, 0);
    stage[0] = design.level;
    stage[3] = design.turnovers;
    stage[9] = design.stars[0];
    stage[10] = design.stars[1];
    stage[11] = design.stars[2];
    const int ranked = RankedRows(design.kindCodes);
    const int total = static_cast<int>(design.deals.front().size());
    const int pool = static_cast<int>(design.ranks.size() * design.suits.size());
    // Rounds up to the number of full pools that cover the first deal: 60 codes from 10 ranks and
    // 4 suits give (60 + 39) / 40 = 2.
    stage[13] = (total + pool - 1) / pool;

    // GenData: entries 0..3 enable club, spade, heart, diamond; 4..16 the ranks ace to king.
    std::vector<int> gens(18, 0);
    // Turns this program's suit order (spade, heart, club, diamond) into the file's, which puts
    // club first.
    constexpr int kEntryOfSuit[4] = {1, 2, 0, 3};
    for (const int suit : design.suits)
        gens[static_cast<std::size_t>(kEntryOfSuit[suit])] = 1;
    // Rank 1 lands on entry 4 and rank 13 on entry 16.
    for (const int rank : design.ranks)
        gens[static_cast<std::size_t>(rank + 3)] = 1;

    const auto join = [](const std::vector<int>& values) {
        std::string out;
        for (std::size_t i = 0; i < values.size(); ++i)
            out += (i ? "," : "") + std::to_string(values[i]);
        return out;
    };
    texts.levelXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n";
    texts.levelXml += "<LevelData>" + rows + "</LevelData>\n";
    texts.levelXml += "<StageData>" + join(stage) + "</StageData>\n";
    texts.levelXml += "<GenData>" + join(gens) + "</GenData>\n";
    texts.levelXml += fmt::format("<PreData>{}</PreData>\n", std::max(total, ranked));
    if (design.guideSteps > 0)
        texts.levelXml += fmt::format("<GuideStep>{}</GuideStep>\n", design.guideSteps);
    if (design.shape.leavesLayer > 0)
        texts.levelXml += fmt::format("<LeavesLayer>{}</LeavesLayer>\n", design.shape.leavesLayer);
    texts.levelXml += "</Root>\n";

    // One line for each deal, in the same order as the solutions, so deal k of the solution text
    // belongs to line k here, counting from 0.
    for (const auto& deal : design.deals)
        texts.dealText += DealLine(deal) + "\n";
    texts.solution = SolutionText(design.solutions);
    return texts;
}

}  // namespace levelgen
