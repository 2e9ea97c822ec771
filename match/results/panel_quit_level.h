#pragma once
// The leave-level confirmation ("QuitLevel", first framework), opened from the settings during a level:
// confirming gives the level up and opens the lost panel, cancelling goes back to the level.
#include "engine/time/routine.h"
#include "foundation/panels/panel_base.h"

class PanelQuitLevel : public PanelBase {
  public:
    void OnEnter() override;
    void OK();
    void Cancel() { Exit(); }
    void Exit();
    engine::Routine QuitLevel();
};
