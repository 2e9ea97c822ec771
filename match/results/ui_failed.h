#pragma once
// The level-lost panel ("UIFailed", second framework). Opening it reports the loss to the host (once per
// play), shows the score, takes a life (refused at 0 lives and during unlimited lives) and raises the
// failure counters. Its buttons lead back to the level scene, the continue button with a new play queued.
// A match level not yet passed also offers "Pass": the pass-level video, which passes it and goes on.
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"

class UIFailed : public UIBasePanel {
  public:
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Text> textScore;
    engine::Handle<engine::GameObject> objPass;
    engine::Handle<engine::GameObject> objContinue;

    void OnEnter() override;
    void OnButtonToMapTaped();
    void OnButtonShareTaped();
    void OnButtonContinueTaped();
    // Opens the pass-level video's panel.
    void OnButtonPassTaped();
    // Closes the panel and goes to the level scene with the newest open level's start queued.
    void ContinueToLevelScene();
    // A match level that has never been passed can be passed by a video.
    static bool CanPassLevel(int level);
};
