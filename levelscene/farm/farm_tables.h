#pragma once
// The farm's fixed tables. A farm type (0 to 6) names one animal kind and the food it eats; rewards that
// grant an animal carry the type plus one.
#include <array>

namespace farm {

inline constexpr int kTypeCount = 7;

// Gold cards to buy one animal; a sale pays back a third, rounded down.
inline constexpr std::array<int, kTypeCount> kAnimalPrice{20, 30, 50, 80, 130, 200, 250};
// Coins paid by one collection.
inline constexpr std::array<int, kTypeCount> kAnimalProducing{5, 7, 10, 12, 15, 17, 19};
// Count of open levels from which the animal kind can be bought and its food given.
inline constexpr std::array<int, kTypeCount> kUnlockLevel{0, 20, 30, 40, 60, 80, 100};

constexpr bool IsFarmType(int type) {
    return type >= 0 && type < kTypeCount;
}

constexpr int SellPrice(int type) {
    return kAnimalPrice[static_cast<std::size_t>(type)] / 3;
}

}  // namespace farm

enum class AnimalStatus { Hungry = 0, Collect = 1, Producing = 2 };
