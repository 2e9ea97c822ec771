/*
 * Looks for a winning line by depth-first search and checks it by playing it again. Solve splits
 * the node limit into rounds and gives each a fresh Search with its own seed. Run copies the state
 * for each move it tries, in the sequence set by Ordered, and remembers the hashes of the
 * positions it has entered. The first line that wins goes through Replay, whose end position gives
 * the final score.
 */
#include "tools/levelgen/solver.h"

#include <algorithm>
#include <unordered_set>

#include "tools/levelgen/plan_random.h"

namespace levelgen {

namespace {

class Search {
  public:
    // Turns the coverage round: if row 3 is covered by row 7, covers_[7] holds 3. Opens needs this
    // direction to find what a leaving card lies on.
    Search(const MatchState& start, long limit, std::uint64_t seed) : limit_(limit), random_(seed) {
        covers_.resize(static_cast<std::size_t>(start.rows()));
        for (int row = 0; row < start.rows(); ++row)
            for (const int above : start.Coverers(row))
                covers_[static_cast<std::size_t>(above)].push_back(row);
    }

    // On success `line` holds the moves to the win; on failure it is as it came in. False can also
    // mean that the limit was reached, so it does not prove a position hopeless.
    bool Run(const MatchState& state, std::vector<Move>& line) {
        if (state.Won()) return true;
        if (state.Lost() || nodes_ >= limit_) return false;
        // The hash goes in before the moves are tried, so a position reached again is cut off even
        // while it is still being searched further up.
        if (!seen_.insert(state.Hash()).second) return false;
        ++nodes_;
        for (const Move& move : Ordered(state)) {
            MatchState next = state;
            next.Apply(move);
            if (next.Lost()) continue;
            line.push_back(move);
            if (Run(next, line)) return true;
            line.pop_back();
            if (nodes_ >= limit_) return false;
        }
        return false;
    }
    long nodes() const { return nodes_; }

  private:
    std::vector<Move> Ordered(const MatchState& state) {
        std::vector<Move> moves = state.LegalMoves();
        // Each blank leaves the table only with a joker, and a joker pairs once: while the jokers left are
        // no more than the blanks, none goes to another card.
        int blanks = 0, jokers = 0;
        // Jokers count wherever they still are, in the stock and reserve too, but blanks only on
        // the table.
        for (std::size_t id = 0; id < state.cards().size(); ++id) {
            const Card& card = state.cards()[id];
            const Pile pile = state.PileOf(static_cast<int>(id));
            if (pile == Pile::Gone) continue;
            jokers += card.IsJoker() ? 1 : 0;
            blanks += pile == Pile::Table && card.code == 0 && card.marks == 0 ? 1 : 0;
        }
        // One joker for two blanks cannot clear the table, so the position is given up without
        // moves.
        if (jokers < blanks) return {};
        const bool spareJokers = jokers > blanks;
        std::vector<std::pair<int, Move>> ranked;
        ranked.reserve(moves.size());
        for (const Move& move : moves) {
            int value = 0;
            // A table pair that opens two cards gets 400 + 50 = 450, a reserve pair that opens
            // none 300, and a draw 0. A spare joker used on an ordinary card starts at -100 or
            // -200, so it comes after the draw unless it opens several cards.
            if (move.kind == MoveKind::Pair) {
                const Card& a = state.CardOf(move.selected);
                const Card& b = state.CardOf(move.tapped);
                const bool joker = a.IsJoker() || b.IsJoker();
                const bool blank = (a.code == 0 && a.marks == 0) || (b.code == 0 && b.marks == 0);
                // A blank leaves only with a joker: spend jokers there first, elsewhere last.
                if (joker && blank)
                    value = 1000;
                else if (joker && !spareJokers)
                    continue;
                else
                    value = (move.tapped == kReserveTop ? 300 : 400) + Opens(state, move) * 25 -
                            (joker ? 500 : 0);
            } else if (move.kind == MoveKind::Absorb) {
                value = 350;
            }
            // Adds 0 to 14, less than the 25 for one opened card, so the seed reorders near ties
            // without overturning that difference.
            value += random_.Range(0, 15);
            ranked.emplace_back(value, move);
        }
        // Equal values keep the order of LegalMoves, which makes a round repeatable.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        moves.clear();
        for (const auto& entry : ranked)
            moves.push_back(entry.second);
        return moves;
    }

    // Table cards the move's two cards are the last covers of.
    int Opens(const MatchState& state, const Move& move) const {
        // A row that lies under both cards is counted once for each of them. The reserve's top
        // covers nothing and is skipped.
        int opened = 0;
        const int gone[2] = {move.selected, move.tapped};
        for (const int card : gone) {
            if (card == kReserveTop) continue;
            for (const int low : covers_[static_cast<std::size_t>(card)]) {
                bool free = state.PileOf(low) == Pile::Table;
                for (const int above : state.Coverers(low))
                    if (above != gone[0] && above != gone[1] && state.PileOf(above) == Pile::Table)
                        free = false;
                opened += free ? 1 : 0;
            }
        }
        return opened;
    }

    long limit_;
    long nodes_ = 0;
    PlanRandom random_;
    std::vector<std::vector<int>> covers_;  // covers_[j]: the rows card j lies over
    std::unordered_set<std::uint64_t> seen_;
};

}  // namespace

SolveResult Solve(const MatchState& start, long nodeLimit, int restarts) {
    SolveResult result;
    // A limit of 300000 in 3 rounds gives 100000 each, and a round gets at least 1. With no
    // restarts the loop does not run and the result has no line.
    const long perRound = std::max(1L, nodeLimit / std::max(1, restarts));
    for (int round = 0; round < restarts; ++round) {
        Search search(start, perRound, 0x5eed0000u + static_cast<std::uint64_t>(round));
        std::vector<Move> line;
        const bool won = search.Run(start, line);
        result.nodes += search.nodes();
        if (won) {
            if (const auto end = Replay(start, line)) result.finalScore = WinScore(*end);
            result.line = std::move(line);
            return result;
        }
    }
    return result;
}

// An empty line succeeds only from a won start, and moves that go on after the win are illegal and
// fail the line.
std::optional<MatchState> Replay(const MatchState& start, const std::vector<Move>& line) {
    MatchState state = start;
    for (const Move& move : line) {
        if (!state.Apply(move) || state.Lost()) return std::nullopt;
    }
    if (!state.Won()) return std::nullopt;
    return state;
}

}  // namespace levelgen
