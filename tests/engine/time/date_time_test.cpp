/*
 * Checks a calendar date held as a count of ticks since 1 January of year 1, along with the signed
 * tick span that separates two dates. The tests pin the count to known values first, then go the
 * other way from ticks to fields, and then cover arithmetic, comparison and text. Input outside
 * the calendar follows two rules: tick counts and arithmetic clamp to the nearest end, while
 * impossible fields give the zero date and a log message. Parse instead answers bad text with an
 * empty optional.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/log.h"

using namespace engine;

namespace {

struct Fields {
    int year, month, day, hour, minute, second, millisecond;
};

// Uses EXPECT rather than ASSERT, so one wrong date reports every field that differs. Ticks below
// a millisecond are not compared.
void ExpectFields(DateTime t, Fields f) {
    EXPECT_EQ(t.year(), f.year);
    EXPECT_EQ(t.month(), f.month);
    EXPECT_EQ(t.day(), f.day);
    EXPECT_EQ(t.hour(), f.hour);
    EXPECT_EQ(t.minute(), f.minute);
    EXPECT_EQ(t.second(), f.second);
    EXPECT_EQ(t.millisecond(), f.millisecond);
}

}  // namespace

TEST(DateTime, ZeroIsTheFirstOfJanuaryOfYearOne) {
    const DateTime zero;
    EXPECT_EQ(zero.ticks(), 0);
    ExpectFields(zero, {1, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(zero.dayOfYear(), 1);
    EXPECT_EQ(zero.dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1, 1, 1), zero);
}

TEST(DateTime, KnownTickCounts) {
    // Values as the game's platform stores them.
    EXPECT_EQ(DateTime(2024, 1, 1).ticks(), 638'396'640'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 2, 29, 12, 34, 56, 789).ticks(), 630'874'244'967'890'000);
    // The last millisecond of the calendar holds 10,000 ticks, so its first tick lies 9,999 before
    // the maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).ticks(), DateTime::kMaxTicks - 9'999);
}

TEST(DateTime, FieldsFromTicks) {
    // The final 123 ticks are less than a millisecond, so the fields read the same as for the
    // count ending in 890'000.
    ExpectFields(DateTime(630'874'244'967'890'123), {2000, 2, 29, 12, 34, 56, 789});
    ExpectFields(DateTime(DateTime::kMaxTicks), {9999, 12, 31, 23, 59, 59, 999});
    EXPECT_EQ(DateTime(DateTime::kMaxTicks).dayOfYear(), 365);
}

TEST(DateTime, TicksOutsideTheCalendarAreClamped) {
    EXPECT_EQ(DateTime(-1).ticks(), 0);
    EXPECT_EQ(DateTime(INT64_MAX).ticks(), DateTime::kMaxTicks);
}

// Walks every day of a full 400-year cycle (and the years around it) one at a time and checks the
// calendar fields against a plain count.
TEST(DateTime, EveryDayOfFourHundredYearsRoundTrips) {
    // The range starts before 1900 and runs through 2300, so it meets the century years without a
    // leap day (1900, 2100, 2200, 2300) as well as 2000, which has one.
    int year = 1899, month = 1, day = 1, dayOfYear = 1;
    DateTime t(1899, 1, 1);
    // The starting weekday comes from the class itself, so this walk proves only that weekdays
    // follow each other in a cycle of seven. The DayOfWeek test pins real dates to real weekdays.
    int weekday = static_cast<int>(t.dayOfWeek());
    const DateTime end(2301, 1, 1);
    for (; t < end; t = t.AddDays(1)) {
        // ASSERT ends the walk at the first mismatch; otherwise one slip could repeat for well
        // over a hundred thousand days.
        ASSERT_EQ(t.year(), year);
        ASSERT_EQ(t.month(), month);
        ASSERT_EQ(t.day(), day);
        ASSERT_EQ(t.dayOfYear(), dayOfYear);
        ASSERT_EQ(static_cast<int>(t.dayOfWeek()), weekday);
        ASSERT_EQ(DateTime(year, month, day), t);
        weekday = (weekday + 1) % 7;
        ++dayOfYear;
        // The plain count takes its month lengths from DaysInMonth, so it is not fully independent
        // of the class; LeapYears checks that function against literal values.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
    }
}

TEST(DateTime, LeapYears) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).dayOfYear(), 365);
    EXPECT_EQ(DateTime(2000, 12, 31).dayOfYear(), 366);
    // 31 days of January, 28 of February and 1 make 60; a leap year would give 61.
    EXPECT_EQ(DateTime(1900, 3, 1).dayOfYear(), 60);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    // A month that does not exist has zero days.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTime, DayOfWeek) {
    EXPECT_EQ(DateTime(2024, 1, 1).dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 3, 3).dayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(1970, 1, 1).dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(9999, 12, 31).dayOfWeek(), DayOfWeek::Friday);
}

TEST(DateTime, InvalidFieldsAreLoggedAndGiveTheZeroDate) {
    // The capture has to exist before the bad date is built, since the message is logged during
    // construction. Zero ticks alone would look just like a valid 1 January of year 1.
    log::Capture capture;
    EXPECT_EQ(DateTime(2023, 2, 29).ticks(), 0);
    EXPECT_TRUE(capture.Contains("2023-2-29"));
    EXPECT_EQ(DateTime(2024, 1, 1, 24).ticks(), 0);
    EXPECT_EQ(DateTime(0, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime(10000, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 1000).ticks(), 0);
}

TEST(DateTime, DateIsMidnightOfTheSameDay) {
    const DateTime t(2024, 5, 17, 23, 59, 59, 999);
    EXPECT_EQ(t.Date(), DateTime(2024, 5, 17));
    EXPECT_EQ(t.Date().Date(), DateTime(2024, 5, 17));
    EXPECT_EQ(t.TimeOfDay(), DateTime(1, 1, 1, 23, 59, 59, 999) - DateTime());
}

TEST(DateTime, AddSecondsRoundsToWholeMilliseconds) {
    const DateTime t(2024, 1, 1);
    EXPECT_EQ(t.AddSeconds(1.5).ticks() - t.ticks(), 15'000'000);
    // 0.4 ms rounds down to nothing, while the 0.5 ms below rounds away from zero in both
    // directions.
    EXPECT_EQ(t.AddSeconds(0.0004).ticks(), t.ticks());
    EXPECT_EQ(t.AddSeconds(0.0005).ticks() - t.ticks(), kTicksPerMillisecond);
    EXPECT_EQ(t.AddSeconds(-0.0005).ticks() - t.ticks(), -kTicksPerMillisecond);
    // 59,999.6 ms rounds to 60,000, which is exactly one minute.
    EXPECT_EQ(t.AddSeconds(59.9996), t.AddMinutes(1));
    EXPECT_EQ(t.AddSeconds(-86400), DateTime(2023, 12, 31));
}

TEST(DateTime, AddDaysAndFriendsCrossMonthsAndYears) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1), DateTime(2023, 12, 31));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12));
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(25), DateTime(2024, 1, 2, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30));
    // AddTicks keeps single ticks, unlike AddSeconds, which rounds to milliseconds.
    EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(1).ticks(), DateTime(2024, 1, 1).ticks() + 1);
}

TEST(DateTime, ArithmeticClampsAtTheCalendarsEnds) {
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(2).ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(1, 1, 2).AddDays(-2).ticks(), 0);
    // 1e300 seconds does not fit a 64-bit tick count, and converting such a double to an integer
    // is undefined in C++, so the limit must be applied before the conversion.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e300).ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-1e300).ticks(), 0);
    EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(INT64_MAX).ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(INT64_MIN).ticks(), 0);
    // INT64_MIN has no positive counterpart in 64 bits, so subtraction cannot simply negate the
    // span and add it.
    EXPECT_EQ((DateTime(2024, 1, 1) - TimeSpan(INT64_MIN)).ticks(), DateTime::kMaxTicks);
    // NaN counts as no change, not as an end of the calendar.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::nan("")), DateTime(2024, 1, 1));
}

TEST(TimeSpan, DifferenceAndParts) {
    const DateTime a(2024, 1, 1);
    const DateTime b = DateTime(2024, 1, 3, 4, 5, 6, 789);
    const TimeSpan d = b - a;
    EXPECT_EQ(d.ticks(), b.ticks() - a.ticks());
    EXPECT_EQ(d.Days(), 2);
    EXPECT_EQ(d.Hours(), 4);
    EXPECT_EQ(d.Minutes(), 5);
    EXPECT_EQ(d.Seconds(), 6);
    EXPECT_EQ(d.Milliseconds(), 789);
    // The parts are remainders, but the total covers the whole span: 187,506.789 seconds here.
    EXPECT_DOUBLE_EQ(d.TotalSeconds(), 2 * 86400 + 4 * 3600 + 5 * 60 + 6.789);

    const TimeSpan back = a - b;
    // Each part of a negative span truncates toward zero and carries the sign, so two days and
    // four hours back reads -2 and -4, not -3 days plus a positive remainder.
    EXPECT_EQ(back.Days(), -2);
    EXPECT_EQ(back.Hours(), -4);
    EXPECT_EQ(back.Seconds(), -6);
    EXPECT_LT(back, TimeSpan());
    EXPECT_EQ(a + d, b);
    EXPECT_EQ(b - d, a);
}

TEST(TimeSpan, FromSecondsRoundsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks(), 15'000'000);
    // Spans keep tick precision: 16.667 ms stays 166,670 ticks, where rounding to milliseconds
    // would give 170,000.
    EXPECT_EQ(TimeSpan::FromSeconds(0.016667).ticks(), 166'670);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.25).ticks(), -2'500'000);
    // A span saturates at the limits of the 64-bit integer, not at those of the calendar.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).ticks(), INT64_MIN);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks(), 0);
}

TEST(DateTime, Comparisons) {
    const DateTime a(2024, 1, 1), b(2024, 1, 1, 0, 0, 0, 1);
    EXPECT_LT(a, b);
    EXPECT_LE(a, a);
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, DateTime(a.ticks()));
}

TEST(DateTime, TextForm) {
    // Milliseconds are cut off, not rounded, so .999 leaves the second at 09.
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 999).ToString(), "2024-03-05 07:08:09");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(DateTime::kMaxTicks).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, ParsesBothSeparators) {
    EXPECT_EQ(DateTime::Parse("2024-03-05 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::Parse("2024/03/05 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:59"), DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:00"), DateTime());
    const DateTime t(2031, 11, 30, 18, 0, 1);
    // The round trip is exact only because this date has no fraction of a second, which the text
    // would lose.
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
}

TEST(DateTime, ParseRejectsBadInput) {
    // The cases cover missing or extra characters, wrong or mixed separators, unpadded fields,
    // non-digits and values out of range. "2024-+3-05 07:08:09" has the right length, but a
    // lenient number reader would accept its sign.
    const char* const bad[] = {
        "",
        "2024-03-05",
        "2024-03-05 07:08",
        "2024-03-05 07:08:09 ",
        " 2024-03-05 07:08:09",
        "2024-03-05T07:08:09",
        "2024/03-05 07:08:09",
        "2024-03/05 07:08:09",
        "2024.03.05 07:08:09",
        "2024-03-05 07-08-09",
        "2024-3-5 7:8:9",
        "24-03-05 07:08:09",
        "2024-03-05 07:08:9x",
        "20a4-03-05 07:08:09",
        "2024-+3-05 07:08:09",
        "0000-01-01 00:00:00",
        "2023-02-29 00:00:00",
        "2024-04-31 00:00:00",
        "2024-00-10 00:00:00",
        "2024-13-10 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 23:60:00",
        "2024-01-01 23:59:60",
    };
    for (const char* text : bad)
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << text << '"';
}
