#pragma once
// The live login calendar's panel: seven days with the day to claim marked, a status line with the wait
// until the next day, and the claim button. A claim grants the day's reward, shows it in the shared
// popup (days 1 to 6; day 7 pays two items and shows none) and closes the panel 2.5 s later.
//
// The claim button is interactable only while a day is ready, and a tap acts only then: a tap that
// arrives while the next day is still waiting grants nothing, stamps nothing and keeps the counter.
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"
#include "rewards/boosters/game_items.h"

class UIDailyLogin : public UIBasePanel {
  public:
    static constexpr int kDays = 7;
    static constexpr float kCloseDelaySeconds = 2.5f;
    // The kinds of days 1 to 7; the eighth is the second reward of day 7.
    static constexpr std::array<GameItem, 8> rewardItems{GameItem::Boost5, GameItem::Boost8, GameItem::Boost6,
                                                         GameItem::Boost7, GameItem::Boost2, GameItem::Boost9,
                                                         GameItem::Boost8, GameItem::Boost3};

    engine::Handle<engine::Text> textNext;
    std::array<engine::Handle<engine::Text>, kDays> textDays;
    std::array<engine::Handle<engine::GameObject>, kDays> objCurrent;
    std::array<engine::Handle<engine::GameObject>, kDays> objHaveClaim;
    std::array<engine::Handle<engine::GameObject>, kDays> objMasks;
    engine::Handle<engine::Button> buttonClaim;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnButtonClaimTaped();

    // What day `index` (0 to 6) grants; the popup's picture and line for days 0 to 5.
    static void GrantDay(int index);
    static std::string PopupContent(int index);
};
