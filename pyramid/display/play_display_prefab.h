#pragma once
// Builds the pyramid play screen's display on the screen object: the goal panel with the target and the
// score, the star bar, the seed counter with its double-seeds offer, the streak counter with its praise
// word, the draw-pile count, the level number, the tool bar with its arrow, and the entry animation; and
// registers the panels "ToolUseTip" and "GetSeed" and the seed videos' rewards.
namespace engine {
class GameObject;
}

namespace pyramid {

class GameUIManager;
class UI_UnDoButton;

GameUIManager& BuildPlayDisplay(engine::GameObject& screen);
// The undo button, placed by the screen above the cards' layer it shares with the boss-joker count.
UI_UnDoButton& BuildUndoButton(engine::GameObject& screen, GameUIManager& ui);
void RegisterPlayDisplayPanels();

}  // namespace pyramid
