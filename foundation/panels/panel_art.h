#pragma once
// The panels' look: the game's art where it has the picture, else a plain colour in its place.
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/image.h"

// Gives the image the art's sprite (nine-sliced when the art has borders), or `fallback` as its colour.
void UsePanelArt(engine::Image& image, std::string_view artName, engine::Color fallback);
