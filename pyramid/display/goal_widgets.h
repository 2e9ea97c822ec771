#pragma once
// The small widgets of the pyramid play screen's display: the goal panel (blue cards, combo goal, gold
// cards, each with its count and reached mark), the target score with its reached mark, the running
// score, the draw-pile count and the level number. Each reads the level's goals from the controller.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pyramid {

class UI_CardTarget : public engine::Component {
  public:
    // 0 blue cards, 1 combo goal, 2 gold cards.
    std::array<engine::Handle<engine::GameObject>, 3> slot;
    std::array<engine::Handle<engine::Text>, 3> targetText;
    std::array<engine::Handle<engine::GameObject>, 3> mark;
    engine::Handle<engine::RectTransform> transformBackground, transformGrid;

    void Initialize();
    void ShowCount();
    void ResetData() {}
    // The backdrop stays 30 units wider than the grid of goals.
    void Update() override;
};

class UI_ScoreTarget : public engine::Component {
  public:
    engine::Handle<engine::Text> socreText;
    engine::Handle<engine::GameObject> mark;

    void Initialize(int targetScore);
    // The reached mark drops in from three times its size, then wobbles.
    void TargetComplete(bool isComplete);
    void ResetData();
};

class UI_CurrentScore : public engine::Component {
  public:
    engine::Handle<engine::Text> textScore;

    void Initialize() { ChangeScore(0); }
    void ResetData() { ChangeScore(0); }
    // At least five digits: 00000, 01250.
    void ChangeScore(int score);
};

class UI_HandCardCount : public engine::Component {
  public:
    engine::Handle<engine::Text> handCount;

    void ShowHandCount(int count);
    void ResetData() { ShowHandCount(0); }
};

class UI_Level : public engine::Component {
  public:
    engine::Handle<engine::Text> levelText;

    void Awake() override;
    // The current level, at least three digits.
    void Initialize();

  private:
    engine::Connection languageChanged_;
};

}  // namespace pyramid
