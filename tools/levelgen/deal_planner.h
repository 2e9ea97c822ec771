#pragma once
// Builds a fixed deal by playing a planned line forward on cards whose codes are not chosen yet: when the
// line pairs two cards, they get one rank (suits chosen to run colour chains); a drawn card that meets
// an uncovered blank becomes a joker; a card a suit symbol takes gets that suit. What the line never
// touches gets a code of the level's pool at the end. The solver then proves the deal on its own.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levelgen/match_state.h"

namespace levelgen {

struct DealRecipe {
    std::vector<int> kindCodes;  // one per table row
    const TableShape* shape = nullptr;
    int stockCards = 20;  // dealt stock cards the line may draw
    int turnovers = 0;
    int extraStock = 3;      // undrawn cards left after the line's last draw
    int jokers = 0;          // jokers the line may deal (for the blanks)
    std::vector<int> ranks;  // the pool's ranks and suits (suits 0..3 as the record numbers them)
    std::vector<int> suits;
    int tablePairPercent = 60;  // chance to pair two table cards when the line can
    int junkDrawPercent = 10;   // chance to draw past a pair the reserve could make
    int chainPercent = 75;      // chance that a pair keeps the colour of the one before
};

struct PlannedDeal {
    std::vector<int> codes;  // ranked table rows in row order, then the stock from its top
    std::vector<Move> line;  // the planned line
};

// One attempt; nullopt when the line got stuck.
std::optional<PlannedDeal> PlanDeal(const DealRecipe& recipe, std::uint64_t seed);

// The position a deal starts from: table rows, dealt stock, turnover cards at the stock's end.
MatchState StartPosition(const std::vector<int>& kindCodes, const TableShape& shape,
                         const std::vector<int>& codes, int turnovers);

}  // namespace levelgen
