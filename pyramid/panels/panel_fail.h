#pragma once
// The pyramid mode's lost panel ("PanelFail", first framework): the goals reached and missed, the seeds
// earned in the play, a life taken, a video that offers what a retry cannot, and the ways back: retry
// (the map reopens the level start panel) or the map.
#include <array>

#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "foundation/panels/panel_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PanelFail : public PanelBase {
  public:
    static constexpr int kSlots = 5;

    static PanelFail* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> heartCount, seedText, levelText;
    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::GameObject> pointGo, retryGo, videoButton, backToMapButton, comboCard, comboMark;
    std::array<engine::Handle<engine::GameObject>, kSlots> normalCard;
    std::array<engine::Handle<engine::Image>, kSlots> normalCardImage;
    std::array<engine::Handle<engine::Image>, kSlots> noramlMark;
    engine::Handle<engine::Image> comboMarkImage;
    // [0] reached, [1] missed; [0] gold card, [1] blue card.
    std::array<const char*, 2> markSprite{"level/tick", "pyramid/panel/cross"};
    std::array<const char*, 2> cardSprite{"card/back/gold", "card/back/blue"};

    void Awake() override;
    void OnEnter() override;
    void OnExit() override;
    // The back key leaves for the map.
    void OnBackPressed() override { Exit(); }

    void ShowTarget();
    engine::Routine ShowSeed();
    void ShowBackToMapButton();

    void ButtonOK();
    void ButtonVideo();
    void Exit();
    void Retry();
    // The host's video kind 8 was watched.
    void OnVideoWatched();

    // The shown goal slots for the level's goals, as many as there are slots.
    static int ShownSlots(int targetCard, int blueCardCount, bool comboGoal);

  private:
    void CentreGoals();
    static inline engine::Handle<PanelFail> instance_;
};

// The pyramid mode's leave-level panel ("PanelRetry"): the combo goal and the score so far, and retry or
// quit; either way the level is lost and a life taken.
class PanelRetry : public PanelBase {
  public:
    engine::Handle<engine::Text> levelText, scoreText;

    void OnEnter() override;
    void ShowLevel();
    void ShowScore();
    // The score with at least five digits.
    static std::string ScoreText(int score);
    void Exit();
    void Retry();

  private:
    engine::Routine QuitLevel();
    bool quitting_ = false;
};
