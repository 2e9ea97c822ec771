/*
 * Keeps the running clock as a base time plus the monotonic seconds since that base was set. Awake
 * sets the base from the phone and starts the fetch loop; a plausible reply moves the base to the
 * server's time plus the stored offset, and Update derives the current time from whichever base is
 * in force. The offset lives in the preferences and so spans runs, while the static flag and the
 * signal belong to one run. The elapsed-time helpers compare stored ticks with this clock, not
 * with the phone's.
 */
#include "foundation/time/time_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"
#include "foundation/data/pref_keys.h"
#include "foundation/remote/remote_server.h"
#include "foundation/startup/application_version.h"
#include "foundation/startup/reward_links.h"
#include "foundation/time/clock_reply.h"
#include "foundation/time/rate_pop_up_levels.h"

// These statics outlive any one clock object, so they are put back together when the process is
// reset.
CORVANE_RESET_AT_START(TimeManager::notifyNetworkTimeGot, TimeManager::hasStart, RatePopUpLevels::levels);

namespace {

// The "_" between the numbers keeps pairs apart: (1, 23) ends in "1_23" and (12, 3) in "12_3".
std::string LeftBuidingKey(int cash, int buiding) {
    return PrefKey("left_buiding_time_", cash, "_", buiding);
}

// How far the server's clock may stand from the phone's: a phone set years wrong is possible, a server
// reply further off than this is a broken one.
constexpr double kMaxClockDistanceSeconds = 10 * 365.25 * 86400;

double MonotonicNow() {
    return engine::DeviceClock::Installed()->MonotonicSeconds();
}

// The offset as stored: our own text is plain decimal with a point. Data written under a locale that
// uses a decimal comma ("3,25") reads the same.
std::optional<double> ParseStoredSeconds(std::string text) {
    // Only a lone comma with no point is taken as a decimal sign. "1,234.5" stays as it is, and
    // the full-length check below then rejects it.
    if (text.find('.') == std::string::npos && text.find(',') != std::string::npos &&
        text.find(',') == text.rfind(','))
        text[text.find(',')] = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use and also accepts "inf" and
    // "nan", so both the end position and the value are checked.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

void TimeManager::Create() {
    if (Instance()) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::log::Error("TimeManager: there is no scene to create the clock in");
        return;
    }
    scene->CreateObject("TimeManager")->AddComponent<TimeManager>();
}

double TimeManager::PhoneTimeNetTimeDelta() {
    const std::string text = engine::PlayerPrefs::GetString(kDeltaKey, "0");
    // An unreadable offset counts as 0, the same as none recorded, so the next good reply stores a
    // fresh one.
    if (const auto seconds = ParseStoredSeconds(text)) return *seconds;
    engine::log::Warn("TimeManager: the stored clock offset \"{}\" is not a number; taken as none", text);
    return 0;
}

void TimeManager::SetPhoneTimeNetTimeDelta(double seconds) {
    // fmt writes the shortest text that reads back as the same double, with a point in every locale.
    engine::PlayerPrefs::SetString(kDeltaKey, fmt::format("{}", seconds));
}

void TimeManager::Awake() {
    instance_ = engine::Handle<TimeManager>(this);
    createdMonotonic_ = MonotonicNow();
    SetBase(engine::DeviceClock::Installed()->Now(), createdMonotonic_);
    // The flag is static, so another clock made in the same run starts no fetch here.
    // RenewNetworkTime does not consult it.
    if (hasStart) return;
    hasStart = true;
    StartCoroutine(Fetch());
}

void TimeManager::SetBase(engine::DateTime time, double monotonic) {
    base_ = time;
    baseMonotonic_ = monotonic;
    dateTime = time;
}

void TimeManager::Update() {
    // Measured from one fixed moment rather than summed frame by frame, so no rounding builds up.
    const double now = MonotonicNow();
    dateTime = base_ + engine::TimeSpan::FromSeconds(now - baseMonotonic_);
    startTime = now - createdMonotonic_;
    // Capped at the largest int, because converting a larger double to int is undefined behaviour.
    const int whole = static_cast<int>(std::min(std::floor(startTime), 2147483647.0));
    if (whole == lastSeconds) return;
    // However long the frame, one tick.
    lastSeconds = whole;
    // dateTime is already moved on at this point, so the ticks see the new second. An empty
    // std::function would throw when called, hence the test before each.
    if (RewardLinks::dailyBoosterWheelTick) RewardLinks::dailyBoosterWheelTick();
    if (RewardLinks::winMovesWheelTick) RewardLinks::winMovesWheelTick();
    if (RewardLinks::jackpotTick) RewardLinks::jackpotTick();
}

bool TimeManager::ParseTime(std::string_view data) {
    const auto reply = ParseClockReply(data);
    if (!reply) {
        engine::log::Warn("TimeManager: the server's clock reply has no readable date and time ({} bytes)",
                          data.size());
        return false;
    }
    const engine::DateTime phone = engine::DeviceClock::Installed()->Now();
    if (reply->serverTime.year() < kBuildYear ||
        std::abs((phone - reply->serverTime).TotalSeconds()) > kMaxClockDistanceSeconds) {
        // Stored, an absurd answer would shift every later run's clock for good.
        engine::log::Warn(
            "TimeManager: the server's clock reply {} is not a plausible time (before {} or over ten years "
            "from the phone's {}); taken as a failed answer",
            reply->serverTime.ToString(), kBuildYear, phone.ToString());
        return false;
    }
    // With the phone at 12:00:30 and the server at 12:00:00, 30 is stored and the clock reads
    // 12:00:30. If the phone is later set an hour ahead, the stored 30 still applies and the
    // change has no effect on the clock.
    if (PhoneTimeNetTimeDelta() == 0)
        SetPhoneTimeNetTimeDelta(
            (engine::DeviceClock::Installed()->Now() - reply->serverTime).TotalSeconds());
    SetBase(reply->serverTime + engine::TimeSpan::FromSeconds(PhoneTimeNetTimeDelta()), MonotonicNow());
    isNetworkTimeReady = true;
    engine::log::Info("TimeManager: network time {}", dateTime.ToString());
    // Raised after the base and the ready flag are set, so listeners can use the clock at once.
    // The rating levels are replaced only afterwards.
    notifyNetworkTimeGot.Raise();
    if (reply->rateLevels) RatePopUpLevels::levels = *reply->rateLevels;
    return true;
}

void TimeManager::RenewNetworkTime() {
    StartCoroutine(Fetch());
}

engine::Routine TimeManager::Fetch() {
    // The loop ends only on a reply that ParseTime accepts. With no server configured it sends
    // nothing, but still waits and looks again.
    for (;;) {
        if (RemoteServer::Configured()) {
            const engine::HttpRequestPtr request = engine::Http::Get(kClockPath, engine::Http::kSmallReply);
            co_await *request;
            if (request->response().ok && ParseTime(request->response().body)) co_return;
            engine::log::Info("TimeManager: asking the server for the time again in {} s", kRetrySeconds);
        }
        co_await engine::Wait(kRetrySeconds);
    }
}

void TimeManager::SetLeftBuidingDeltaTime(int cash, int buiding) const {
    if (bPause || dateTime.ticks() <= 0) return;
    Utility::SaveTime(LeftBuidingKey(cash, buiding), dateTime);
}

float TimeManager::GetLeftBuidingDeltaTime(int cash, int buiding) const {
    constexpr double kSevenDays = 604800;
    const std::int64_t stored = Utility::GetTime(LeftBuidingKey(cash, buiding));
    if (stored <= 0 || dateTime.ticks() <= stored) return 0;
    const double seconds = (dateTime - engine::DateTime(stored)).TotalSeconds();
    // A time stored eight days ago gives 604800, not 691200.
    return static_cast<float>(std::min(seconds, kSevenDays));
}

float TimeManager::GetDailyTime() const {
    constexpr double kDay = 86400;
    const std::int64_t stored = Utility::GetTime("dailyStartTime");
    // A start equal to the clock's time counts as valid and gives the full 86400; one hour later
    // the result is 82800.
    if (stored <= 0 || dateTime.ticks() < stored) return -1;
    const double elapsed = (dateTime - engine::DateTime(stored)).TotalSeconds();
    return elapsed <= kDay ? static_cast<float>(kDay - elapsed) : 0;
}
