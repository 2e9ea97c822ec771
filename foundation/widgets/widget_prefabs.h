#pragma once
// Builders the scene assembly calls to place the foundation's widgets:
//   BuildCoinCounter      the coin counter (Gold) with its "+" to the coin shop, at the top left of parent
//   BuildGoldCardCounter  the gold-card counter (CardGold), at the top right of parent
//   BuildLevelSceneScenery  the level scene's living backdrop (sun, clouds, leaves, cars, sparks, a bush
//                         with eyes, a cow), drawn just above the level group's background
// Each returns the widget's root object.
namespace engine {
class GameObject;
}

engine::GameObject& BuildCoinCounter(engine::GameObject& parent);
engine::GameObject& BuildGoldCardCounter(engine::GameObject& parent);
engine::GameObject& BuildLevelSceneScenery(engine::GameObject& levelGroup);
