/*
 * Supplies wall time and elapsed seconds through one replaceable clock pointer. While g_installed
 * is null, Installed falls back to a shared real clock, and a process reset returns to that state.
 * The real clock takes its two readings from separate system sources, so setting the wall time
 * leaves elapsed seconds alone; the test clock advances both together.
 */
#include "engine/time/device_clock.h"

#include <time.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"

namespace engine {
namespace {

DeviceClock* g_installed = nullptr;

RealDeviceClock& RealClock() {
    // Built on first use, so it is ready even for a caller running during static initialisation.
    static RealDeviceClock real;
    return real;
}

// Ticks of 1970-01-01 00:00:00.
constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

}  // namespace

DeviceClock* DeviceClock::Installed() {
    return g_installed ? g_installed : &RealClock();
}

// A new run reads the real clock until a clock is installed.
[[maybe_unused]] static const bool kClockResetRegistered =
    process_reset::OnReset([] { DeviceClock::Install(nullptr); });

void DeviceClock::Install(DeviceClock* clock) {
    g_installed = clock;
}

DateTime RealDeviceClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    if (localtime_r(&now.tv_sec, &local) == nullptr) {
        log::Warn("DeviceClock: no local time for {} s since 1970; using UTC",
                  static_cast<long long>(now.tv_sec));
        return DateTime(kUnixEpochTicks + now.tv_sec * kTicksPerSecond + now.tv_nsec / 100);
    }
    // tm_year counts from 1900 and tm_mon from 0.
    const DateTime date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Built from the fields rather than validated as a whole, so a leap second (tm_sec 60) still counts.
    return date.AddTicks(local.tm_hour * kTicksPerHour + local.tm_min * kTicksPerMinute +
                         local.tm_sec * kTicksPerSecond + now.tv_nsec / 100);
}

double RealDeviceClock::MonotonicSeconds() const {
#ifdef CLOCK_BOOTTIME
    timespec t{};
    // If this call fails, control falls through to the steady clock.
    if (clock_gettime(CLOCK_BOOTTIME, &t) == 0) return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
#endif
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

void TestDeviceClock::Advance(double seconds) {
    // Negated so that NaN, which fails every ordered comparison, is refused too.
    if (!(seconds >= 0)) {
        log::Warn("TestDeviceClock: cannot advance by {} s", seconds);
        return;
    }
    now_ = now_ + TimeSpan::FromSeconds(seconds);
    monotonic_ += seconds;
}

}  // namespace engine
