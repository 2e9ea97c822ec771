#pragma once
// The pre-level picks of the level start panel, read by the board when it builds the level:
// 0 a turnover card, 1 three extra cards, 2 a joker in the stock.
#include <array>

struct LevelToolPicks {
    static constexpr int kTurnover = 0;
    static constexpr int kAdd3Cards = 1;
    static constexpr int kJoker = 2;
    static inline std::array<bool, 3> isUseLevelTool{};
};
