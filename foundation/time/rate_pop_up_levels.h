#pragma once
// The levels after which the rating prompt may show, in any order. The rating prompt's model reads
// them; the clock's first reply of a run may replace the whole list with the reply's levels.
#include <vector>

struct RatePopUpLevels {
    static inline const std::vector<int> kDefaultLevels = {3, 12, 15, 22, 32, 43, 57, 69, 80, 102};
    static inline std::vector<int> levels = kDefaultLevels;
};
