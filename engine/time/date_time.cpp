/*
 * Converts between calendar fields and a single tick count. On the way in, the constructor and
 * Parse check the fields with IsValid, then DaysFromCivil turns the date into a day number and the
 * time of day is added to it. On the way out, the date getters and ToString divide the ticks into
 * days for CivilFromDays, then use MonthDay where a month or day is needed. The day-count helpers
 * don't check their input: they rely on IsValid and on ticks_ staying within the calendar, which
 * AddTicks preserves.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
constexpr std::int64_t kDaysPerYear = 365;

// Days before the first of each month, and one past December.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to the given (valid) date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // The y quotients count the leap days of the years before this one. For 2024-03-01, y is 2023:
    // 738395 + 505 - 20 + 5 = 738885, plus 60 for January and February and 1 - 1 for the day,
    // gives 738945.
    const std::int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400 +
           kDaysBeforeMonth[DateTime::IsLeapYear(year)][month - 1] + day - 1;
}

struct Civil {
    int year;
    int dayOfYear;  // 1-366
    bool leap;
};

// The year a day count falls in, by whole 400-, 100-, 4- and 1-year cycles. The last day of a 400-year
// (or 4-year) cycle is the leap day, so the 100-year and 1-year quotients stop at 3.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t y400 = days / kDaysPer400Years;
    days -= y400 * kDaysPer400Years;
    std::int64_t y100 = days / kDaysPer100Years;
    // Day 146096 (0400-12-31) divides to 4 here. Held at 3 it leaves 36524 days, then y4 = 24 and
    // y1 = 4, also held at 3, which ends at day 366 of year 400 instead of day 1 of year 401.
    if (y100 == 4) y100 = 3;
    days -= y100 * kDaysPer100Years;
    const std::int64_t y4 = days / kDaysPer4Years;
    days -= y4 * kDaysPer4Years;
    std::int64_t y1 = days / kDaysPerYear;
    if (y1 == 4) y1 = 3;
    days -= y1 * kDaysPerYear;
    // y1 == 3 means the year divides by 4, and y4 == 24 then means it ends a century, which is
    // leap only as the fourth one: 1900 has y100 = 2, 2000 has 3.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    return {static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), static_cast<int>(days) + 1, leap};
}

// Month (1-12) and day of the month of a day of the year.
std::pair<int, int> MonthDay(const Civil& c) {
    const int* before = kDaysBeforeMonth[c.leap];
    int month = 1;
    // Ends by month 12, since dayOfYear never exceeds the last entry. Day 60 stops at month 2 in a
    // leap year (29 February) but at month 3 in a common one (1 March).
    while (c.dayOfYear > before[month])
        ++month;
    return {month, c.dayOfYear - before[month - 1]};
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
    // There is no bounds check: pos + width must lie within the text, which Parse ensures by its
    // length test.
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return TimeSpan();
    const double ticks = std::round(seconds * kTicksPerSecond);
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    // Casting a double outside the 64-bit range is undefined, so both ends, infinities included,
    // are handled before the cast.
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        log::Error("DateTime: no such date and time {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute,
                   second, millisecond);
        return;
    }
    // The tick constants are 64-bit, so no product is computed in int, where even one hour would
    // overflow.
    ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
             minute * kTicksPerMinute + second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* before = kDaysBeforeMonth[IsLeapYear(year)];
    return before[month] - before[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19) return std::nullopt;
    // The second separator must equal the first, so "2024-01/05 00:00:00" is refused.
    const char sep = text[4];
    if ((sep != '-' && sep != '/') || text[7] != sep || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Checked before constructing, so that bad text gives nullopt without the constructor's error
    // log.
    if (!IsValid(*year, *month, *day, *hour, *minute, *second)) return std::nullopt;
    return DateTime(*year, *month, *day, *hour, *minute, *second);
}

int DateTime::year() const {
    return CivilFromDays(ticks_ / kTicksPerDay).year;
}
int DateTime::dayOfYear() const {
    return CivilFromDays(ticks_ / kTicksPerDay).dayOfYear;
}
int DateTime::month() const {
    return MonthDay(CivilFromDays(ticks_ / kTicksPerDay)).first;
}
int DateTime::day() const {
    return MonthDay(CivilFromDays(ticks_ / kTicksPerDay)).second;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // ticks_ is within 0..kMaxTicks, so only a sum beyond either end of the range can overflow.
    if (ticks > kMaxTicks - ticks_) return DateTime(kMaxTicks);
    if (ticks < -ticks_) return DateTime();
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    if (std::isnan(value)) return *this;
    // The added half and the truncating cast below round together: 2.5 becomes 3.0 and then 3,
    // -2.5 becomes -3.0 and then -3.
    const double ms = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Beyond the whole calendar either way the result is one of its ends.
    constexpr double kRangeMs = static_cast<double>(kMaxTicks / kTicksPerMillisecond + 1);
    // Inside these bounds both the cast and the multiplication to ticks fit in 64 bits.
    if (ms >= kRangeMs) return DateTime(kMaxTicks);
    if (ms <= -kRangeMs) return DateTime();
    return AddTicks(static_cast<std::int64_t>(ms) * kTicksPerMillisecond);
}

std::string DateTime::ToString() const {
    const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
    const auto [month, day] = MonthDay(c);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, month, day, hour(), minute(), second());
}

}  // namespace engine
