#pragma once
// The timing of the extra-cards wheel: one free spin per 48 hours of the corrected clock. The wheel's panel
// and its rewards come with the wheel itself.
#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
  public:
    // The count of open levels from which the wheel is open.
    static inline int openLevel = 1;
    // Raised when the seconds to the next free spin change.
    static inline engine::Signal<> actioStatusChanged;

    // The last seconds to the next free spin that were announced; -1 before the first.
    int lastNextTime = -1;

    // The corrected clock has had its answer and enough levels are open.
    bool IsValid() const;
    // Seconds until the next free spin: 0 when it is free now, -1 when that cannot be told.
    int GetNextSpinTime() const;
    // The clock's tick, once per whole second of running time.
    void TimePassOneSeconds();

  private:
    friend class BaseSingleton<WinMovesWheelModel>;
    WinMovesWheelModel() = default;
};
