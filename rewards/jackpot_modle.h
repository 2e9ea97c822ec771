#pragma once
// The jackpot pinball's model, as far as the first start needs it: the count of free drops. The
// jackpot's play, prices, refill and rewards come with the jackpot itself.
#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class JackpotModle : public BaseSingleton<JackpotModle> {
  public:
    // Raised after every change of the free drops.
    engine::Signal<> OnChangeFreeTimes;

    static int GetFreeCount();
    // Adds `count` free drops; the count never goes below 0.
    void ChangeFreeCount(int count);

  private:
    friend class BaseSingleton<JackpotModle>;
    JackpotModle() = default;
};
