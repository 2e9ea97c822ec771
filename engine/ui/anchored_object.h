#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// A child UI object pinned to one anchor point of its parent: both anchors at `anchor`, placed at `position`
// from it, `size` big, turning about `pivot`. The shape most screen parts are built from.
GameObject& CreateAnchoredUiObject(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                                   Vec2 size, Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
