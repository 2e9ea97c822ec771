#pragma once
// The pyramid mode's pre-level tools, as a level's entry popup picks them: 0 every card face up (tool 3),
// 1 see the next card (tool 4), 2 remove the blockers (tool 5). The popup picks and spends them; the level's
// start sequence runs each picked one once, after the deal, and clears the picks.
#include <array>

namespace pyramid {

struct PreLevelTools {
    static constexpr int kPicks = 3;
    static constexpr int kFirstTool = 3;

    // Picks or unpicks one; a pick is refused (false) while its tool is locked or none is owned.
    static bool Pick(int pick, bool on);
    static bool Picked(int pick);
    // The level starts from the popup: one of each picked tool is spent and counted as a use.
    static void SpendPicks();
    static void Clear();
};

}  // namespace pyramid
