#pragma once
// Named sorting layers in a fixed order (the game sets it at start-up); a renderer on a later layer is
// drawn in front of every renderer on an earlier one.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // Replaces the order; "Default" is added first when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // Position of the layer; an unknown name is logged once and sorts as "Default".
    static int IndexOf(std::string_view name);
    // Changes with every Set, so that renderers know when their cached index is stale.
    static unsigned generation();
};

}  // namespace engine
