/*
 * Checks how Utility stores times in the player preferences, counts whole seconds to or from them,
 * and turns durations into text. The time tests install an in-memory store and a clock set by
 * hand, so results do not depend on the real time. The text tests need neither: they run through
 * tables of seconds and expected strings, then cover rounding and negative, NaN and infinite
 * input.
 */
#include "foundation/core/utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"

using engine::DateTime;

namespace {

class UtilityTime : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
    }
    // The installed store and clock are members of this fixture, so they are withdrawn before the
    // members are destroyed.
    void TearDown() override {
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
    }

    engine::MemoryStore store;
    engine::TestDeviceClock clock{DateTime(2024, 5, 17, 10, 30)};
};

}  // namespace

TEST_F(UtilityTime, SaveTimeWritesTheDecimalTickCount) {
    // This date is 738,885 days after 1 January of year 1; at 864,000,000,000 ticks of 100 ns a
    // day, that gives the number below.
    Utility::SaveTime("spin_end", DateTime(2024, 1, 1));
    EXPECT_EQ(engine::PlayerPrefs::GetString("spin_end"), "638396640000000000");
    EXPECT_EQ(Utility::GetTime("spin_end"), 638'396'640'000'000'000);
}

TEST_F(UtilityTime, GetTimeOfAMissingKeyIsZero) {
    engine::log::Capture capture;
    // A missing key is an ordinary case and stays silent; a value that is present but unreadable
    // is logged, as the next test shows.
    EXPECT_EQ(Utility::GetTime("never_written"), 0);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(UtilityTime, GetTimeOfTextThatIsNoStoredTimeIsZeroAndLogged) {
    // The last two are numbers but too large: twenty nines do not fit in 64 bits, and
    // 3155378976000000000 is one tick past the end of year 9999.
    for (const char* text :
         {"", "abc", "12x", " 5", "-5", "+5", "99999999999999999999", "3155378976000000000"}) {
        engine::log::Capture capture;
        engine::PlayerPrefs::SetString("t", text);
        EXPECT_EQ(Utility::GetTime("t"), 0) << '"' << text << '"';
        EXPECT_TRUE(capture.Contains("not a stored time")) << '"' << text << '"';
    }
}

TEST_F(UtilityTime, GetLeftTimeCountsWholeSecondsUntilTheStoredTime) {
    EXPECT_EQ(Utility::GetLeftTime("never_written"), 0);

    struct Case {
        double offsetSeconds;  // stored time minus now
        std::int64_t left;
    };
    // Fractions are cut, not rounded: 0.9 gives 0 and 86400.999 gives 86400. A time already past
    // gives 0, not a negative count.
    for (const Case c :
         {Case{1.5, 1}, {0.9, 0}, {0, 0}, {-1.5, 0}, {-86400, 0}, {3600, 3600}, {86400.999, 86400}}) {
        Utility::SaveTime("box", clock.Now().AddSeconds(c.offsetSeconds));
        EXPECT_EQ(Utility::GetLeftTime("box"), c.left) << c.offsetSeconds;
    }
}

TEST_F(UtilityTime, GetLeftTimeFollowsTheInstalledClock) {
    Utility::SaveTime("box", clock.Now().AddSeconds(10));
    clock.Advance(3.5);
    EXPECT_EQ(Utility::GetLeftTime("box"), 6);
    clock.Advance(6.5);
    EXPECT_EQ(Utility::GetLeftTime("box"), 0);
}

TEST_F(UtilityTime, GetPassedTimeCountsWholeSecondsSinceTheStoredTime) {
    EXPECT_EQ(Utility::GetPassedTime("never_written"), 0);

    struct Case {
        double agoSeconds;
        std::int64_t passed;
    };
    // A negative value here puts the stored time in the future, which counts as no time passed.
    for (const Case c : {Case{59.9, 59}, {0.9, 0}, {0, 0}, {-5, 0}, {60, 60}, {172800.5, 172800}}) {
        Utility::SaveTime("fed", clock.Now().AddSeconds(-c.agoSeconds));
        EXPECT_EQ(Utility::GetPassedTime("fed"), c.passed) << c.agoSeconds;
    }
}

TEST_F(UtilityTime, GetPassedTimeFollowsTheInstalledClock) {
    Utility::SaveTime("fed", clock.Now());
    clock.Advance(59.9);
    EXPECT_EQ(Utility::GetPassedTime("fed"), 59);
    // The player turning the phone's clock back makes the time lie in the future.
    clock.SetNow(DateTime(2024, 5, 17));
    EXPECT_EQ(Utility::GetPassedTime("fed"), 0);
}

namespace {

constexpr float kDay = 86400;
constexpr float kHour = 3600;

struct TextCase {
    float seconds;
    const char* text;
};

}  // namespace

TEST(UtilityText, FullTimeSting) {
    // Parts that are zero are left out, except the seconds, and nothing is padded: 3600 gives "1h
    // 0s ". Every part is followed by a space, the last one too.
    for (const TextCase c : {TextCase{0, "0s "},
                             {5, "5s "},
                             {65, "1m 5s "},
                             {3600, "1h 0s "},
                             {kDay + kHour + 61, "1d 1h 1m 1s "},
                             {kDay, "1d 0s "},
                             {30 * kDay + 23 * kHour + 59 * 60 + 59, "30d 23h 59m 59s "},
                             // Whole days are counted however many there are.
                             {31 * kDay, "31d 0s "},
                             {100 * kDay + 5, "100d 5s "}}) {
        EXPECT_EQ(Utility::GetFullTimeSting(c.seconds), c.text) << c.seconds;
    }
}

TEST(UtilityText, TimeSting) {
    // At most two parts appear. 3725 is 1h 2m 5s and loses its seconds, while 3600 has no minutes,
    // so the seconds take second place. Minutes and seconds have two digits, and a text that ends
    // in minutes or hours keeps a trailing space.
    for (const TextCase c : {TextCase{0, "00s"},
                             {5, "05s"},
                             {125, "02m 05s"},
                             {3600, "1h 00s"},
                             {3660, "1h 01m "},
                             {3725, "1h 02m "},
                             {kDay, "1d 00s"},
                             {kDay + 5, "1d 05s"},
                             {kDay + 120, "1d 02m "},
                             {90000, "1d 1h "},
                             {31 * kDay, "31d 00s"}}) {
        EXPECT_EQ(Utility::GetTimeSting(c.seconds), c.text) << c.seconds;
    }
}

TEST(UtilityText, TimeShortSting) {
    // Hours are dropped, and minutes appear only when they are not zero: 3605 is 1h 0m 5s and
    // gives "05".
    for (const TextCase c : {TextCase{0, "00"}, {5, "05"}, {65, "01:05"}, {3605, "05"}, {3665, "01:05"}}) {
        EXPECT_EQ(Utility::GetTimeShortSting(c.seconds), c.text) << c.seconds;
    }
}

TEST(UtilityText, WatchString) {
    // Hours run on past a day: 90,061 s is a day, an hour and 61 s, so 25:01:01.
    for (const TextCase c : {TextCase{0, "00:00:00"},
                             {59, "00:00:59"},
                             {3725, "01:02:05"},
                             {kDay + kHour + 61, "25:01:01"},
                             {100 * kHour, "100:00:00"},
                             {59.9f, "00:00:59"}}) {
        EXPECT_EQ(Utility::GetWatchString(c.seconds), c.text) << c.seconds;
    }
}

TEST(UtilityText, WatchStringShort) {
    // Hours are dropped here too, but the minutes stay even at zero, so 3600 gives 00:00.
    for (const TextCase c : {TextCase{0, "00:00"}, {125, "02:05"}, {3725, "02:05"}, {3600, "00:00"}}) {
        EXPECT_EQ(Utility::GetWatchStringShort(c.seconds), c.text) << c.seconds;
    }
}

// The parts come from the duration rounded to whole milliseconds; the watch text's hours alone come from
// the whole seconds of the float.
TEST(UtilityText, PartsAreRoundedToWholeMilliseconds) {
    // 59.9996 s rounds to 60,000 ms, so the minute turns over; 0.4 s is 400 ms and still shows 0
    // seconds.
    EXPECT_EQ(Utility::GetTimeSting(59.9996f), "01m 00s");
    EXPECT_EQ(Utility::GetFullTimeSting(0.4f), "0s ");
    EXPECT_EQ(Utility::GetWatchString(3599.9996f), "00:00:00");
}

TEST(UtilityText, NegativeOrNanDurationsAreShownAsZeroAndLogged) {
    engine::log::Capture capture;
    EXPECT_EQ(Utility::GetFullTimeSting(-5), "0s ");
    EXPECT_EQ(Utility::GetTimeSting(-0.5f), "00s");
    EXPECT_EQ(Utility::GetTimeShortSting(-60), "00");
    EXPECT_EQ(Utility::GetWatchString(std::nanf("")), "00:00:00");
    EXPECT_EQ(Utility::GetWatchStringShort(-1), "00:00");
    // One line for each of the five calls. NaN makes every ordered comparison false, so a plain
    // test for less than zero would not catch it.
    EXPECT_EQ(capture.Lines().size(), 5u);
    EXPECT_TRUE(capture.Contains("not valid"));
}

TEST(UtilityText, HugeDurationsStopAtTheCalendarsEnd) {
    const float huge = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Utility::GetFullTimeSting(huge), "3652058d 23h 59m 59s ");
    // 3,652,058 days of 24 hours plus 23 hours make 87,649,415.
    EXPECT_EQ(Utility::GetWatchString(huge), "87649415:59:59");
}
