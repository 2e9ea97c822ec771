#pragma once
// The older, dormant pyramid layout of the match mode's level store ("PyramidLevelsEn/Level007"): the
// same LevelData grid, scrambled with the match files' XOR instead of DES, read into trimmed match-style
// table and stock records. No level ships in this form and no path of the game reads it; it is kept so
// that such a file can be read and checked, and it is fuzzed like every reader of packaged data.
//
// Its values differ from the DES layout's: a stored value v is rank v + 1 (1 Ace … 13 King), the star
// scores are v, 1.6 v and 2.6 v (or the Scores element), and kelpMax is the leaves' layer.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pyramid {

struct LegacyLayout {
    int leftCardsCount = 0;
    int jokerCardsCount = 0;
    int isUseExtraReserve = 0;
    int targetCombo = 0;
    std::array<int, 3> targetScores{};
    int leavesLayer = 0;
    int chainLayer = 0;
    int guidSteps = 0;
    // The trimmed grid: the smallest row and column of any card become 0.
    int layerCount = 0, yCount = 0, xCount = 0;
    std::vector<int> tableCards;  // layerCount × yCount × xCount
    int tableCardsCount = 0;
    float levelScale = 1;
    // One row per play entry of fixedCard: tableCardsCount / leftCardsCount values, -1 for "draw one".
    std::vector<std::vector<int>> fixTableData;
    std::vector<std::vector<int>> fixLeftData;

    int Cell(int layer, int row, int column) const {
        return tableCards[static_cast<std::size_t>(column + row * xCount + layer * yCount * xCount)];
    }
};

// One generated card of the older form.
struct LegacyCardRecord {
    std::string type;  // "normal", "joker", "Bandage", "KeyGray", … as the cell code says
    bool gold = false;
    bool blue = false;
    bool onTable = true;  // false: the stock ("Left")
    float x = 0, y = 0, scale = 1;
    int rank = 1;  // 1 Ace … 13 King; -1 for a lucky stock card
    int suit = 0;  // 0 spade … 3 diamond; -1 invalid
    int leavesLayer = 0, chainLayer = 0;
};

struct LegacyLayoutResult {
    std::optional<LegacyLayout> layout;
    std::string error;
};

LegacyLayoutResult ParseLegacyLayoutXml(std::string_view xml);
// Unscrambles the packaged bytes with the level key, then reads them.
LegacyLayoutResult DecodeLegacyLayout(std::span<const std::uint8_t> bytes);
// The records of one play: `playRow` picks the fixed ranks (none when the row does not exist); the stock
// of a level above 7 may turn up a lucky card.
std::vector<LegacyCardRecord> GenerateLegacyCards(const LegacyLayout& layout, int level, int playRow,
                                                  std::mt19937& random);

}  // namespace pyramid
