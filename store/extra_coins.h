#pragma once
// The coin-shop bonus: a badge that offers players who never bought anything 25, 50 or 100 % more coins
// on the coin packs, the bundles and the first gift, the more often they opened the coin shop and the
// further they got. extraCoins is the share every shop amount pays with; a badge works it out when it
// starts, whenever it is shown, and when a purchase made with a bonus is recorded (the bonus then ends
// for good, as "HaveBoughtGold" is set).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "foundation/data/coin_shop_bonus.h"

namespace engine {
class Text;
}

class ExtraCoins : public engine::Component {
  public:
    // 0, 0.25, 0.5 or 1; 0 from the start of a run until a badge works it out. Kept in the player data
    // (CoinShopBonus), which pays the shop amounts with it.
    static inline float& extraCoins = CoinShopBonus::extraCoins;
    // A purchase made while a bonus applied has been recorded.
    static inline engine::Signal<> actiionHaveBought;

    // "have_bought_extra"; setting it true stores 1 and raises actiionHaveBought, false does nothing.
    static bool HasBoughtExtra();
    static void SetHasBoughtExtra(bool bought);
    // The bonus for E coin-shop openings, a purchase ever made, L open levels and a bonus purchase made.
    static float BonusFor(int enterTimes, bool bought, int openLevels, bool boughtExtra);

    engine::Handle<engine::GameObject> objContent;  // shown while a bonus applies
    engine::Handle<engine::Text> text;              // "+25%"

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshContent();

  private:
    engine::Connection bought_;
};
