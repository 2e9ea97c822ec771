#pragma once
// A local wall-clock point in time as a count of 100-ns ticks since 0001-01-01 00:00 (proleptic
// Gregorian calendar), and the span between two such points. The tick scale is the one the game keeps
// in its preferences as decimal text, so a tick count read back gives the same point exactly.
//
// Every calculation is integer tick arithmetic; only AddSeconds and its relatives take a double, and
// they round it to whole milliseconds first (half away from zero), as the platform the game was written
// for does, so stored times and countdown texts come out the same. Results beyond the calendar's range
// (years 1 to 9999) are clamped to its ends rather than wrapped.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// A signed length of time in ticks.
class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Seconds rounded to the nearest tick; NaN gives zero, values beyond the tick range saturate.
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    // The whole parts, each truncated toward zero and carrying the span's sign: Days() is unbounded,
    // Hours() is -23..23, Minutes() and Seconds() -59..59, Milliseconds() -999..999.
    constexpr std::int64_t Days() const { return ticks_ / kTicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    std::int64_t ticks_ = 0;
};

// Sunday first, as the game's platform numbers the days.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    // 0001-01-01 00:00:00, the tick count 0.
    constexpr DateTime() = default;
    // Ticks below 0 or above kMaxTicks are clamped to the calendar's ends.
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(Clamp(ticks)) {}
    // Fields as written on a calendar: month 1-12, day 1-31 (within the month), hour 0-23, minute and
    // second 0-59, millisecond 0-999, year 1-9999. A field outside its range is a caller's error: it is
    // logged and gives 0001-01-01 00:00:00.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1-12

    // "yyyy-MM-dd HH:mm:ss" or "yyyy/MM/dd HH:mm:ss", every field with exactly that many digits and a
    // valid calendar date and time; anything else (blanks around it included) gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;        // of the month
    int dayOfYear() const;  // 1-366
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7); }
    int hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    // The time of day as a span from midnight.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }
    // Midnight at the start of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const { return AddScaled(milliseconds, 1); }
    DateTime AddSeconds(double seconds) const { return AddScaled(seconds, 1'000); }
    DateTime AddMinutes(double minutes) const { return AddScaled(minutes, 60'000); }
    DateTime AddHours(double hours) const { return AddScaled(hours, 3'600'000); }
    DateTime AddDays(double days) const { return AddScaled(days, 86'400'000); }

    // "yyyy-MM-dd HH:mm:ss" (the fraction of the second is not shown).
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    static constexpr std::int64_t Clamp(std::int64_t ticks) {
        return ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
    }
    // value × millisecondsPerUnit, rounded to whole milliseconds, added to this time.
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;
};

inline TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan(a.ticks() - b.ticks());
}
inline DateTime operator+(DateTime t, TimeSpan s) {
    return t.AddTicks(s.ticks());
}
inline DateTime operator-(DateTime t, TimeSpan s) {
    // -INT64_MIN does not exist; one tick less is the same once clamped to the calendar.
    return t.AddTicks(s.ticks() == INT64_MIN ? INT64_MAX : -s.ticks());
}

}  // namespace engine
