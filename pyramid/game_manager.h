#pragma once
// The pyramid mode's controller. The match flow never plays the pyramid mode, but the controller stands
// in the scene all the same: its creation counts the game start and creates the promotion manager and the
// network-corrected clock, the first panel framework gates its card taps, and the scene switch reaches it
// in its pyramid branches.
//
// The pyramid level itself (dealing, picking rules, tools, bonus cards) comes with the pyramid mode; until
// then starting a level is refused with a log line.
#include "engine/core/lifetime.h"
#include "foundation/scene/pyramid_controller.h"

class GameManager : public PyramidController {
  public:
    // The scene's controller, set when it is created.
    static GameManager* instance() { return instance_.Get(); }

    int BootOrder() const override;
    void Awake() override;

    void Initialize() override;
    void ResetData() override;

  private:
    static inline engine::Handle<GameManager> instance_;
};
