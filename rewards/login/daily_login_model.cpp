/*
 * Keeps the pyramid map's claim stamp and works out the wait from the device clock, while the day
 * index lives under DailyLoginMode's key. SaveBonusTime checks nothing, so a caller first sees
 * that GetNextBonusTime is 0.
 */
#include "rewards/login/daily_login_model.h"

#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/data/level_data_manager.h"
#include "rewards/login/daily_login_mode.h"

CORVANE_RESET_AT_START(DailyLoginModel::openLevel, DailyLoginModel::actioStatusChanged);

bool DailyLoginModel::IsValid() const {
    return LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyLoginModel::GetNextBonusTime() const {
    if (!IsValid()) return -1;
    const std::int64_t stored = Utility::GetTime(kBonusTimeKey);
    if (stored == 0) return 0;
    const std::int64_t now = engine::DeviceClock::Installed()->Now().ticks();
    if (stored < 0 || now <= stored) return -1;
    // Whole seconds, rounded down, so the wait never reaches 0 early: 86399.5 s after the stamp
    // counts as 86399 and leaves 1. A claim at 18:00 stores midnight, giving 86400 - 64800 = 21600
    // s.
    const std::int64_t elapsed = (now - stored) / engine::kTicksPerSecond;
    return elapsed < kPeriodSeconds ? static_cast<int>(kPeriodSeconds - elapsed) : 0;
}

int DailyLoginModel::BonusIndex() {
    // Read afresh on each call, as a claim in the live calendar moves the same stored value.
    bonusIndex = engine::PlayerPrefs::GetInt(DailyLoginMode::kBonusIndexKey, 0);
    return bonusIndex;
}

void DailyLoginModel::SetBonusIndex(int index) {
    bonusIndex = index;
    engine::PlayerPrefs::SetInt(DailyLoginMode::kBonusIndexKey, index);
}

void DailyLoginModel::SaveBonusTime() {
    Utility::SaveTime(kBonusTimeKey, engine::DeviceClock::Installed()->Now().Date());
    const int next = BonusIndex() + 1;
    SetBonusIndex(next >= DailyLoginMode::kDays ? 0 : next);
}

void DailyLoginModel::TimePassOneSeconds() {
    const int next = GetNextBonusTime();
    if (next < 0 || next == lastNextTime) return;
    lastNextTime = next;
    actioStatusChanged.Raise();
}
