#pragma once
// Removes its object, children and all, deleyDestroyTime seconds after it starts; 0 or less keeps it.
#include "engine/core/component.h"

class AutoDestroy : public engine::Component {
  public:
    float deleyDestroyTime = 0;

    void Start() override;
};
