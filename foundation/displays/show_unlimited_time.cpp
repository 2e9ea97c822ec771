#include "foundation/displays/show_unlimited_time.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/text.h"

void ShowUnlimitedTime::OnEnable() {
    CancelInvoke(kRepeat);
    ShowTimer();
    if (!isActiveAndEnabled()) return;
    InvokeRepeating(kRepeat, 1, 1, [this] { ShowTimer(); });
}

void ShowUnlimitedTime::ShowTimer() {
    const engine::DateTime now = engine::DeviceClock::Installed()->Now();
    long long elapsed =
        static_cast<long long>(now.dayOfYear() - engine::PlayerPrefs::GetInt("UnLimitLife_Day")) * 86400 +
        static_cast<long long>(now.hour() - engine::PlayerPrefs::GetInt("UnLimitLife_Hour")) * 3600 +
        static_cast<long long>(now.minute() - engine::PlayerPrefs::GetInt("UnLimitLife_Minute")) * 60 +
        (now.second() - engine::PlayerPrefs::GetInt("UnLimitLife_Second"));
    // Only the day of the year is kept: a period begun late in December reads as negative in January,
    // and counts on across the turn of the year instead of showing a countdown of months.
    if (elapsed < 0) elapsed += (engine::DateTime::IsLeapYear(now.year() - 1) ? 366LL : 365LL) * 86400;
    // A clock set back before the period began: it has just begun.
    if (elapsed < 0) elapsed = 0;
    if (elapsed > 86400) {
        CancelInvoke(kRepeat);
        gameObject().SetActive(false);
        return;
    }
    const long long left = 86400 - elapsed;
    const long long hours = left / 3600;
    const long long minutes = (left - hours * 3600) / 60;
    if (time) time->SetText(fmt::format("{:02}:{:02}:{:02}", hours, minutes, left % 60));
}
