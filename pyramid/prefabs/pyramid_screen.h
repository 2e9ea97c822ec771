#pragma once
// The pyramid mode's play screen: a UI group on the canvas (backdrop, goal panel, score, level label,
// streak, the draw pile's and boss jokers' counters, the undo button) and the world root of the cards
// with the save slot, wired to the controller. The switcher SceneManager shows it as its play group.
namespace engine {
class GameObject;
}
class GameManager;
class SceneManager;

namespace pyramid {

void BuildPyramidScreen(engine::GameObject& canvas, GameManager& controller, SceneManager& switcher);

}  // namespace pyramid
