#pragma once
// The version text of this build of the game, recorded in the player's data at start.
#include <string_view>

inline constexpr std::string_view kApplicationVersion = "1.0.0";
// The year this build was made: no true clock reply can lie before it.
inline constexpr int kBuildYear = 2026;
