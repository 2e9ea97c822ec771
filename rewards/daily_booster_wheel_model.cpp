#include "rewards/daily_booster_wheel_model.h"

#include "rewards/wheel_timing.h"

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
    if (next < 0 || next == lastNextTime) return;
    lastNextTime = next;
    actionStatusChanged.Raise();
}
