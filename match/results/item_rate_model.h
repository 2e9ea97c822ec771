#pragma once
// The levels at which the rating prompt may come up, and the player's rating taps. Only the pyramid
// mode's level map consults it; the clock's configuration reply may replace the levels.
#include <vector>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class ItemRateModel : public BaseSingleton<ItemRateModel> {
  public:
    static inline engine::Signal<> actionChange;
    static inline std::vector<int> popUplevels = {3, 12, 15, 22, 32, 43, 57, 69, 80, 102};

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
