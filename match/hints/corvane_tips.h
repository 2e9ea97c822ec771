#pragma once
// Pointing the player to a playable pair: the ranked search over the open cards (falling back to the
// stock's next card), the idle hint, the immediate hint of level 1, the shake of a pair left open when
// the player draws, and the tutorial's guided steps with their darkening and pointers.
//
// It works on the board's piles and answers the board's signals; one per game screen, beside the board.
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/tween/tween_handle.h"
#include "foundation/core/mono_singleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class CardController;
class Corvane;

class CorvaneTips : public MonoSingleton<CorvaneTips> {
  public:
    static constexpr float kIdleSeconds = 8.0f;
    static constexpr float kIdleSecondsLevel2 = 4.0f;
    static constexpr float kInstantHintDelay = 0.5f;
    static constexpr float kNextGuideDelay = 0.8f;
    static constexpr float kShakeHeight = 8.0f;
    // Drawing layers of a card: its own, and above the tutorial's darkening.
    static constexpr const char* kCardLayer = "Card";
    // The guided cards and the hand: over the mask, below every panel.
    static constexpr const char* kGuideLayer = "Play";
    // A suit-symbol pair outranks every match.
    static constexpr int kFillPairValue = 9;

    // The tutorial's darkening (an image over the whole screen, below the guided cards); set by the
    // scene builder, or taken from the board.
    engine::Image* guideMask = nullptr;
    // The board whose piles are searched; the published board when not set.
    Corvane* board = nullptr;
    // The pointer placed on each guided card.
    std::string guidePrefab = "CardGuide";

    void Start() override;
    void OnDestroy() override;

    // Subscribes to the board's signals; Start does it for the published board.
    void Attach(Corvane& corvane);

    // The best open pair, else the stock's next card, else nothing; kept as the board's tipsCards.
    std::vector<CardController*> FindTipsCards();
    // The idle hint: after more than 8 s (4 s on level 2) without an action.
    void CheckTips();
    // The immediate hint of level 1.
    void ShowTipsRightNow();
    // Drawing while a pair is open: "should_undo" and the pair shakes.
    void CheckTipMiss();
    void HideTips();
    // Shows one tutorial step while steps are left and hints are allowed.
    void CheckGuide();
    // Counts one tutorial step as done; the next one shows 0.8 s later.
    void CheckFinishOneStepGuide();

    bool MaskShown() const;
    const std::vector<CardController*>& tips() const { return tips_; }

  private:
    Corvane* Board() const;
    void Glow(const std::vector<CardController*>& cards);
    static void SetCardLayer(CardController& card, const char* layer);
    static void Shake(CardController& card);

    std::vector<CardController*> tips_;
    std::vector<engine::Connection> connections_;
    engine::TweenHandle maskTween_;
};
