#pragma once
// The lives shop: refill the lives, raise their maximum for good, or buy a day of unlimited lives for
// coins; one life for a rewarded video; the jackpot's bonus lives moved into play. Its texts count down
// every second while it is open.
#include <array>

#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class LivesModel;

class PanelLivesShop : public PanelBase {
  public:
    // Coins for a refill, for one more maximum life, for 24 hours of unlimited lives.
    static constexpr std::array<int, 3> prices = {99, 199, 299};
    static constexpr int kUnlimitedSeconds = 86400;
    static constexpr int kVideoType = 6;

    engine::Handle<engine::Text> textTimeLeft;
    engine::Handle<engine::Text> textRefillPrice;
    engine::Handle<engine::Text> textMaxAddPrice;
    engine::Handle<engine::Text> textUnlimitedPrice;
    engine::Handle<engine::Text> textJackpotLeft;
    engine::Handle<engine::Text> textJackpotButton;
    engine::Handle<engine::Button> buttonWatch;
    engine::Handle<engine::Button> buttonRefill;
    engine::Handle<engine::Button> buttonMax;

    void OnEnter() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void TimeOneSecondPassed() { RefreshContent(); }

    // The paid actions.
    void Buy();
    void ButAddMaxStrength();
    void BuyUnLimitLife();
    void Video();
    void Share();
    void Exit();
    // The jackpot's bonus life: moved into play only when it adds one; otherwise the free coins and
    // boosters panel opens.
    void OnButtonJackpotTaped();
    void OnButtonWatchTaped();
    // The same effects at no cost and without a popup.
    void OnButtonBuyRefillTaped();
    void OnButtonBuyMaxAddTaped();
    void OnButtonBuyUnlimitedTaped();

  private:
    static bool LivesFull(LivesModel& lives);
};
