#pragma once
// Builders of objects, registered by name and instantiated under a parent: the scene's data as code.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Creates the prefab's root under `parent` (nullptr: a scene root) and returns it.
using PrefabBuilder = std::function<GameObject*(Scene& scene, GameObject* parent)>;

class Prefabs {
  public:
    static void Register(std::string name, PrefabBuilder builder);
    static bool Has(std::string_view name);
    // The builder registered under the name, or an empty one (a later piece can wrap an earlier one's).
    static PrefabBuilder Find(std::string_view name);
    // Builds the prefab with every creation hook held until the whole prefab exists. Unknown names are
    // logged and give nullptr.
    static GameObject* Instantiate(std::string_view name, Scene& scene, GameObject* parent = nullptr);
    static std::vector<std::string> Names();
    // Forgets one builder (nothing when there is none).
    static void Unregister(std::string_view name);
    static void Clear();
};

}  // namespace engine
