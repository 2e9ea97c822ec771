#pragma once
// The farm tab's badge: shown while an animal waits to be fed or collected, once the farm page has been
// shown in this run.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
}

class FarmTip : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objTips;

    void Update() override;
};
