#pragma once
// A depth-first solver over the game's own pyramid board: finds a line of moves from the fixed first
// deal (after the automatic first draw) to the level-won verdict, with every gold card taken and the
// combo goal met, using no tool. A move is a tap on a table card, the draw pile, the boss joker or the
// save slot; a leaf's five cards are dealt the moment it is taken, as the game's routine deals them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pyramid/board/board.h"

namespace pyramidgen {

struct Move {
    enum Kind { Draw, Take, Boss, Save } kind = Draw;
    int card = -1;  // the table card taken
};

struct Line {
    std::vector<Move> moves;
    int score = 0;      // when the level is won, before the pass bonus
    int passBonus = 0;  // the pass sequence's bonus for what is left
    int longestStreak = 0;
};

// The board as the game has it when input comes on: dealt from variant 1 with `seed`, revealed, the
// first draw made.
pyramid::Board StartBoard(const pyramid::Layout& layout, int level, std::uint32_t seed);
// Plays one move on the board as a tap does it, the leaf's cards included; the verdict after it.
pyramid::Verdict Play(pyramid::Board& board, const Move& move);
std::optional<Line> Solve(const pyramid::Layout& layout, int level, std::uint32_t seed, int nodeLimit);

std::string FormatLine(const std::vector<Move>& moves);
std::optional<std::vector<Move>> ParseLine(std::string_view text);

}  // namespace pyramidgen
