#pragma once
// The builders of the scene's screens and of what each subsystem places on them. BuildScene calls them
// in this order: the two screens, the managers, then the placements, then the panel roots.
#include "engine/core/game_object.h"

class SceneManager;

namespace app {

// The level scene's group "objLevel" and the game's group "objGame", both children of the canvas.
engine::GameObject& BuildLevelScreen(engine::GameObject& canvas);
engine::GameObject& BuildGameScreen(engine::GameObject& canvas);

// What the match mode's play (score, hints, boosters, banner) puts on the game screen and the managers.
void PlaceMatchPlay(engine::GameObject& game, engine::GameObject& managers);
// The in-play display, the level's result panels and the rewards they pay.
void PlaceLevelResults(engine::GameObject& game, engine::GameObject& managers);
// The host's callback object, the shops and the coin fly.
void PlaceStore(engine::GameObject& level, engine::GameObject& game, engine::GameObject& managers);
// What the store adds to the panels of the subsystems before it, once their builders are registered.
void PlaceStoreOnPanels();
// The level scene's menu, its popup chain, the titles and the level scene's panels.
void PlaceLevelScene(engine::GameObject& level, engine::GameObject& managers);
// The farm and flower pages the level scene's tab bar slides to, their icons and panels, and the
// feeding videos.
void PlaceFarm(engine::GameObject& level, engine::GameObject& managers);
// The daily rewards' panels, their level-scene widgets and their video rewards (called by PlaceLevelScene).
void PlaceDailyRewards(engine::GameObject& level);
// The level map's panels that must lie under the first framework's root (its login calendar shares its
// name with the level scene's).
void PlaceMapPanels(engine::GameObject& panelManager);
// The pyramid mode's level map (the pyramid switcher's level-map group) and its level-end panels.
void PlacePyramidMap(engine::GameObject& canvas, SceneManager& switcher);

}  // namespace app
