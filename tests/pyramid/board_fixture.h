#pragma once
// Small scripted pyramid tables for the rule tests: cells placed by hand, fixed ranks, no offset.
#include <vector>

#include "pyramid/board/board.h"

namespace pyramid_test {

struct Cell {
    int layer, row, column, code, value;
};

// A layout of the given cells (in any order; the table order is the layout's) with a fixed hand list (the
// first value drawn first) and a draw pile of hand.size() cards unless `handCount` says more.
inline pyramid::Layout MakeLayout(std::vector<Cell> cells, std::vector<int> hand, int handCount = -1) {
    pyramid::Layout layout;
    layout.layers = 4, layout.rows = 8, layout.columns = 16;
    layout.map.assign(static_cast<std::size_t>(layout.layers * layout.rows * layout.columns), 0);
    layout.handCardCount = handCount < 0 ? static_cast<int>(hand.size()) : handCount;
    layout.targetScore = 1000;
    pyramid::LayoutVariant variant;
    variant.random = false;
    variant.hand = hand;
    std::vector<int> values(layout.map.size(), -1);
    for (const Cell& c : cells) {
        const std::size_t at = static_cast<std::size_t>(c.column + c.row * layout.columns +
                                                        c.layer * layout.rows * layout.columns);
        layout.map[at] = c.code;
        values[at] = c.value;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        if (layout.map[i] != 0) variant.table.push_back(values[i]);
    layout.variants.push_back(variant);
    pyramid::DeriveGoals(layout);
    return layout;
}

// A row of uncovered cards side by side on layer 0: (code, value) pairs.
inline pyramid::Layout RowLayout(std::vector<std::pair<int, int>> cards, std::vector<int> hand,
                                 int handCount = -1) {
    std::vector<Cell> cells;
    int column = 0;
    for (auto [code, value] : cards) {
        cells.push_back({0, 0, column, code, value});
        column += 2;
    }
    return MakeLayout(cells, hand, handCount);
}

// Dealt from variant 1, revealed and with the first draw made (undo cleared, as in the game).
inline pyramid::Board Dealt(const pyramid::Layout& layout, pyramid::DealOptions options = {}) {
    pyramid::Board board;
    options.variant = 1;
    board.Deal(layout, options);
    board.Reveal();
    board.Draw();
    return board;
}

// The table card at position i of the deal (table ids come first, in table order).
inline int TableId(int i) {
    return i;
}

}  // namespace pyramid_test
