#pragma once
// The 500 pyramid levels: each level's table shape (one to three peaks of three to five layers), its
// draw pile and boss jokers, the special cards and blockers it brings in (each kind alone on the level
// that introduces it, then mixed with the ones before), its gold and blue goals, its combo goal, and a
// fixed first deal that the solver proves winnable. The tutorial levels 1, 10, 17 and 34 are dealt for
// their scripts. The same level number always gives the same layout and deal.
#include <cstdint>
#include <optional>
#include <string>

#include "pyramid/layout/layout_file.h"
#include "tools/pyramidgen/solver.h"

namespace pyramidgen {

inline constexpr int kLevelCount = 500;

// The seed the content check and the game's replay deal the level with.
constexpr std::uint32_t DealSeed(int level) {
    return static_cast<std::uint32_t>(level) * 2654435761u + 17u;
}

struct DesignedLevel {
    pyramid::Layout layout;
    Line line;
    std::string note;  // what the level brings in
};

// Designs and proves level `level` (1 to kLevelCount); nullopt when no proven deal was found.
std::optional<DesignedLevel> DesignLevel(int level);

}  // namespace pyramidgen
