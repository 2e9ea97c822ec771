#pragma once
// The builder of the language picker, registered with engine::Prefabs under its panel type's name,
// "Language", so that the first panel framework loads it on its first entry.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

void RegisterLocalisationPrefabs();
// The picker's object under `parent` (the first framework's panel root).
engine::GameObject* BuildPanelLanguage(engine::Scene& scene, engine::GameObject* parent);
