#pragma once
// The card object "CardCorvane": every part of the card view, drawn with the game's art, on the "Card"
// sorting layer. The board makes one per card and sets its record right after.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

inline constexpr const char* kCardPrefabName = "CardCorvane";

// Builds the card under `parent` (nullptr: a scene root) and returns its root, which carries the
// CardController.
engine::GameObject* BuildCardCorvane(engine::Scene& scene, engine::GameObject* parent);

// Registers the builder under kCardPrefabName (again is harmless).
void RegisterCardPrefab();
