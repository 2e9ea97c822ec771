#pragma once
// A button handler that returns to the level scene with the button sound.
#include "engine/core/component.h"

class BackLevel : public engine::Component {
  public:
    void BackToLevelScene();
};
