#pragma once
// The booster bar along the bottom of the game screen (the game-wide tools 0, 2 and 6, the undo, the
// wand, and the mode's own Wild, Undo and Fireworks items), and the effects the boosters make: the
// firework's rocket and blast, the wand's sparkles and a lucky card's trail.
namespace engine {
class GameObject;
}

void RegisterBoosterPrefabs();
void BuildBoosterBar(engine::GameObject& game);
