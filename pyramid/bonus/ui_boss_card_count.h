#pragma once
// The boss-joker counter on the pyramid play screen: how many boss jokers wait on their pile and, once
// the pile is empty and the joker tool is unlocked, a button that buys a joker straight onto the waste
// pile for 99 coins.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace pyramid {

class UI_BossCardCount : public engine::Component {
  public:
    static constexpr int kJokerPrice = 99;

    void ShowBossCount(int count);
    void ResetData();
    // The buy button: the coin shop when the coins fall short, else the joker.
    void AddJoker();

    engine::Handle<engine::Text> bossCount;
    engine::Handle<engine::GameObject> addJoker;
};

}  // namespace pyramid
