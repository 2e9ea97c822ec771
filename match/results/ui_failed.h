#pragma once
// The level-lost panel ("UIFailed", second framework). Opening it reports the loss to the host (once per
// play), shows the score, takes a life (refused at 0 lives and during unlimited lives) and raises the
// failure counters. Its buttons lead back to the level scene, the continue button with a new play queued.
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"

class UIFailed : public UIBasePanel {
  public:
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Text> textScore;

    void OnEnter() override;
    void OnButtonToMapTaped();
    void OnButtonShareTaped();
    void OnButtonContinueTaped();
};
