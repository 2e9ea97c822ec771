/*
 * Works out whether the live calendar is open, how long the next day is away and which day is due,
 * from stored preferences and the game's clock. A claim runs in a fixed order: see that
 * GetNextBonusTime is 0, read BonusIndex, pay that day, then call SaveBonusTime, which starts the
 * next wait and moves the index.
 */
#include "rewards/login/daily_login_mode.h"

#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/time/time_manager.h"
#include "rewards/wheel_timing.h"

CORVANE_RESET_AT_START(DailyLoginMode::openLevel);

bool DailyLoginMode::IsValid() const {
    return wheel_timing::IsOpen(openLevel);
}

int DailyLoginMode::GetNextBonusTime() const {
    if (!IsValid()) return -1;
    return wheel_timing::SecondsToNextFreeSpin(kBonusTimeKey, kPeriodSeconds);
}

int DailyLoginMode::BonusIndex() const {
    return engine::PlayerPrefs::GetInt(kBonusIndexKey, 0);
}

void DailyLoginMode::SetBonusIndex(int index) {
    engine::PlayerPrefs::SetInt(kBonusIndexKey, index);
}

// Readiness is the caller's to check. Without a clock neither the stamp nor the counter changes. A
// claim at 15:00 stores 00:00, so the wait is 86400 - 54000 = 32400 s, nine hours.
void DailyLoginMode::SaveBonusTime() {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    Utility::SaveTime(kBonusTimeKey, clock->dateTime.Date());
    const int next = BonusIndex() + 1;
    SetBonusIndex(next >= kDays ? 0 : next);
}

void DailyLoginMode::SavePopUpTime() {
    if (const TimeManager* clock = TimeManager::Instance()) Utility::SaveTime(kPopUpTimeKey, clock->dateTime);
}

// Only reads: the gap runs from the stamp that SavePopUpTime writes.
bool DailyLoginMode::CanPopUp() const {
    if (!IsValid() || GetNextBonusTime() != 0) return false;
    // A wait of "the whole gap" seconds since the last automatic opening: 0 when none was stored.
    const int wait = wheel_timing::SecondsToNextFreeSpin(kPopUpTimeKey, kPopUpGapSeconds);
    return wait == 0;
}

void DailyLoginMode::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int next = GetNextBonusTime();
    if (next >= 0 && next != lastNextTime) lastNextTime = next;
}
