#pragma once
// The deal file of a match level: one line per play of the level, each fixing the exact card codes of that
// play ("{666,\t5, 18, 31, ... },"): the first item is a marker, the codes follow, zeros are dropped. The
// first play reads line 0. Any fault of the file gives no list, and the level is shuffled from its pool.
#include <string_view>
#include <vector>

// The longest deal list a level can use: a full table and a full stock.
inline constexpr int kMaxDealCodes = 99 + 150;

// The deal list of line `line` of the unscrambled text; empty when the line is missing, lacks a brace,
// holds at most 3 items or an item that is not a whole number (logged), or holds more codes than a level
// can use (logged).
std::vector<int> ReadDealLine(std::string_view text, int line);
