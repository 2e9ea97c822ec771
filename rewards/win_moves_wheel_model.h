#pragma once
// The timing of the extra-cards wheel: one free spin per 48 hours of the network-corrected clock. The key
// "win_move_spin_time" holds the clock's moment of the last free spin; missing means never spun.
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
    static constexpr int kFreeSpinPeriod = 172800;

    // Stamps the clock's now as the moment of the free spin; refused (logged) before the clock's answer.
    void SaveSpinTime();
    // The clock's tick, once per whole second of running time.
    void TimePassOneSeconds();

  private:
    friend class BaseSingleton<WinMovesWheelModel>;
    WinMovesWheelModel() = default;
};
