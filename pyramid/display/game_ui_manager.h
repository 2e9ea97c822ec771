#pragma once
// The registry of the pyramid play screen's display (GameUIManager): the goal panel, the target and the
// running score, the star bar, the boss-joker count, the draw-pile count, the save slot, the tool bar, the
// undo button, the streak counter, the level number, the seed counter and the card-bonus meter. The
// controller sends every display change through it; the rest of the game reaches the seed counter and the
// tool bar through instance().
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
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
class UI_BossCardCount;
class UI_SaveArea;
class UI_UnDoButton;
class UI_CardBonus;

class GameUIManager : public engine::Component {
  public:
    static GameUIManager* instance() { return instance_.Get(); }

    // The screen's UI input: while off, its buttons do not answer.
    engine::Handle<engine::CanvasGroup> eventSystem;
    engine::Handle<UI_CardTarget> cardTarget;
    engine::Handle<UI_ScoreTarget> scoreTarget;
    engine::Handle<UI_CurrentScore> currentScore;
    engine::Handle<UI_StarSlider> starSlider;
    engine::Handle<UI_BossCardCount> bossCardCount;
    engine::Handle<UI_HandCardCount> handCardCount;
    engine::Handle<UI_SaveArea> saveArea;
    engine::Handle<UI_ToolInPlay> toolInPlay;
    engine::Handle<UI_UnDoButton> unDoButton;
    engine::Handle<UI_Combo> combo;
    engine::Handle<UI_Level> level;
    engine::Handle<UI_SeedCount> seedCount;
    engine::Handle<UI_CardBonus> cardBonus;

    void Awake() override;
    void OnEnable() override;

    // A new level, after the controller has read and dealt it.
    void Initialize();
    void ResetData();
    void ChangeScore(int scoreValue);
    void ShowCurrentCombo(int value, bool canBonus);
    void ShowTargetCount();
    void ShowHandCardCount(int count);
    void ShowBossCardCount(int count);
    // A table card taken (+1), a take undone (-1) or a draw (0); `pos` is where the card lies.
    void ChangeCardBonus(int value, engine::Vec3 pos);
    void CanTouchUI(bool can);
    bool canTouchUI() const;

  private:
    static inline engine::Handle<GameUIManager> instance_;
};

}  // namespace pyramid
