#pragma once
// An outline around the text of the Text on the same object, drawn by the text renderer while this
// component is active and enabled (it takes the place of the Text's own outline settings).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Outline : public Component {
  public:
    Color effectColor = Color(0, 0, 0, 0.5f);
    float effectDistance = 1;  // canvas units
};

}  // namespace engine
