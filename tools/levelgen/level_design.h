#pragma once
// The 260 match levels: for each level its layout, its special cards and blockers, its stock, turnover
// cards, pool and stars, and its fixed deals (each proven winnable by the solver) with their solutions.
//
// The sequence: small gentle tables first (levels 1 and 2 with tutorial steps), turnover cards from
// level 6, then each special card introduced on its own for a few levels (blanks with jokers, suit
// symbols, triangle halves, letters with their removers, red letters, bandages, green and red moss with
// vines, leaves), then mixed, with larger and deeper tables, more ranks and tighter stocks as the level
// number rises.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/layouts.h"
#include "tools/levelgen/match_state.h"

namespace levelgen {

inline constexpr int kLevelCount = 260;
// Fixed deals per level: the first plays; later plays are shuffled from the pool.
inline constexpr int kFixedDeals = 3;
inline constexpr int kMaxStockWithTurnovers = 60;

struct LevelDesign {
    int level = 0;
    Layout layout;
    std::vector<int> kindCodes;  // per table row
    TableShape shape;
    int turnovers = 0;
    std::vector<int> ranks;  // 1..13
    std::vector<int> suits;  // 0 spade, 1 heart, 2 club, 3 diamond
    int guideSteps = 0;
    std::array<int, 3> stars{};           // score thresholds
    std::vector<std::vector<int>> deals;  // kFixedDeals code lists
    std::vector<std::vector<Move>> solutions;
    long solverNodes = 0;
};

struct LevelTexts {
    std::string levelXml;  // the plain level file
    std::string dealText;  // the plain deal file
    std::string solution;  // the solver's lines, one block per deal
};

// Designs and proves one level; deterministic in (level, seed). An empty `error` on success.
LevelDesign DesignLevel(int level, std::uint64_t seed, std::string* error);

LevelTexts WriteLevel(const LevelDesign& design);

// Table rows whose kind code takes a code of the deal.
int RankedRows(const std::vector<int>& kindCodes);

// The file names the game reads ("level007.xml" under LevelsEn/, "level7.txt" under InputEn/) and the
// solution's ("level7.txt").
std::string LevelFileName(int level);
std::string DealFileName(int level);
std::string SolutionFileName(int level);

// A deal file's line in the game's form: "{666,\t" then every code and ", ", then "},".
std::string DealLine(const std::vector<int>& codes);

// The solution text: "deal K" before each fixed deal's moves, one move a line ("draw",
// "select 12 tap 30", "select reserve tap 5").
std::string SolutionText(const std::vector<std::vector<Move>>& lines);
// Reads it back; false on any line it does not know.
bool ReadSolutionText(const std::string& text, std::vector<std::vector<Move>>* lines, std::string* error);

inline constexpr std::uint64_t kDefaultSeed = 20261227;

}  // namespace levelgen
