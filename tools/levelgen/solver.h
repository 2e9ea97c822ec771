#pragma once
// A depth-first search for a winning line of a dealt level: every legal move of the match rules, the most
// promising first (pairs that open the most cards, then absorptions, then draws), positions already found
// hopeless skipped, and lines through the game's lost position cut off.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levelgen/match_state.h"

namespace levelgen {

struct SolveResult {
    std::optional<std::vector<Move>> line;  // a winning line, if one was found
    long nodes = 0;                         // positions searched
    int finalScore = 0;                     // the line's score at the win, stock bonus included
};

// Searches at most `nodeLimit` positions, in `restarts` rounds that each break ties differently.
SolveResult Solve(const MatchState& start, long nodeLimit, int restarts = 3);

// Plays `line` from `start`: the won position, or nullopt when a move is illegal, a move runs into the
// lost position, or the line does not end in a win.
std::optional<MatchState> Replay(const MatchState& start, const std::vector<Move>& line);

}  // namespace levelgen
