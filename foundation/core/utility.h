#pragma once
// Points in time kept in the preference store, and the countdown texts of the game.
//
// A time is stored as a "ticks string": the decimal tick count of a local wall-clock time (see
// engine::DateTime), with no sign, separators or leading zeros. A missing key reads as 0, and 0 means
// that no time was stored. "Now" is the phone's local time from the installed device clock.
//
// The duration texts take seconds (zero or more) laid out as days, hours (0-23), minutes and seconds
// (0-59), after rounding to whole milliseconds: 59.9996 s is already one minute. A negative or NaN
// duration is logged and taken as 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

class Utility {
  public:
    Utility() = delete;

    static void SaveTime(std::string_view timeString, engine::DateTime time);
    // The stored tick count; 0 when the key is missing, and 0 (logged) when its text is not the tick
    // count of a calendar time.
    static std::int64_t GetTime(std::string_view timeString);
    // Whole seconds (fraction dropped) from now until the stored time; 0 when none is stored or it is
    // not in the future.
    static std::int64_t GetLeftTime(std::string_view timeString);
    // Whole seconds (fraction dropped) since the stored time; 0 when none is stored or it is not in the
    // past.
    static std::int64_t GetPassedTime(std::string_view timeString);

    // Days, hours and minutes when not zero, then the seconds always, each followed by its letter and a
    // blank: 65 gives "1m 5s ", 31 days "31d 0s ".
    static std::string GetFullTimeSting(float seconds);
    // The first two parts of days, hours, two-digit minutes, two-digit seconds, skipping zero minutes:
    // 125 gives "02m 05s", 3600 "1h 00s", 3725 "1h 02m ".
    static std::string GetTimeSting(float seconds);
    // Two-digit minutes and ":" when there are minutes, then two-digit seconds; hours are dropped:
    // 65 gives "01:05", 3605 "05".
    static std::string GetTimeShortSting(float seconds);
    // Total hours (of the whole seconds, truncated), minutes and seconds, at least two digits each:
    // 3725 gives "01:02:05", 100 hours "100:00:00".
    static std::string GetWatchString(float seconds);
    // Minutes and seconds within the hour, two digits each: 3725 gives "02:05".
    static std::string GetWatchStringShort(float seconds);
};
