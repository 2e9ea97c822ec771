#pragma once
// The levels at which the rating prompt may come up, and the player's rating taps. Only the pyramid
// mode's level map consults it. The levels are the clock's list: its configuration reply replaces them.
#include <vector>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"
#include "foundation/time/rate_pop_up_levels.h"

class ItemRateModel : public BaseSingleton<ItemRateModel> {
  public:
    static inline engine::Signal<> actionChange;
    // The very list the clock's reply writes (the foundation keeps it, below this mode).
    static inline std::vector<int>& popUplevels = RatePopUpLevels::levels;

    int GetUserGoodTimes() const;
    int GetUserBadTimes() const;
    void GoodTaped();
    void BadTaped();
    void SetRateUIHasPopUp(int level);
    // The level is a prompt level whose prompt has not come up yet; does not mark it.
    bool ShouldRateUIPopUp(int level);

  private:
    friend class BaseSingleton<ItemRateModel>;
    ItemRateModel() = default;
};
