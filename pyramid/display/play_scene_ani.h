#pragma once
// The play screen's entry: each time the screen shows, the goal panel slides in from the right, the
// bottom bar from below and the tool row from above.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"

namespace pyramid {

class UI_PlaySceneAni : public engine::Component {
  public:
    engine::Handle<engine::GameObject> target, bottom, topBoosters;

    void OnEnable() override;

  private:
    engine::Routine Enter();
};

}  // namespace pyramid
