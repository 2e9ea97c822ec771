#pragma once
// The flower collection's tables: the kind each new flower gets, the experience a flower needs per
// growth stage, and per seed the bonuses it gives.
#include <array>

class FlowerData {
  public:
    static constexpr int kStages = 7;
    static constexpr int kExpRows = 35;
    static constexpr int kSeedRows = 500;
    static constexpr int water = 200;
    static constexpr std::array<int, 3> manure{2, 200, 50};
    static const std::array<int, 60> flowerType;

    // The bonuses of seed `index` (the last seed's for an index of 500 or more, the first's below 0).
    explicit FlowerData(int index);
    int cardBonus = 0;
    int comboBonus = 0;
    int timeBonusTime = 0;
    int timeBonus = 0;

    static int GetFlowerExp(int flowerCount, int flowerAniType);
    // Row r of the seed table (0-based): number, card bonus, combo bonus, bonus time, time bonus.
    static std::array<int, 5> SeedRow(int row);
};
