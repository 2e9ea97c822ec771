#pragma once
// The pre-level picks, shared by both card modes: the level start panel picks and spends them, and the
// level reads them when it is dealt. In the match mode: 0 a turnover card, 1 three extra cards, 2 a joker
// in the stock; in the pyramid mode: 0 every card face up, 1 see the next card, 2 remove the blockers.
// Pick k is game-wide tool kFirstTool + k.
#include <array>

struct LevelToolPicks {
    static constexpr int kTurnover = 0;
    static constexpr int kAdd3Cards = 1;
    static constexpr int kJoker = 2;
    static constexpr int kPicks = 3;
    static constexpr int kFirstTool = 3;
    static inline std::array<bool, kPicks> isUseLevelTool{};

    // Picks or unpicks one; a pick is refused (false) while its tool is locked or none is owned, and so is
    // a pick that does not exist.
    static bool Pick(int pick, bool on);
    static bool Picked(int pick);
    // The panel opens again: a pick whose tool is no longer owned is dropped.
    static void DropUnowned();
    // The level starts from the panel: one of each picked tool is spent and counted as a use.
    static void SpendPicks();
    static void Clear();
};
