/*
 * Keeps one process-wide table of layer names whose positions are the sort indices. Set replaces
 * the names and raises the generation, which tells holders of a cached index to call IndexOf
 * again.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

struct LayerTable {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reportedUnknown;
    // Starts at 0 like a new Renderer's cached generation, whose cached index 0 is right for the
    // initial table.
    unsigned generation = 0;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    LayerTable& t = Table();
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    t.names = std::move(names);
    // A name still unknown in the new order is warned about once more.
    t.reportedUnknown.clear();
    ++t.generation;
}

const std::vector<std::string>& SortingLayers::Names() {
    return Table().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    LayerTable& t = Table();
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<int>(i);
    if (t.reportedUnknown.insert(std::string(name)).second)
        log::Warn("Sorting layer '{}' is unknown; drawn as 'Default'", name);
    // This search succeeds because the initial table and Set both guarantee a "Default".
    const auto fallback = std::find(t.names.begin(), t.names.end(), "Default");
    return static_cast<int>(fallback - t.names.begin());
}

unsigned SortingLayers::generation() {
    return Table().generation;
}

}  // namespace engine
