#pragma once
// Overrides of the sizes an object offers to the layout group above it; a negative value leaves the
// size to the object's graphics (or its own layout group).
#include "engine/core/component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;  // the group above neither counts nor places this object
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
