#pragma once
// The gem store (second framework, "UIStore"), opened from the jackpot panel: coin amounts in up to six
// rows, the first always shown and the rest behind a more button, a badge with the piggy bank's saved
// coins while the piggy can be bought, and a first-purchase badge. Each opening counts as one entry of the
// shop ("shop_enter_times", which the coin shop counts too). A row buys the coin-shop pack of its amount
// through the host bridge, as the coin shop does; the promotion bar stays out of view while it is open.
#include <array>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_base_panel.h"

class UIStore : public UIBasePanel {
  public:
    static constexpr int kRows = 6;
    static constexpr std::array<int, 14> GemsCount = {150, 500,  1000, 2500, 5000,  10000, 200,
                                                      500, 1000, 2500, 5000, 10000, 150,   150};

    // The coin pack each amount text sells: the pack of the same base amount, else the smallest.
    static int ProductOf(int item);

    std::array<engine::Handle<engine::GameObject>, kRows> storeItems;
    engine::Handle<engine::GameObject> buttonMore;
    engine::Handle<engine::GameObject> buttonLess;
    std::vector<engine::Handle<engine::Text>> textGemsCount;
    // The price under each amount, parallel to textGemsCount (optional).
    std::vector<engine::Handle<engine::Text>> textPrices;
    engine::Handle<engine::GameObject> objPiggy;
    engine::Handle<engine::Text> textPiggyCount;
    engine::Handle<engine::GameObject> objFirst;
    // The badges' figures: the piggy's "idle" sway and its "fill" when the saved coins grow while the
    // store is open; the rays behind the first-purchase badge.
    engine::Handle<engine::SkeletonGraphic> skeletonPiggy;
    engine::Handle<engine::SkeletonGraphic> skeletonFirst;

    static int EnterTimes();
    static void SetEnterTimes(int value);
    static bool FirstHaveBought();
    static void SetFirstHaveBought(bool value);

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonMoreTaped();
    void OnButtonLessTaped();
    // Asks the host for the row's coin pack; the host's confirmation grants it (never the tap itself).
    void OnButtonBuyTaped(int item);

  private:
    void Collapse();
    engine::Connection piggyChanged_;
    bool barWasShown_ = false;
    int piggyShown_ = -1;  // the saved coins the badge showed last since the entry
};
