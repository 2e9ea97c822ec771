#include "rewards/spin_icon.h"

#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"

void SpinIcon::SetSpinEndTime(int minutes) {
    Utility::SaveTime("spin_end", engine::DeviceClock::Installed()->Now().AddMinutes(minutes));
}
