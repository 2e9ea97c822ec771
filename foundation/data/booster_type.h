#pragma once
// The tool order: tool i of the tool counts (Tool<i>, i = 0 to 6) is the member of value i.

enum class BoosterType {
    Joker = 0,
    Hammer = 1,
    Add5Cards = 2,
    AllFaceUp = 3,
    ForeseeACard = 4,
    RemoveBarrier = 5,
    Fireworks = 6,
    Undo = 7,
    Count = 8,
};
