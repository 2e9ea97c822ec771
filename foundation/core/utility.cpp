#include "foundation/core/utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"

namespace {

engine::DateTime Now() {
    return engine::DeviceClock::Installed()->Now();
}

// A duration the texts can show: callers pass zero or more seconds; anything else is their mistake.
double ValidDuration(float seconds) {
    if (seconds >= 0) return seconds;
    engine::log::Warn("Utility: duration {} s is not valid, shown as 0", seconds);
    return 0;
}

// The duration as a span, rounded to whole milliseconds (the zero date plus the seconds).
engine::TimeSpan Layout(double seconds) {
    const engine::DateTime zero;
    return zero.AddSeconds(seconds) - zero;
}

}  // namespace

void Utility::SaveTime(std::string_view timeString, engine::DateTime time) {
    engine::PlayerPrefs::SetString(timeString, std::to_string(time.ticks()));
}

std::int64_t Utility::GetTime(std::string_view timeString) {
    const std::string text = engine::PlayerPrefs::GetString(timeString, "0");
    const std::optional<std::int64_t> ticks = engine::ParseStrictInt64(text, {.plus = false});
    if (!ticks || *ticks < 0 || *ticks > engine::DateTime::kMaxTicks) {
        engine::log::Warn("Utility: \"{}\" under {} is not a stored time; read as 0", text, timeString);
        return 0;
    }
    return *ticks;
}

std::int64_t Utility::GetLeftTime(std::string_view timeString) {
    const std::int64_t stored = GetTime(timeString);
    if (stored == 0) return 0;
    const std::int64_t left = stored - Now().ticks();
    return left > 0 ? left / engine::kTicksPerSecond : 0;
}

std::int64_t Utility::GetPassedTime(std::string_view timeString) {
    const std::int64_t stored = GetTime(timeString);
    if (stored == 0) return 0;
    const std::int64_t passed = Now().ticks() - stored;
    return passed > 0 ? passed / engine::kTicksPerSecond : 0;
}

// The layout counts whole days: the game once took them from a calendar date, so 31 days or more lost
// their whole months.
std::string Utility::GetFullTimeSting(float seconds) {
    const engine::TimeSpan t = Layout(ValidDuration(seconds));
    std::string text;
    if (t.Days() >= 1) text += fmt::format("{}d ", t.Days());
    if (t.Hours() >= 1) text += fmt::format("{}h ", t.Hours());
    if (t.Minutes() >= 1) text += fmt::format("{}m ", t.Minutes());
    text += fmt::format("{}s ", t.Seconds());
    return text;
}

std::string Utility::GetTimeSting(float seconds) {
    const engine::TimeSpan t = Layout(ValidDuration(seconds));
    std::string text;
    int parts = 0;
    if (t.Days() >= 1) {
        text += fmt::format("{}d ", t.Days());
        ++parts;
    }
    if (t.Hours() >= 1) {
        text += fmt::format("{}h ", t.Hours());
        ++parts;
    }
    if (parts <= 1 && t.Minutes() >= 1) {
        text += fmt::format("{:02}m ", t.Minutes());
        ++parts;
    }
    if (parts <= 1) text += fmt::format("{:02}s", t.Seconds());
    return text;
}

std::string Utility::GetTimeShortSting(float seconds) {
    const engine::TimeSpan t = Layout(ValidDuration(seconds));
    if (t.Minutes() >= 1) return fmt::format("{:02}:{:02}", t.Minutes(), t.Seconds());
    return fmt::format("{:02}", t.Seconds());
}

// The hours come from the whole seconds of the float, the minutes and seconds from the rounded
// layout, as the game always did: 3599.9996 s shows 00:00:00.
std::string Utility::GetWatchString(float seconds) {
    const double valid = ValidDuration(seconds);
    const engine::TimeSpan t = Layout(valid);
    // The layout saturates at the calendar's end; the whole seconds stop at the same place.
    constexpr double kMaxSeconds = static_cast<double>(engine::DateTime::kMaxTicks / engine::kTicksPerSecond);
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(std::min(valid, kMaxSeconds)));
    return fmt::format("{:02}:{:02}:{:02}", wholeSeconds / 3600, t.Minutes(), t.Seconds());
}

std::string Utility::GetWatchStringShort(float seconds) {
    const engine::TimeSpan t = Layout(ValidDuration(seconds));
    return fmt::format("{:02}:{:02}", t.Minutes(), t.Seconds());
}
