/*
 * Checks the replaceable clock that supplies wall time and monotonic seconds, both in its real
 * form and in the hand-driven form for tests. The real clock is compared with readings taken
 * directly from the system, so those checks use bounds instead of exact values. The test clock
 * moves only when told to, which allows exact comparisons.
 */
#include "engine/time/device_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

using namespace engine;

TEST(DeviceClock, TheRealClockIsInstalledByDefault) {
    DeviceClock* clock = DeviceClock::Installed();
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(dynamic_cast<RealDeviceClock*>(clock), nullptr);
}

TEST(DeviceClock, InstallReplacesTheClockAndNullptrRestoresTheRealOne) {
    DeviceClock* real = DeviceClock::Installed();
    TestDeviceClock test(DateTime(2030, 6, 1, 12));
    DeviceClock::Install(&test);
    EXPECT_EQ(DeviceClock::Installed(), &test);
    EXPECT_EQ(DeviceClock::Installed()->Now(), DateTime(2030, 6, 1, 12));
    // The installed clock is a local object, so it must be taken out before the test returns. The
    // checks above use EXPECT, which lets a failure still reach this line.
    DeviceClock::Install(nullptr);
    EXPECT_EQ(DeviceClock::Installed(), real);
}

TEST(RealDeviceClock, NowIsTheLocalTimeOfTheSystem) {
    const RealDeviceClock clock;
    const time_t before = time(nullptr);
    const DateTime now = clock.Now();
    const time_t after = time(nullptr);

    // Built independently from the same local-time fields, to whole seconds.
    auto local = [](time_t t) {
        // tm counts years from 1900 and months from 0, and its seconds can reach 60 in a leap
        // second, hence the cap at 59.
        tm fields{};
        localtime_r(&t, &fields);
        return DateTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                        fields.tm_min, std::min(fields.tm_sec, 59));
    };
    EXPECT_GE(now, local(before));
    // The later reading is cut to whole seconds, so 12:00:00.7 may be compared with 12:00:00; the
    // added second keeps the bound valid.
    EXPECT_LT(now, local(after).AddSeconds(1));
    EXPECT_GE(now.year(), 2024);
}

TEST(RealDeviceClock, MonotonicSecondsNeverGoBack) {
    const RealDeviceClock clock;
    double last = clock.MonotonicSeconds();
    EXPECT_GT(last, 0);
    for (int i = 0; i < 1000; ++i) {
        const double now = clock.MonotonicSeconds();
        // Two quick readings may be equal, so only a decrease fails.
        ASSERT_GE(now, last);
        last = now;
    }
#ifdef CLOCK_BOOTTIME
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    // CLOCK_BOOTTIME also counts time spent suspended. The one-second tolerance covers the gap
    // between the two readings.
    EXPECT_NEAR(clock.MonotonicSeconds(), static_cast<double>(boot.tv_sec) + boot.tv_nsec * 1e-9, 1.0);
#endif
}

TEST(TestDeviceClock, StartsAtAFixedTime) {
    const TestDeviceClock clock;
    EXPECT_EQ(clock.Now(), DateTime(2024, 1, 1));
    EXPECT_EQ(clock.MonotonicSeconds(), 0);
}

TEST(TestDeviceClock, AdvanceMovesBothClocks) {
    TestDeviceClock clock(DateTime(2024, 12, 31, 23, 59, 59));
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1, 0, 0, 0, 500));
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 1.5);
    // 0.16 microseconds is 1.6 ticks, which rounds to 2.
    clock.Advance(0.00000016);  // to the nearest tick
    EXPECT_EQ(clock.Now().ticks(), DateTime(2025, 1, 1, 0, 0, 0, 500).ticks() + 2);
}

TEST(TestDeviceClock, SetNowMovesTheWallTimeOnly) {
    TestDeviceClock clock;
    clock.Advance(10);
    clock.SetNow(DateTime(2020, 1, 1));
    EXPECT_EQ(clock.Now(), DateTime(2020, 1, 1));
    // Setting the wall time back four years leaves the ten elapsed seconds alone.
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 10);
}

TEST(TestDeviceClock, TimeDoesNotRunBackwards) {
    log::Capture capture;
    TestDeviceClock clock;
    clock.Advance(-1);
    // NaN compares false with everything, so a plain test for negative values would let it
    // through.
    clock.Advance(std::nan(""));
    EXPECT_EQ(clock.Now(), DateTime(2024, 1, 1));
    EXPECT_EQ(clock.MonotonicSeconds(), 0);
    EXPECT_TRUE(capture.Contains("cannot advance"));
}
