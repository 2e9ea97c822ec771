/*
 * Supplies the flower tables, partly as listed numbers and partly by formula. Each public lookup
 * first brings its index into range, by wrapping or clamping, and the private helpers rely on
 * that. The constructor takes its four bonuses from one SeedRow and leaves out the seed number.
 */
#include "levelscene/flowers/flower_data.h"

#include <algorithm>
#include <cstddef>

// FlowerSlot::AddFlower reads entry g % 60, so the sequence of kinds repeats from the sixty-first
// flower on.
const std::array<int, 60> FlowerData::flowerType{0, 1, 2, 3, 4, 5, 6, 7, 3, 5, 4, 0, 0, 1, 1, 3, 2, 4, 2, 3,
                                                 5, 0, 3, 0, 5, 2, 2, 2, 2, 2, 4, 5, 1, 5, 4, 0, 0, 3, 0, 0,
                                                 2, 2, 5, 2, 2, 1, 2, 1, 2, 1, 3, 4, 3, 4, 3, 5, 0, 5, 0, 5};

namespace {

using ExpRow = std::array<int, FlowerData::kStages>;

ExpRow ExpOf(int row) {
    if (row == 0) return {1000, 3000, 3500, 4000, 5000, 6000, 7000};
    if (row == 1) return {4000, 5000, 6000, 6000, 7000, 8000, 9000};
    if (row == 2) return {5000, 6000, 6000, 7000, 7000, 9000, 12000};
    if (row == 3) return {6000, 7000, 7000, 8000, 8000, 10000, 12000};
    if (row <= 14) return {9000, 10000, 12000, 15000, 20000, 22000, 25000};
    // Rows 15 to 34 differ only in the sixth stage, which gains 1000 every five rows: 8000 for row
    // 15, 11000 for row 34.
    const int fifth = 8000 + 1000 * ((row - 15) / 5);
    return {5000, 5000, 6000, 6000, 6000, fifth, 20000};
}

// The seed table's rows follow one rule: the first four as listed, then the combo bonus climbing from
// 1000 to 2000 with a few fixed rows, the bonus time wandering between 42 and 530, and the time bonus
// rising in steps from 500 to 1000.
int ComboBonus(int number) {
    if (number <= 4) return 1000;
    if (number == 100) return 1400;
    if (number == 121) return 1900;
    if (number == 151) return 1600;
    if (number >= 500) return 2000;
    // Two points per seed number: 1010 for seed 5, 1998 for seed 499.
    return std::min(2000, 1000 + (number * 1000) / 500);
}

int BonusTime(int number) {
    static constexpr std::array<int, 4> first{147, 153, 154, 163};
    if (number <= 4) return first[static_cast<std::size_t>(number - 1)];
    // The remainder is 0 to 488, which gives the range 42 to 530. Seed 5: 965 % 489 = 476, so 518.
    return 42 + (number * 193) % 489;
}

int TimeBonus(int number) {
    if (number <= 2) return 500;
    if (number >= 170) return 1000;
    // A step every 42 seeds: 600 up to seed 44, 700 from seed 45, 900 by seed 169.
    return std::min(1000, 600 + ((number - 3) / 42) * 100);
}

}  // namespace

FlowerData::FlowerData(int index) {
    const std::array<int, 5> row = SeedRow(std::clamp(index, 0, kSeedRows - 1));
    cardBonus = row[1];
    comboBonus = row[2];
    timeBonusTime = row[3];
    timeBonus = row[4];
}

int FlowerData::GetFlowerExp(int flowerCount, int flowerAniType) {
    // Rows wrap round, negative counts included: 35 gives row 0 and -1 gives row 34.
    const int row = ((flowerCount % kExpRows) + kExpRows) % kExpRows;
    const int stage = std::clamp(flowerAniType, 0, kStages - 1);
    return ExpOf(row)[static_cast<std::size_t>(stage)];
}

std::array<int, 5> FlowerData::SeedRow(int row) {
    const int number = std::clamp(row, 0, kSeedRows - 1) + 1;
    return {number, 10, ComboBonus(number), BonusTime(number), TimeBonus(number)};
}
