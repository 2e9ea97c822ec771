/*
 * Works out the wait for the booster wheel's free spin from one saved stamp: SaveSpinTime writes
 * it, GetNextSpinTime reads it back, and the one-second tick raises the signal when the answer
 * changes.
 */
#include "rewards/daily_booster_wheel_model.h"

#include "engine/core/log.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/time/time_manager.h"
#include "rewards/wheel_timing.h"

CORVANE_RESET_AT_START(DailyBoosterWheelModel::openLevel, DailyBoosterWheelModel::actionStatusChanged);

bool DailyBoosterWheelModel::IsValid() const {
    return wheel_timing::IsOpen(openLevel);
}

int DailyBoosterWheelModel::GetNextSpinTime() const {
    if (!IsValid()) return -1;
    return wheel_timing::SecondsToNextFreeSpin("booster_wheel_spin_time", 86400);
}

void DailyBoosterWheelModel::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int next = GetNextSpinTime();
    // A wait that stays at 0 is announced once, while 50 followed by 49 raises the signal both
    // times.
    if (next < 0 || next == lastNextTime) return;
    lastNextTime = next;
    actionStatusChanged.Raise();
}

void DailyBoosterWheelModel::SaveSpinTime() {
    const TimeManager* clock = TimeManager::Instance();
    if (clock == nullptr || !clock->isNetworkTimeReady) {
        engine::log::Error("DailyBoosterWheelModel: no clock answer yet; the spin is not stamped");
        return;
    }
    Utility::SaveTime("booster_wheel_spin_time", clock->dateTime.Date());
}
