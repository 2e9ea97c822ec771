#pragma once
// The game's own clock for the daily and periodic rewards. It starts from the phone's time, asks the
// game's server once per run (again 60 s after every failed or unreadable answer), and from the first
// good answer runs on the server's time shifted by the phone-minus-server offset recorded at the first
// good answer ever. It advances by the device's monotonic time, which keeps counting while the game is
// in the background, so it never falls behind however long a frame or a pause lasts.
//
// Until the answer, isNetworkTimeReady is false and the features that follow this clock stay closed.
// Once per whole second of running time it ticks the daily booster wheel and then the extra-cards wheel.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "engine/time/routine.h"

class TimeManager : public engine::Component {
  public:
    static constexpr std::string_view kClockPath = "/game_config/get_config.php?package=163";
    static constexpr float kRetrySeconds = 60;
    static constexpr std::string_view kDeltaKey = "phone_net_time_delta";

    // Creates the clock on an object of its own named "TimeManager" in the current scene; does nothing
    // when a clock exists. The pyramid controller calls it when it is created.
    static void Create();
    // The clock; nullptr until Create has run.
    static TimeManager* Instance() { return instance_.Get(); }

    // Raised after the good answer of the run.
    static inline engine::Signal<> notifyNetworkTimeGot;
    // Set once the fetch has been started in this run.
    static inline bool hasStart = false;

    // The phone's clock minus the server's, in seconds; 0 means none was recorded. Kept as decimal text
    // that reads the same whatever the locale.
    static double PhoneTimeNetTimeDelta();
    static void SetPhoneTimeNetTimeDelta(double seconds);

    // Local wall-clock time on the tick scale of stored times.
    engine::DateTime dateTime;
    bool isNetworkTimeReady = false;
    // Seconds of running time since the clock was created, and their whole count at the last tick.
    double startTime = 0;
    int lastSeconds = 0;
    bool bPause = false;

    // Applies a clock reply; false (logged, nothing changed) when its date and time cannot be read.
    bool ParseTime(std::string_view data);
    // Starts one more fetch.
    void RenewNetworkTime();
    // Removes every listener of notifyNetworkTimeGot.
    static void CleanUp() { notifyNetworkTimeGot.DisconnectAll(); }

    // Elapsed-time helpers on this clock, kept for the features that may want them. Under
    // "left_buiding_time_<cash>_<buiding>": Set stores the clock's time (not while paused, and only once
    // the clock holds a time); Get gives the seconds since, at most seven days, 0 when none is stored or
    // it is not in the past.
    void SetLeftBuidingDeltaTime(int cash, int buiding) const;
    float GetLeftBuidingDeltaTime(int cash, int buiding) const;
    // Seconds left of the day started at the time under "dailyStartTime": -1 when none is stored or it
    // lies ahead of the clock, 0 once a day has passed.
    float GetDailyTime() const;
    void AddVideoBoosterTime(int /*cash*/, int /*buiding*/) const {}

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { bPause = paused; }

  private:
    engine::Routine Fetch();
    // Moves the clock to `time` as of the monotonic moment `monotonic`.
    void SetBase(engine::DateTime time, double monotonic);

    static inline engine::Handle<TimeManager> instance_;
    engine::DateTime base_;
    double baseMonotonic_ = 0;
    double createdMonotonic_ = 0;
};
