#pragma once
// The play screen's parts for the bonuses and rewards: the card-bonus meter with its button, the
// joker-buy button beside the boss-joker count, the combo reward bar and the coin counter its coins fly
// to.
namespace engine {
class GameObject;
}

class GameManager;

namespace pyramid {

void BuildBonusWidgets(engine::GameObject& screen, GameManager& controller);

}  // namespace pyramid
