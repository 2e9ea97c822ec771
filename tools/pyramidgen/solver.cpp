/*
 * Searches for a winning line by copying the board for each candidate move, playing the move on
 * the copy and going deeper from there. StartBoard makes the one position that both the search and
 * the later replay begin from, and Play applies a move in both, so a found line replays as it was
 * searched. A hash of the board keeps the search from expanding a position twice and also shows
 * when a move was refused. The two text functions turn a line of moves into a compact string and
 * back.
 */
#include "tools/pyramidgen/solver.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_set>

namespace pyramidgen {

// The order matters: the deal comes first, then the reveal, then the first draw, which is
// therefore not part of a solved line.
pyramid::Board StartBoard(const pyramid::Layout& layout, int level, std::uint32_t seed) {
    pyramid::Board board;
    pyramid::DealOptions options;
    options.level = level;
    options.openLevels = level;
    options.variant = 1;
    // The offset set from it below is the seed's last decimal digit, 0 to 9: seed 2654435778 gives
    // 8.
    options.seed = seed;
    // The game takes its rank offset from the deal's seed the same way.
    options.cardValueAdd = static_cast<int>(seed % 10);
    board.Deal(layout, options);
    board.Reveal();
    board.Draw();
    return board;
}

// Changes the board in place. A refused move returns None, as does a move after which play goes
// on, so a caller that must tell them apart has to compare the boards.
pyramid::Verdict Play(pyramid::Board& board, const Move& move) {
    pyramid::TapResult result = pyramid::TapResult::Ignored;
    switch (move.kind) {
        case Move::Draw:
            result = board.Draw();
            break;
        case Move::Take:
            result = board.Tap(move.card);
            break;
        case Move::Boss:
            // Taps the last boss card; with none left the result stays Ignored.
            if (!board.bossCardList().empty()) result = board.Tap(board.bossCardList().back());
            break;
        case Move::Save:
            result = board.TapSaveSlot();
            break;
    }
    if (result == pyramid::TapResult::Ignored || result == pyramid::TapResult::Covered)
        return pyramid::Verdict::None;
    // Bonuses started by the tap are settled here, each closed with FinishPending before the next
    // one. A leaf keeps the waste top and adds its cards one call at a time, while a candy drops
    // the waste top and adds three in one call.
    for (pyramid::PendingBonus bonus : board.TakeStartedBonuses()) {
        if (bonus == pyramid::PendingBonus::Leaf) {
            for (int i = 0; i < 5; ++i)
                board.AddHandCards(1);
        } else if (bonus == pyramid::PendingBonus::Candy) {
            board.DiscardWasteTop();
            board.AddHandCards(3);
        } else {
            board.DiscardWasteTop();
            for (int id : board.BonusTargets(bonus))
                board.CollectCard(id);
        }
        board.FinishPending();
    }
    // Asked last, so that the verdict counts what the bonuses changed.
    return board.OnPickComplete();
}

namespace {

// Hashes what tells two positions apart in the search. The draw pile and the boss cards enter by
// count only, and equal keys are treated as the same position.
std::uint64_t Key(const pyramid::Board& b) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (int id : b.tableCardList())
        mix(static_cast<std::uint64_t>(id) * 31 + static_cast<std::uint64_t>(b.card(id).cardValue));
    mix(b.handCardList().size() + 1000);
    mix(static_cast<std::uint64_t>(b.currentValue + 200));
    mix(static_cast<std::uint64_t>(b.savedCard() + 7));
    mix(b.bossCardList().size() + 77);
    mix(static_cast<std::uint64_t>(b.currentTargetCombo) + 313);
    // Combos from 6 up count as equal: 6 and 9 both mix in 925.
    mix(static_cast<std::uint64_t>(std::min(b.currentCombo, 6)) + 919);
    return h;
}

// The state of one search, shared by the recursive calls. `path` holds the moves from the start to
// the board being expanded.
struct Search {
    int nodes = 0;
    int limit = 0;
    std::unordered_set<std::uint64_t> seen;
    std::vector<Move> path;
    std::optional<Line> found;

