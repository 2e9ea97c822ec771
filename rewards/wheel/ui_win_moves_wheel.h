#pragma once
// The extra-cards wheel (the second framework's "UIWinMovesWheel"), opened from the more-cards panel. Eight
// sectors: the odd ones give five more stock cards once Play On is tapped, the even ones one tool each.
// One spin per 48 hours is free, any other costs 70 coins. Play On closes the wheel and the more-cards
// panel and adds the cards through addCardsToStock, which the game screen fills.
#include <array>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/booster_type.h"
#include "foundation/panels/ui_base_panel.h"

class UIWinMovesWheel : public UIBasePanel {
  public:
    static constexpr int kSpinPrice = 70;
    static constexpr int kPlayOnCards = 5;
    static constexpr float kFullTurns = 5400;
    static constexpr float kSectorDegrees = 45;

    // Adds cards to the stock of the level being played; filled by the game screen. Empty: Play On logs
    // and adds nothing.
    static inline std::function<void(int count)> addCardsToStock;
    CORVANE_RESET_MEMBERS_AT_START(addCardsToStock);

    engine::Handle<engine::RectTransform> rectTransformWheel;
    engine::Handle<engine::Button> buttonSpin;
    engine::Handle<engine::Animator> buttonSpinAnimator;
    // The rim's bulbs: a chase while the wheel turns (optional).
    engine::Handle<engine::SkeletonGraphic> lights;
    engine::Handle<engine::Button> buttonClose;
    engine::Handle<engine::GameObject> objPlayOn;
    engine::Handle<engine::GameObject> objSpinFree;
    // Shown for a paid spin: a tap spins for coins exactly while it is shown.
    engine::Handle<engine::GameObject> objSpinGems;

    // Above 0 only while the wheel turns.
    float endAngle = 0;
    float startAngle = 0;
    int rewardId = 0;
    const std::array<BoosterType, 8> rewardItems = {BoosterType::Joker,         BoosterType::Add5Cards,
                                                    BoosterType::ForeseeACard,  BoosterType::Add5Cards,
                                                    BoosterType::RemoveBarrier, BoosterType::Add5Cards,
                                                    BoosterType::AllFaceUp,     BoosterType::Add5Cards};

    void OnEnter() override;
    void RefreshContent() override;
    void Update() override;
    void OnCloseAnimationFinshied() override;

    void OnButtonSpinTaped();
    void OnButtonPlayOnTaped();
    bool turning() const { return endAngle > 0; }

  private:
    void SpinEnded();
};
