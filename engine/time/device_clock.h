#pragma once
// The device's clocks: the local wall time the player sees (and may set), and a monotonic count of
// seconds that also runs while the device sleeps and that nobody can set. Game code reads the installed
// clock; the app leaves the real one in place, tests install a TestDeviceClock.
#include "engine/time/date_time.h"

namespace engine {

class DeviceClock {
  public:
    virtual ~DeviceClock() = default;

    // The local wall-clock time, in the device's present time zone.
    virtual DateTime Now() const = 0;
    // Seconds on a clock that never goes back and keeps counting while the device is suspended; its zero
    // is arbitrary, so only differences mean anything.
    virtual double MonotonicSeconds() const = 0;

    // The clock in use: the real one unless a test installed another. Install does not take ownership;
    // the clock must stay alive while installed. nullptr puts the real one back.
    static DeviceClock* Installed();
    static void Install(DeviceClock* clock);
};

// The system's clocks: localtime_r over the realtime clock, and CLOCK_BOOTTIME on Linux (a steady
// clock elsewhere).
class RealDeviceClock final : public DeviceClock {
  public:
    DateTime Now() const override;
    double MonotonicSeconds() const override;
};

// A clock the test sets and advances.
class TestDeviceClock final : public DeviceClock {
  public:
    // 2024-01-01 00:00:00 and monotonic 0, unless told otherwise.
    TestDeviceClock() = default;
    explicit TestDeviceClock(DateTime now) : now_(now) {}

    DateTime Now() const override { return now_; }
    double MonotonicSeconds() const override { return monotonic_; }

    // Sets the wall time only, as a player changing the phone's clock does; the monotonic time stays.
    void SetNow(DateTime now) { now_ = now; }
    // Lets time pass: both clocks move by `seconds` (the wall time to the nearest tick). Time does not
    // run backwards: a negative or NaN amount is logged and ignored.
    void Advance(double seconds);

  private:
    DateTime now_{2024, 1, 1};
    double monotonic_ = 0;
};

}  // namespace engine
