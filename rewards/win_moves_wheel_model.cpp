/*
 * Ties the shared wheel timing to this wheel's key and period, and raises a signal from the
 * clock's tick when the remaining seconds change.
 */
#include "rewards/win_moves_wheel_model.h"

#include "engine/core/log.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/time/time_manager.h"
#include "rewards/wheel_timing.h"

CORVANE_RESET_AT_START(WinMovesWheelModel::openLevel, WinMovesWheelModel::actioStatusChanged);

namespace {
constexpr const char* kSpinTimeKey = "win_move_spin_time";
}

bool WinMovesWheelModel::IsValid() const {
    return wheel_timing::IsOpen(openLevel);
}

int WinMovesWheelModel::GetNextSpinTime() const {
    if (!IsValid()) return -1;
    return wheel_timing::SecondsToNextFreeSpin(kSpinTimeKey, kFreeSpinPeriod);
}

void WinMovesWheelModel::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int next = GetNextSpinTime();
    // -1 is neither stored nor announced, and a wait that stays at 0 raises the signal once, not
    // every second.
    if (next < 0 || next == lastNextTime) return;
    lastNextTime = next;
    actioStatusChanged.Raise();
}

void WinMovesWheelModel::SaveSpinTime() {
    const TimeManager* clock = TimeManager::Instance();
    // A stamp from an unanswered clock would count the 48 hours from an unconfirmed moment.
    if (clock == nullptr || !clock->isNetworkTimeReady) {
        engine::log::Error("WinMovesWheelModel: no clock answer yet; the free spin is not stamped");
        return;
    }
    Utility::SaveTime(kSpinTimeKey, clock->dateTime);
}
