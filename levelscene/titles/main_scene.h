#pragma once
// The title screen: the logo, the play button that fades to the level scene, and the more-games button.
// It lies over both screen groups and steps aside once either of them is shown (after the title's own
// play, or after the one-time intro dialogue has gone straight into the first level).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween_handle.h"

class MainScene : public engine::Component {
  public:
    // The screen groups whose showing ends the title.
    std::vector<engine::Handle<engine::GameObject>> screens;

    void Update() override;
    void PlayGame();
    void MoreGame();
};

// The title's animation: the logo drops in and bobs, the play button pops in and squashes every 3 s.
class UI_MainSceneAni : public engine::Component {
  public:
    engine::Handle<engine::GameObject> logo;
    engine::Handle<engine::GameObject> playButton;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void SquashLoop();
};
