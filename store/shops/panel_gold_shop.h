#pragma once
// The coin shop: six coin packs, the big-gift bundles (the first one not bought yet, or all of them when
// the player asks for more), the first-purchase gift and the piggy bank, all bought through the host, and
// coins for a rewarded video. Every fourth closing opens the host's offerwall; the openings feed the
// coin-shop bonus (ExtraCoins), which raises the packs' coins for players who never bought.
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class PanelGoldShop : public PanelBase {
  public:
    static constexpr int kPackCount = 6;
    static constexpr int kBundleCount = 6;
    static constexpr int kFirstGiftProduct = 14;
    static constexpr int kPiggyProduct = 15;
    static constexpr int kOfferwallEvery = 4;
    static constexpr float kBackdropAlpha = 0.5f;

    // Openings of the coin shop ("shop_enter_times", shared with the gem store).
    static int EnterTimes();
    static void SetEnterTimes(int value);

    std::array<engine::Handle<engine::Text>, kPackCount> goldValue;
    std::array<engine::Handle<engine::Text>, kPackCount> goldPrice;
    std::array<engine::Handle<engine::Text>, kBundleCount> textBundleCoinsCounts;
    std::array<engine::Handle<engine::Text>, kBundleCount> textBundlePrices;
    engine::Handle<engine::Text> textFirstCoinsCount;
    engine::Handle<engine::GameObject> firstGo;
    std::array<engine::Handle<engine::GameObject>, kBundleCount> gift;  // row j = bundle j
    engine::Handle<engine::GameObject> moreButton;
    engine::Handle<engine::GameObject> lessButton;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::GameObject> piggyBankGo;
    engine::Handle<engine::Text> piggyBankGoldCountText;
    engine::Handle<engine::Image> piggyBankButtonImage;

    bool showMore = false;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override;
    void OnDisable() override;

    // The buttons. Buy takes the row's product: coin packs 1 to 6, bundles 8 to 13, the first gift 14.
    void Buy(int index);
    void BuyPiggyBank();
    void PiggyBankTip();
    void VideoGold();
    void ShowMore(bool value);
    void Exit();
    void OnMove();

    void ShowGoldValue();
    void ShowPiggyBank();
    void ShowGoods();
    // Waits, then shows or hides every decoration object; start it with StartCoroutine.
    engine::Routine ShowParticle(bool show, float time);
    using PanelBase::ShowParticle;

  private:
    void ShowVisibleDecorations();

    engine::Connection piggyChange_;
    engine::Connection piggyGoods_;
    engine::Connection bought_;
    engine::Connection bonusBought_;
};
