#pragma once
// The box reward panel (the first framework's panel "BoxBonusPanel"): a fixed reward paid in one run with
// no button. Its coins fly to the counter it shows, then up to four item views (three tools and a farm
// animal) pop up in a centred row while they are granted, and the panel closes itself (and the panel
// beneath it). The first animal it grants makes the farm's icon pulse.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

class PanelBoxBonusPanel : public PanelBase {
  public:
    static constexpr const char* kFeedTipKey = "FeedTip";
    static constexpr std::array<int, 5> kDefaultBonus{30, 0, 0, 0, 1};

    // [0] coins; [1] to [3] counts of tools 0, 1 and 2; [4] a farm animal: its type + 1, 0 for none.
    static inline std::array<int, 5> bonus = kDefaultBonus;

    // The farm lives above the rewards; the scene builder fills these: an animal entry waiting for room
    // on the farm (FeedController::bonus), and the pulse of the farm's icon (FeedIcon::ShowAni).
    static inline std::function<void(int)> addFarmAnimal;
    static inline std::function<void()> feedIcon;

    // The coin fly's scene data and state; the tokens land on goldPos and pulse gold's counter.
    std::string goldTemplate, goldCountText;
    engine::Handle<engine::GameObject> goldPos;
    float interval = 0.2f;
    int goldGoCount = 0;
    std::vector<int> goldValue;
    engine::Handle<engine::GameObject> gold;
    std::array<engine::Handle<engine::GameObject>, 4> bonusGo;
    std::array<engine::Handle<engine::Text>, 4> count;

    // The x of each shown view, by how many show.
    static std::vector<float> RowOf(int shown);

    void OnEnter() override;
    void OnExit() override;
    void OnPause() override {}
    void OnResume() override {}
    // The panel pays by itself and closes when it has: the key waits for it.
    void OnBackPressed() override {}

    void Exit();

  private:
    engine::Routine ShowBonus();
    engine::Routine ShowTool();

    CORVANE_RESET_MEMBERS_AT_START(bonus, addFarmAnimal, feedIcon);
};
