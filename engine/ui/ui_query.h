#pragma once
// Where UI objects are on the screen, for tests and the headless world (tap a button by its object).
#include "engine/core/math.h"

namespace engine {

class GameObject;

class UiQuery {
  public:
    // The screen pixel at the centre of the object's rect (its transform's position when it has no rect),
    // with its canvas laid out first.
    static Vec2 ScreenPointOf(GameObject& object);
};

}  // namespace engine
