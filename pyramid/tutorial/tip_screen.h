#pragma once
// The tutorial's parts of the pyramid play screen: the dimming mask, the combo, blue-goal and pinch hints,
// the goal slots' own canvases (so a hint can raise one above the mask), the level-1 guide and the tip
// highlighter that drives them.
namespace engine {
class GameObject;
}

class GameManager;

namespace pyramid {

void BuildTipLayer(engine::GameObject& screen, engine::GameObject& world, GameManager& controller);

}  // namespace pyramid
