#pragma once
// The pyramid map's login calendar on the phone's clock. It shares its day counter with the live
// calendar (DailyLoginMode), so the two continue each other's sequence; only the pyramid map opens it.
#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class DailyLoginModel : public BaseSingleton<DailyLoginModel> {
  public:
    static constexpr const char* kBonusTimeKey = "daily_login_bonus_time";
    static constexpr int kPeriodSeconds = 86400;
    static inline int openLevel = 6;
    // Raised when the non-negative wait changes (nothing ticks it in the match flow).
    static inline engine::Signal<> actioStatusChanged;

    int lastNextTime = -1;
    int bonusIndex = 0;

    bool IsValid() const;
    // Seconds until the next day can be claimed: 0 when it can be now, -1 when not open or the phone's
    // clock lies before the stored claim.
    int GetNextBonusTime() const;
    int BonusIndex();
    void SetBonusIndex(int index);
    void SaveBonusTime();
    void TimePassOneSeconds();

  private:
    friend class BaseSingleton<DailyLoginModel>;
    DailyLoginModel() = default;
};
