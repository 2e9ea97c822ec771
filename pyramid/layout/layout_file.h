#pragma once
// A pyramid level's layout: the LevelData XML document (pile sizes, goals, the grid of cell codes
// [layer, row, column], optional card positions and angles, the fixed-card variants), as it stands in the
// packaged "Map/Level007" text once decrypted, or in a downloaded copy of it.
//
// Every layout is checked whole before it is used: a layout that the dealer could not deal, or that
// would index outside the art, is refused with the reason. Downloads come over plain HTTP, so nothing in
// the text is trusted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pyramid {

// The grid and list bounds a layout must keep.
inline constexpr int kMaxLayers = 16;
inline constexpr int kMaxRows = 32;
inline constexpr int kMaxColumns = 64;
inline constexpr int kMaxHandCards = 100;
inline constexpr int kMaxBossCards = 10;
// The longest text accepted before it is decoded.
inline constexpr std::size_t kMaxLayoutText = 256 * 1024;

// One entry of fixedCard: "Random", or the hand list (the first code is the first card drawn) and the
// table list (one code per table card, in table-card order).
struct LayoutVariant {
    bool random = true;
    std::vector<int> hand;
    std::vector<int> table;
};

struct Layout {
    int handCardCount = 0;
    int bossCardCount = 0;
    int isUseSave = 0;  // only 1 means the save slot is used
    int targetScore = 0;
    int targetCombo = 0;  // 0: no combo goal
    int kelpMax = 0;
    int layers = 0, rows = 0, columns = 0;
    std::vector<int> map;               // layers × rows × columns cell codes, layers outermost
    std::vector<engine::Vec2> cardPos;  // empty: the grid positions
    std::vector<float> cardAngle;       // empty: no turn
    std::vector<LayoutVariant> variants;
    float scale = 0;  // 0: computed from the table's extent

    // Derived while reading: the gold goal and the (capped) blue goal.
    int targetCard = 0;
    int blueCardCount = 0;

    int Cell(int layer, int row, int column) const {
        return map[static_cast<std::size_t>(column + row * columns + layer * rows * columns)];
    }
    bool UsesSave() const { return isUseSave == 1; }
    // Non-zero cells: the table cards.
    int TableCardCount() const;
    // Variant g (from 1) of this entry, or nullptr when it is random or does not exist.
    const LayoutVariant* FixedVariant(int g) const;
};

struct LayoutResult {
    std::optional<Layout> layout;
    std::string error;  // why the layout was refused; empty when it was read
};

// Reads and checks the plain XML.
LayoutResult ParseLayoutXml(std::string_view xml);
// Decrypts the stored form (hex pairs of DES-CBC) with the layout key, then reads and checks it.
LayoutResult DecodeLayoutText(std::string_view text, std::string_view key);
// The plain XML of a layout, as ParseLayoutXml reads it back.
std::string WriteLayoutXml(const Layout& layout);
// Sets targetCard and blueCardCount from the grid: the gold cells, the blue cells capped so that gold and
// blue together stay at 5 (negative with more than five gold cells).
void DeriveGoals(Layout& layout);

// "Level007", "Level045", "Level128", "Level1000": the resource name of a level under Map/.
std::string LayoutLevelName(int level);

}  // namespace pyramid
