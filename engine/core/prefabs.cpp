/*
 * Keeps a process-wide map from names to builder functions and runs a builder on request inside a
 * hook batch.
 */
#include "engine/core/prefabs.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
std::map<std::string, PrefabBuilder, std::less<>>& Registry() {
    // Made on first use, so static initialisers can register. std::less<> lets a string_view be
    // looked up without building a string.
    static std::map<std::string, PrefabBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(std::string name, PrefabBuilder builder) {
    // Registering a name again replaces its earlier builder.
    Registry()[std::move(name)] = std::move(builder);
}

bool Prefabs::Has(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

PrefabBuilder Prefabs::Find(std::string_view name) {
    const auto it = Registry().find(name);
    // Returned as a copy, so it stays usable after the name is replaced or removed.
    return it == Registry().end() ? PrefabBuilder{} : it->second;
}

GameObject* Prefabs::Instantiate(std::string_view name, Scene& scene, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        log::Error("no prefab named \"{}\"", name);
        return nullptr;
    }
    // The batch must outlive the builder call; it ends as the function returns.
    Scene::HookBatch batch(scene);
    return it->second(scene, parent);
}

std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> names;
    for (const auto& [n, _] : Registry())
        names.push_back(n);
    return names;
}

void Prefabs::Unregister(std::string_view name) {
    if (const auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

void Prefabs::Clear() {
    Registry().clear();
}

}  // namespace engine
