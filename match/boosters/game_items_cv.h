#pragma once
// Items of the match mode that can be granted: its gems, coins and points, and its booster kinds
// (item k >= 4 is booster kind k - 4); and the icon that shows one of them.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

enum class GameItemCV {
    Gems = 0,
    Coins = 1,
    Lives = 2,
    Points = 3,
    Turnover = 4,
    Add3Cards = 5,
    AddJoker = 6,
    Wild = 7,
    Fireworks = 8,
    Undo = 9,
    Add5Cards = 10,
};

class GameItemsCV : public engine::Component {
  public:
    GameItemCV gameItem = GameItemCV::Gems;
    // One object per item, in item order.
    std::vector<engine::GameObject*> objItems;

    // Grants `count` of the item; lives and unknown items grant nothing (logged). False when refused.
    static bool AddItem(GameItemCV item, int count);

    void Start() override;
    void SetItem(int item);
    void Refresh();
};
