#pragma once
// The promotions' objects: the bottom bar with its icon row, the side and start-up promotions, a
// more-games button for the level scene, and the builders of the full-screen panel and both more-games
// panels (registered by their panel names).
#include "engine/core/game_object.h"

void RegisterPromoPrefabs();
// On the canvas, above the screens: the bottom bar and the start-up promotion.
void BuildPromoOverlays(engine::GameObject& canvas);
// On the level scene: the side promotion and the more-games item.
void BuildLevelScenePromotions(engine::GameObject& level);
// On the settings panel (its root, as its builder made it): the more-games button with its unseen count.
void AddMoreGamesToSettings(engine::GameObject& settings);
