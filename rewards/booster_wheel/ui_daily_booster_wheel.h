#pragma once
// The daily booster wheel (second framework, "UIDailyBoosterWheel"): from 15 open levels on, one free
// spin per day of the corrected clock, paying one tool or one undo. The wheel turns by per-frame easing
// toward its drawn angle; the day's spin is used when it stops.
#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/booster_type.h"
#include "foundation/panels/ui_base_panel.h"

class UIDailyBoosterWheel : public UIBasePanel {
  public:
    static constexpr float kFullTurns = 5400;
    static constexpr float kSectorDegrees = 45;
    static constexpr int kDrawnSectors = 6;  // the seventh sector (Add5Cards) is never drawn

    engine::Handle<engine::RectTransform> rectTransformWheel;
    engine::Handle<engine::Button> buttonSpin;
    engine::Handle<engine::Animator> buttonSpinAnimator;
    // The rim's bulbs: a chase while the wheel turns (optional).
    engine::Handle<engine::SkeletonGraphic> lights;
    engine::Handle<engine::Button> buttonClose;
    engine::Handle<engine::GameObject> objComeBackLater;
    // Above 0 only while the wheel turns.
    float endAngle = 0;
    float startAngle = 0;
    int rewardId = 0;
    const std::array<BoosterType, 7> rewardItems = {
        BoosterType::Joker,         BoosterType::Hammer, BoosterType::AllFaceUp, BoosterType::ForeseeACard,
        BoosterType::RemoveBarrier, BoosterType::Undo,   BoosterType::Add5Cards};

    void OnEnter() override;
    void RefreshContent() override;
    void Update() override;
    void OnButtonSpinTaped();
    bool turning() const { return endAngle > 0; }

  private:
    void SpinEnded();
};

// The level scene's entry card of the wheel: text, countdown and open button, and a badge when a spin
// is free. Shown only while the wheel is open.
class DailyBoosterWheelItem : public engine::Component {
  public:
    engine::Handle<engine::Text> textDescription;
    engine::Handle<engine::Text> textButton;
    engine::Handle<engine::Text> textLeftTime;
    engine::Handle<engine::Button> buttonOpen;
    engine::Handle<engine::GameObject> objTips;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshContent();
    void OnButtonOpenTaped();

  private:
    engine::Connection changed_;
};

// The level scene's small wheel icon: its badge shows while a spin is free; it opens UIPowerUps.
class PowerUpsItem : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objTips;

    void Awake() override;
    void OnDestroy() override;
    void RefreshContent();
    void OnButtonTaped();

  private:
    engine::Connection changed_;
};

// The boosters' overview the wheel icon opens; its contents are scene data.
class UIPowerUps : public UIBasePanel {
  public:
    void RefreshContent() override {}
};
