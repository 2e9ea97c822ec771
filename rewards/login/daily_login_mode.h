#pragma once
// The live seven-day login calendar on the network-corrected clock. A day can be claimed once per
// calendar day of that clock: a claim stores the midnight of its date, so the next day opens at the next
// midnight. The calendar stays closed until the clock's first answer and below eight open levels. The day
// counter is shared with the pyramid map's calendar.
#include "foundation/core/base_singleton.h"

class DailyLoginMode : public BaseSingleton<DailyLoginMode> {
  public:
    static constexpr const char* kBonusIndexKey = "daily_login_bonus_index";
    static constexpr const char* kBonusTimeKey = "daily_bonus_time";
    static constexpr const char* kPopUpTimeKey = "daily_bonus_popup";
    static constexpr int kDays = 7;
    static constexpr int kPeriodSeconds = 86400;
    static constexpr int kPopUpGapSeconds = 43200;

    static inline int openLevel = 8;
    // The last wait seen by TimePassOneSeconds.
    int lastNextTime = -1;

    bool IsValid() const;
    // Seconds until the next day can be claimed: 0 when it can be now, -1 while the calendar is closed or
    // the clock lies before the stored claim (it was set back).
    int GetNextBonusTime() const;
    int BonusIndex() const;
    void SetBonusIndex(int index);
    // A claim: stores the midnight of the clock's date and moves the day counter on, 6 wrapping to 0.
    void SaveBonusTime();
    void SavePopUpTime();
    // The menu opens the calendar by itself at most once per 12 hours while a day waits.
    bool CanPopUp() const;
    void TimePassOneSeconds();

  private:
    friend class BaseSingleton<DailyLoginMode>;
    DailyLoginMode() = default;
};
