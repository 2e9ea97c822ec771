#pragma once
// The pyramid play screen's tip highlighter. It dims the screen with a mask, raises the cards a tutorial
// step (or the hammer) points at above it, marks them with pooled tip lights (a glow, a pulsing frame and,
// on the first, a pointing hand) and puts everything back afterwards. It also shows the single hints: the
// save slot, the combo goal, the two pages on the blue and gold goals and the pinch hint.
//
// The controller's scripts (pyramid/tutorial/stage_tips.cpp) decide what to show and when; the hammer
// tool shows its targets through ShowTool2Tip and EixtTool2Tip.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace pyramid {

class Card;

class TipManager : public engine::Component {
  public:
    // The goal slots the hints raise: 0 the blue cards, 1 the combo goal, 2 the gold cards.
    enum GoalSlot { kBlueSlot = 0, kComboSlot = 1, kGoldSlot = 2 };

    static TipManager* instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Raises `cards` above the mask and marks each at `pos` (the controller's units); the hand shows on
    // the first. Switches the cards' colliders on.
    void ShowTip(const std::vector<Card*>& cards, const std::vector<engine::Vec3>& pos);
    // Ends the highlight: the mask fades (isFade) or stays dim, and every card's collider comes on
    // (canTouch) or stays off. A save or combo hint that shows is closed instead.
    void ExitTip(bool canTouch, bool isFade);
    // The save slot hint: the waste top glows and the hand points at the slot.
    void ShowSaveAreaTip(Card* wasteTop, engine::Vec3 wastePos, engine::Vec3 slotPos);
    void ExitSaveAreaTip();
    // The combo goal's explanation; any tap hides it.
    void ShowComboTip(const std::vector<Card*>& cards, const std::vector<engine::Vec3>& pos,
                      bool isCanHideComboTip);
    void ExitComboTip();
    // The two pages on the blue and gold goals; a tap turns the page, a second one closes them.
    void ShowBlueTip();
    void ExitBlueTip();
    // The hammer's targets, each with a pulsing frame and no hand.
    void ShowTool2Tip(const std::vector<Card*>& cards);
    void EixtTool2Tip();
    void ShowScaleTip(bool show);
    // Level reset: the mask and hints hidden, every card back on its layer with its collider on.
    void ResetData();

    // A tip light from the pool (or a new one), its parts' rotations reset; and back into the pool.
    engine::GameObject* GetTipLight();
    void RecycleTipLight(engine::GameObject* light);

    bool isSaveAreaTip = false, isComboTip = false, isBlueTip = false;
    bool scaleTipShown() const;
    bool maskShown() const;
    float maskAlpha() const;
    const std::vector<engine::GameObject*>& tipLightList() const { return tipLightList_; }
    const std::vector<engine::GameObject*>& tool2TipLight() const { return tool2TipLight_; }
    int blueTipPage() const;  // 0 none, 1 or 2

    // Set by the play screen.
    engine::Handle<engine::Image> mask;
    engine::Handle<engine::GameObject> comboTip, buleTipGo1, buleTipGo2, scaleTip;
    engine::Handle<engine::GameObject> lightRoot;  // the cards' world root: the lights share its units
    std::array<engine::Handle<engine::Canvas>, 3> goalSlots;
    // Every card of the level (colliders switched together).
    std::vector<Card*>* allCards = nullptr;

  private:
    engine::GameObject* MakeTipLight();
    void Place(engine::GameObject& light, const Card* card, engine::Vec3 at, bool withHand);
    void ShowMask(bool imageOn);
    void FadeMask(float to, float seconds, std::function<void()> done);
    void SetAllColliders(bool on);
    void LowerTipCards();
    void RaiseSlot(int slot, bool raise);
    void RecycleList(std::vector<engine::GameObject*>& lights);
    engine::Routine TipsColor(engine::Handle<engine::SpriteRenderer> hand);
    engine::Routine TipsColorHide(engine::Handle<engine::SpriteRenderer> hand);

    std::vector<engine::GameObject*> tipLightList_, tool2TipLight_, tipLightPool_;
    std::vector<Card*> tipCards_;

    static inline engine::Handle<TipManager> instance_;
};

}  // namespace pyramid
