#pragma once
// The level-won panel ("UIComplete", second framework). Opening it reports the win to the host (once per
// play), counts the score up, shows the level's best stars one by one with a coin into the piggy bank
// for each, pays the stars out as gold cards, raises the win counters of the tasks and asks for the
// rating prompt at a few levels or else a full-screen ad. Its buttons lead back to the level scene, the
// continue button with the next level's start queued.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"
#include "match/score/points_model.h"

class PiggyBankContent;

class UIComplete : public UIBasePanel {
  public:
    static constexpr std::array<int, 8> kRateLevels = {3, 7, 12, 21, 35, 45, 54, 80};
    // The in-play tool bar's slots hold the tools in this order.
    static constexpr std::array<int, 7> kToolBarTools = {0, 1, 2, 6, 3, 4, 5};

    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Text> textScore;
    std::array<engine::Handle<engine::GameObject>, 3> stars;
    engine::Handle<engine::GameObject> objShare;
    engine::Handle<engine::GameObject> objNext;
    engine::Handle<PiggyBankContent> piggyBankContent;
    engine::Handle<engine::GameObject> objClose;
    engine::Handle<engine::Text> textCardCount;
    // What the star shake moves: the panel's body.
    engine::Handle<engine::GameObject> shakeTarget;
    // A match level's bonuses for the win (the points table's level bonus and time bonus); hidden after
    // a pyramid level, which has no such bonus.
    static constexpr int kLevelBonusText = 221;
    static constexpr int kTimeBonusText = 222;
    engine::Handle<engine::GameObject> objLevelBonus;
    engine::Handle<engine::Text> textLevelBonus;
    engine::Handle<engine::GameObject> objTimeBonus;
    engine::Handle<engine::Text> textTimeBonus;

    void OnEnter() override;
    // The bonuses the panel shows for the match level won last; level points 0 when none shows.
    const PointsModel::WinBonus& winBonus() const { return winBonus_; }
    engine::Routine DelayPlayStarSound(int starSoundIdx, float delayTime);
    void ShowRateUs();
    void OnButtonToMapTaped();
    void OnButtonShareTaped();
    void OnButtonContinueTaped();

    // The pyramid tool bar's "unlimited" flag of slot u (1 once the slot has become limited).
    static bool IsToolSlotUnlimited(int slot);
    static void SetToolSlotLimited(int slot);

  private:
    void ShowWinBonus(int level);
    PointsModel::WinBonus winBonus_;
};
