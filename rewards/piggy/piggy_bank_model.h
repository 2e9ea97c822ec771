#pragma once
// The piggy bank: each star of a won level flies coins into it (10, 20 and 40 for the first, second and
// third star) up to 500. Holding more than 250 it can be bought (product 15), paying out every saved coin;
// then the next of six piggies waits for its count of open levels. Kept in the preference store:
// "piggy_gems" (coins saved), "piggy_Index" (piggies bought), "new_piggy" + index (1 once presented).
//
// A piggy becomes NewPiggy when its level is reached, and takes no coins until the menu has presented it.
#include <array>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

enum class PiggyStatus {
    NotReady = 0,
    NewPiggy = 1,
    CanNotBuy = 2,
    ReadyToBuy = 3,
    Full = 4,
};

class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
  public:
    static constexpr int maxGems = 500;
    static constexpr int minBuyGems = 250;
    static constexpr std::array<int, 6> openLevels = {10, 39, 80, 130, 172, 210};
    // Coins for the star with index k (0 to 2 are used).
    static constexpr std::array<int, 6> starGems = {10, 20, 40, 20, 40, 80};
    // The product the host sells the piggy as.
    static constexpr int kProduct = 15;

    // Raised when coins are added and when a piggy is bought.
    engine::Signal<> changeAction;

    // Copies of the stored values, refreshed on every read.
    int currentGems = 0;
    int piggyIndex = 0;

    PiggyStatus GetStatus();
    int CurrentGems();
    // Stores min(value, 500).
    void SetCurrentGems(int value);
    int PiggyIndex();
    void SetPiggyIndex(int value);

    // False when the piggy already holds 500 or more; else adds (clamped at 500) and raises changeAction.
    bool AddGems(int gems);
    // The current piggy has been presented.
    void SetNewReaded();
    bool IsFull() { return GetStatus() == PiggyStatus::Full; }
    bool CanBuy();
    // The next piggy: index + 1, raises changeAction.
    void SetPiggyBought();

  private:
    friend class BaseSingleton<PiggyBankModel>;
    PiggyBankModel() = default;
};
