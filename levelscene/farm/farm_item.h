#pragma once
// The farm's entry item in the level scene: a tip while an animal waits to be fed or collected, a guide
// until the player first taps it, and the countdown to the soonest collection. It shows nothing of the
// farm until the farm page has been shown once in this run.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class FarmItem : public engine::Component {
  public:
    engine::Handle<engine::GameObject> sgTip;
    engine::Handle<engine::GameObject> sgGuide;
    engine::Handle<engine::Text> textCountDown;

    void Start() override;
    void OnEnable() override;
    void RefreshContent();
    void OnButtonFarmTaped();
};
