#pragma once
// The farm and the flower collection in the level scene: the prefabs of the seven animals, their coin,
// the eight flowers and a flower shelf; the animal, expansion and flower collection panels; and the
// pages the tab bar slides between (flowers to the left of the level map, the farm to its right), with
// the farm's and the flowers' icons on the map.
namespace engine {
class GameObject;
}

// The animals', coin's, flowers' and shelf's prefabs and the three panels (registered by name).
void RegisterFarmPrefabs();

// The level scene's pages under the level group, just below the tab bar, driven by the bar's animator;
// the farm tab's badge; the farm and flower icons on the map.
void BuildFarmAndFlowerPages(engine::GameObject& level);

// The farm page alone (the test scenes build it on a canvas of their own): the meadow, the counters,
// the farm's area with the controller, the menu of animals and foods, the collect button and the tips.
engine::GameObject* BuildFarmPage(engine::GameObject& parent);
engine::GameObject* BuildFlowerPage(engine::GameObject& parent);
