#pragma once
// The registry of the pyramid play screen's display (GameUIManager): the goal panel, the target and the
// running score, the star bar, the streak counter, the draw-pile count, the level number, the seed
// counter and the tool bar. The controller sends every display change through it; the rest of the game
// reaches the seed counter and the tool bar through instance().
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/canvas_group.h"

namespace pyramid {

class UI_CardTarget;
class UI_ScoreTarget;
class UI_CurrentScore;
class UI_StarSlider;
class UI_HandCardCount;
class UI_Combo;
class UI_Level;
class UI_SeedCount;
class UI_ToolInPlay;

class GameUIManager : public engine::Component {
  public:
    static GameUIManager* instance() { return instance_.Get(); }

    // The screen's UI input: while off, its buttons do not answer.
    engine::Handle<engine::CanvasGroup> eventSystem;
    engine::Handle<UI_CardTarget> cardTarget;
    engine::Handle<UI_ScoreTarget> scoreTarget;
    engine::Handle<UI_CurrentScore> currentScore;
    engine::Handle<UI_StarSlider> starSlider;
    engine::Handle<UI_HandCardCount> handCardCount;
    engine::Handle<UI_ToolInPlay> toolInPlay;
    engine::Handle<UI_Combo> combo;
    engine::Handle<UI_Level> level;
    engine::Handle<UI_SeedCount> seedCount;

    void Awake() override;
    void OnEnable() override;

    // A new level, after the controller has read and dealt it.
    void Initialize();
    void ResetData();
    void ChangeScore(int scoreValue);
    void ShowCurrentCombo(int value, bool canBonus);
    void ShowTargetCount();
    void ShowHandCardCount(int count);
    void CanTouchUI(bool can);
    bool canTouchUI() const;

  private:
    static inline engine::Handle<GameUIManager> instance_;
};

}  // namespace pyramid
