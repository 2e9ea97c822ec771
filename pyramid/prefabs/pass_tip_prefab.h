#pragma once
// The pyramid play screen's level-won banner: a dimming mask over the whole screen and a ribbon with the
// level's number and "Completed" above a burst of light, both hidden until the won sequence shows them.
namespace engine {
class GameObject;
}
class GameManager;

namespace pyramid {

void BuildPassTip(engine::GameObject& screen, GameManager& controller);

}  // namespace pyramid
