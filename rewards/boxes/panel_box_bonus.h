#pragma once
// The level box of the pyramid map (the first framework's panel "BoxBonus"): a countdown to a free
// opening, a price in coins that shrinks with the wait, a video that takes half an hour off, and once open
// the reward slot and the claim button, whose coins fly to the counter after the panel has closed.
//
// The map sets the box up ("LevelBoxIndex", its wait end, not collected) and opens it through Open. The
// back key never loses the reward: while the box opens it does nothing, and once the reward shows it
// claims it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/game_tables.h"
#include "foundation/panels/panel_base.h"

class PanelBoxBonus : public PanelBase {
  public:
    using RewardVector = GameTables::RewardVector;
    static constexpr int kVideoBonusType = 7;
    static constexpr float kOpenSeconds = 1.6f;
    static constexpr float kSlotRiseSeconds = 0.5f;

    enum class Stage { Closed, Opening, Claimable, Claimed };

    // Opens the panel for the box "LevelBoxIndex" names; `onDone` runs once when the box's road is over:
    // the panel closed unopened, or the claimed reward paid out. False (logged) without a panel manager or
    // without a box set up.
    static bool Open(std::function<void()> onDone = {});

    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;   // the box
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic1;  // the light behind it while it opens
    engine::Handle<engine::Text> videoText, timeText, priceText;
    int price = 0;
    engine::Handle<engine::GameObject> priceGo, freeGo, timeGo;
    // Raised when a box has been opened; the map's boxes redraw on it.
    static inline engine::Signal<> OnOpenBox;
    engine::Handle<engine::GameObject> slot;
    std::array<engine::Handle<engine::GameObject>, 10> bonusSlot;
    engine::Handle<engine::GameObject> goldButton, videoButton, claimButton, exitButton;
    std::array<engine::Handle<engine::Text>, 10> bonusText;
    // The coin fly's scene data and state.
    std::string goldTemplate, goldCountText;
    float interval = 0.2f;
    int goldGoCount = 0;
    std::vector<int> goldValue;

    void OnEnter() override;
    void OnExit() override;
    void OnBackPressed() override;
    // Hidden at once by a scene change: an opened box still pays, at once and without its flight.
    void OnLoadScene() override;

    void ShowTime();
    void ButtonGold();
    void ButtonVideo();
    void Claim();
    void ExitPanel();

    Stage stage() const { return stage_; }
    const RewardVector& bonus() const { return bonus_; }

  private:
    void OpenBox();
    engine::Routine OpenAni();
    int BoxIndex() const;
    void Finish();

    static inline std::function<void()> onDone_;
    CORVANE_RESET_MEMBERS_AT_START(OnOpenBox, onDone_);

    Stage stage_ = Stage::Closed;
    int box_ = 0;
    RewardVector bonus_{};
};
