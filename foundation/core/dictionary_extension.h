#pragma once
// Map look-up that gives the value type's default (nullptr for pointers) for a missing key.

class DictionaryExtension {
  public:
    template <class Map, class Key>
    static typename Map::mapped_type TryGet(const Map& map, const Key& key) {
        const auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }
};
