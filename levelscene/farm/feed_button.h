#pragma once
// A food button of the farm's food menu: its guide points at the food until the first feeding with it,
// while an animal of its type is hungry.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
}

class FeedButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> sgGuide;
    int foodType = 0;

    void OnEnable() override;
    void RefreshContent();
};
