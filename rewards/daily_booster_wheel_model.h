#pragma once
// The timing of the daily booster wheel: one free spin per day of the corrected clock, due at each of its
// midnights. The wheel itself is UIDailyBoosterWheel (rewards/booster_wheel).
#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
  public:
    // The count of open levels from which the wheel is open.
    static inline int openLevel = 15;
    // Raised when the seconds to the next free spin change.
    static inline engine::Signal<> actionStatusChanged;

    // The last seconds to the next free spin that were announced; -1 before the first.
    int lastNextTime = -1;

    // The corrected clock has had its answer and enough levels are open.
    bool IsValid() const;
    // Seconds until the next free spin: 0 when it is free now, -1 when that cannot be told.
    int GetNextSpinTime() const;
    // Marks today's spin as used: midnight of the clock's present date.
    void SaveSpinTime();
    // The clock's tick, once per whole second of running time.
    void TimePassOneSeconds();

  private:
    friend class BaseSingleton<DailyBoosterWheelModel>;
    DailyBoosterWheelModel() = default;
};
