#pragma once
// The map boxes' panels, registered by name with engine::Prefabs for the first panel framework: the level
// box "BoxBonus", its twice-bonus offer "BoxAgain", the level box information "BoxInfo", the star bonus box
// "StarBonus" and its information "StarBonusInfo", the box reward panel "BoxBonusPanel"; and the coin fly's
// token and floating total.
inline constexpr const char* kBoxCoinToken = "Boxes/CoinToken";
inline constexpr const char* kBoxCoinLabel = "Boxes/CoinFlyLabel";

void RegisterBoxPrefabs();