    bool Run(const pyramid::Board& board) {
        // Each call counts as a node, so with a limit of 1000 the 1001st call gives up.
        if (++nodes > limit || found) return found.has_value();
        // Keys are not removed on the way back, so a position reached again by another order of
        // moves is dropped at once.
        if (!seen.insert(Key(board)).second) return false;
        std::vector<Move> moves;
        const int waste = board.currentValue;
        std::vector<int> takes;
        for (int id : board.tableCardList()) {
            const pyramid::CardState& c = board.card(id);
            // Only a free card whose value adjoins the waste card can be taken.
            if (!c.isPressed && !c.Blocked() && pyramid::Board::Adjoins(c.cardValue, waste))
                takes.push_back(id);
        }
        // Gold cards and cards that free others first.
        std::stable_sort(takes.begin(), takes.end(), [&board](int a, int b) {
            // Gold comes first, then the larger x. The stable sort keeps list order for ties, so
            // the search runs the same way each time.
            const bool ga = board.card(a).isGold, gb = board.card(b).isGold;
            if (ga != gb) return ga;
            return board.card(a).x > board.card(b).x;
        });
        for (int id : takes)
            moves.push_back({Move::Take, id});
        // Moves are tried in this order: takes, save, draw, boss. The save tap is offered
        // unchecked, as a refused one is dropped below.
        if (board.layout().UsesSave()) moves.push_back({Move::Save, -1});
        if (!board.handCardList().empty()) moves.push_back({Move::Draw, -1});
        if (!board.bossCardList().empty()) moves.push_back({Move::Boss, -1});
        for (const Move& move : moves) {
            // A copy, so the next candidate starts from the unchanged board.
            pyramid::Board next = board;
            const pyramid::Verdict verdict = Play(next, move);
            next.ClearUnDo();  // the search keeps its own path
            // An unchanged key means the move did nothing. It is skipped before it enters the
            // path.
            if (Key(next) == Key(board)) continue;
            path.push_back(move);
            if (verdict == pyramid::Verdict::Pass) {
                Line line;
                line.moves = path;
                line.score = next.currentScore;
                line.passBonus = next.PassBonus();
                found = line;
                return true;
            }
            // Only None is followed further; another verdict that is not Pass ends this branch,
            // and the move is taken off the path.
            if (verdict == pyramid::Verdict::None && Run(next)) return true;
            path.pop_back();
        }
        return false;
    }
};

}  // namespace

// Returns the first line met, not the shortest. An empty result can mean the node limit was
// reached, so it does not prove that the deal cannot be won.
std::optional<Line> Solve(const pyramid::Layout& layout, int level, std::uint32_t seed, int nodeLimit) {
    const pyramid::Board start = StartBoard(layout, level, seed);
    Search search;
    search.limit = nodeLimit;
    search.Run(start);
    if (!search.found) return std::nullopt;
    // The longest streak of the line, replayed.
    pyramid::Board board = start;
    // The search does not record streaks, so the line is played again from the same start and the
    // highest combo is kept.
    for (const Move& m : search.found->moves) {
        Play(board, m);
        search.found->longestStreak = std::max(search.found->longestStreak, board.currentCombo);
    }
    return search.found;
}

// Moves are parted by one space: a draw, a take of card 12 and a boss tap give "d t12 b".
std::string FormatLine(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& m : moves) {
        if (!text.empty()) text += ' ';
        switch (m.kind) {
            case Move::Draw:
                text += 'd';
                break;
            case Move::Boss:
                text += 'b';
                break;
            case Move::Save:
                text += 's';
                break;
            case Move::Take:
                text += 't' + std::to_string(m.card);
                break;
        }
    }
    return text;
}

// Reads what FormatLine writes. Spaces and line ends are skipped, empty text gives an empty list,
// and an unknown letter gives nullopt.
std::optional<std::vector<Move>> ParseLine(std::string_view text) {
    std::vector<Move> moves;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        if (c == 'd' || c == 'b' || c == 's') {
            moves.push_back({c == 'd' ? Move::Draw : c == 'b' ? Move::Boss : Move::Save, -1});
            ++i;
            continue;
        }
        if (c != 't') return std::nullopt;
        int card = 0;
        // Stops at the first character after the number, where reading goes on. A 't' without a
        // number fails.
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + text.size(), card);
        if (ec != std::errc()) return std::nullopt;
        moves.push_back({Move::Take, card});
        i = static_cast<std::size_t>(end - text.data());
    }
    return moves;
}

}  // namespace pyramidgen
