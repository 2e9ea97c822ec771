#pragma once
// The farm's capacity counter: every animal owned, "/" and how many the farm holds. Its button asks for
// an expansion.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Text;
}

class Capacity : public engine::Component {
  public:
    engine::Handle<engine::Text> capacityText;

    void Awake() override;
    void Start() override;
    void ShowCapacity();
    void Add();
};
