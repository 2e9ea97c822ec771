#pragma once
// Rewards named by item kind rather than by reward vector (the login calendar, the chests): AddItem turns
// a kind and a count into coins, lives or boosters. The component shows the picture of one item.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

// Boost<n> is booster type n - 1 (Boost9 and Boost10 are the types 8 and 9, which have no tool).
enum class GameItem {
    Gems = 0,
    Coins = 1,
    Lives = 2,
    Points = 3,
    Boost1 = 4,
    Boost2 = 5,
    Boost3 = 6,
    Boost4 = 7,
    Boost5 = 8,
    Boost6 = 9,
    Boost7 = 10,
    Boost8 = 11,
    Boost9 = 12,
    Boost10 = 13,
};

class GameItems : public engine::Component {
  public:
    // Gems: coins by `count` (a negative count spends, when enough are held); Coins: coins by |count|;
    // Lives: lives (a negative count is refused by the lives); Points: nothing; Boost1 to Boost10: a bonus
    // grant of booster type item - 4. Anything else is logged and grants nothing.
    static void AddItem(GameItem item, int count);

    // One picture per GameItem, in member order.
    std::vector<engine::Handle<engine::GameObject>> objItems;

    GameItem gameItem() const { return gameItem_; }
    void SetItem(GameItem value);

    void Start() override;

  private:
    void Refresh();

    GameItem gameItem_ = GameItem::Coins;
};
