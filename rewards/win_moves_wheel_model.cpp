#include "rewards/win_moves_wheel_model.h"

#include "rewards/wheel_timing.h"

bool WinMovesWheelModel::IsValid() const {
    return wheel_timing::IsOpen(openLevel);
}

int WinMovesWheelModel::GetNextSpinTime() const {
    if (!IsValid()) return -1;
    return wheel_timing::SecondsToNextFreeSpin("win_move_spin_time", 172800);
}

void WinMovesWheelModel::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int next = GetNextSpinTime();
    if (next < 0 || next == lastNextTime) return;
    lastNextTime = next;
    actioStatusChanged.Raise();
}
