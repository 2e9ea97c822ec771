#pragma once
// The mascot's drawn parts ("avatar/head", "avatar/mouth_open", ...), painted from vector shapes into one
// atlas the first time a skeleton asks for any of them, so that the whole figure draws from a single
// texture. Other names are handed to the game's art library.
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

class AvatarArt {
  public:
    // The part's sprite; nullptr (logged by the skeleton) for an "avatar/" name that is not drawn here.
    static engine::SpritePtr Get(std::string_view name);
    // Every part drawn here, sorted.
    static std::vector<std::string_view> Names();
    // Texture pixels per design unit (skeleton pixel).
    static constexpr float kScale = 2;
};
