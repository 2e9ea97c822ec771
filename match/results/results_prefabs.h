#pragma once
// The level results' objects: the head-up display of the game screen, built into it, and the panels
// registered by name: "UIComplete", "UIFailed", "UIAddMovesAndBoosters" (second framework) and
// "QuitLevel", "ToolUnLock", "ToolInfo" (first framework).
namespace engine {
class GameObject;
}
class GameUIController;

GameUIController& BuildGameUIController(engine::GameObject& game);
void RegisterResultsPrefabs();
