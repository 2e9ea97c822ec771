/*
 * Holds the lives and their maximum in memory, writes each change to the preference store and
 * derives the refill from one stored reference time. passedSeconds_ doubles as the refill's state:
 * -1 means none runs, 0 or more is the time into the current interval. Reading or taking lives
 * first runs TimePassOneSeconds, which moves the reference on by whole intervals and credits them
 * through AddLives. The unlimited period is kept only as its end time, apart from the refill.
 */
#include "rewards/lives/lives_model.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/process_reset.h"
#include "foundation/core/utility.h"

CORVANE_RESET_AT_START(LivesModel::OnLivesChange);

namespace {

constexpr const char* kMaxLivesKey = "max_lives";
constexpr const char* kCurrentLivesKey = "current_lives";
constexpr const char* kLastUsedTimeKey = "lives_last_used_time";
constexpr const char* kUnlimitedEndTimeKey = "lives_unlimited_end_time";
constexpr const char* kBonusLivesKey = "bonus_lives";

constexpr std::int64_t kRefillTicks = LivesModel::kRefillSeconds * engine::kTicksPerSecond;

engine::DateTime Now() {
    return engine::DeviceClock::Installed()->Now();
}

}  // namespace

LivesModel& LivesModel::Instance() {
    // Never destroyed at exit, so no destructor runs against a store already gone; ResetProcessState()
    // deletes it.
    return process_reset::ResettableInstance<LivesModel>([] { return new LivesModel(); });
}

LivesModel::LivesModel() {
    // The maximum has to be settled before the stored lives, which are clamped against it further
    // down.
    const int storedMax = engine::PlayerPrefs::GetInt(kMaxLivesKey, kDefaultMaxLives);
    if (storedMax < 1 || storedMax > maxLivesLimited) {
        engine::log::Error("LivesModel: stored maximum {} is not 1 to {}; {} lives it is", storedMax,
                           maxLivesLimited, kDefaultMaxLives);
        SetMaxLives(kDefaultMaxLives);
    } else {
        maxLives_ = storedMax;
    }

    // A reference of 0 means that no refill was running, so the lives are filled without looking
    // at the stored count, as on a first start.
    if (GetLivesLastUsedTime() == 0) {
        StoreCurrentLives(maxLives_);
        passedSeconds_ = -1;
        return;
    }
    const int storedLives = engine::PlayerPrefs::GetInt(kCurrentLivesKey, 0);
    if (storedLives < 0 || storedLives > maxLives_) {
        engine::log::Error("LivesModel: stored lives {} are not 0 to {}; kept within", storedLives,
                           maxLives_);
    }
    StoreCurrentLives(std::clamp(storedLives, 0, maxLives_));
    if (currentLives_ >= maxLives_) {
        StopRefill();
        return;
    }
    // A refill was running when the game last closed: credit what passed since.
    passedSeconds_ = 0;
    // passedSeconds_ had to leave -1 first, since the tick returns at once while no refill runs.
    TimePassOneSeconds();
}

// Changes the maximum alone; AddMaxLives fills the lives, ends the refill and raises the signal
// itself.
void LivesModel::SetMaxLives(int value) {
    maxLives_ = value;
    engine::PlayerPrefs::SetInt(kMaxLivesKey, value);
}

int LivesModel::CurrentLives() {
    TimePassOneSeconds();
    return currentLives_;
}

void LivesModel::SetCurrentLives(int value) {
    if (value < 0 || value > maxLives_) {
        engine::log::Error("LivesModel: {} lives are not 0 to {}; kept within", value, maxLives_);
        value = std::clamp(value, 0, maxLives_);
    }
    StoreCurrentLives(value);
    // Lives set below the maximum refill like lives taken; the maximum ends the refill.
    if (value >= maxLives_) {
        // A refill that already runs keeps its reference in the branch below, so time gathered
        // towards the next life is not lost.
        StopRefill();
    } else if (passedSeconds_ < 0) {
        passedSeconds_ = 0;
        Utility::SaveTime(kLastUsedTimeKey, Now());
    }
    OnLivesChange.Raise();
}

void LivesModel::StoreCurrentLives(int value) {
    currentLives_ = value;
    engine::PlayerPrefs::SetInt(kCurrentLivesKey, value);
}

int LivesModel::BonusLives() const {
    return engine::PlayerPrefs::GetInt(kBonusLivesKey, 0);
}

void LivesModel::SetBonusLives(int value) {
    engine::PlayerPrefs::SetInt(kBonusLivesKey, value);
}

int LivesModel::PassedSeconds() {
    TimePassOneSeconds();
    return passedSeconds_;
}

std::int64_t LivesModel::GetLivesLastUsedTime() const {
    return Utility::GetTime(kLastUsedTimeKey);
}

// Both halves must change together: the constructor decides from the stored reference whether a
// refill was running, and the tick decides from passedSeconds_.
void LivesModel::StopRefill() {
    engine::PlayerPrefs::SetString(kLastUsedTimeKey, "0");
    passedSeconds_ = -1;
}

void LivesModel::AddLives(int lives) {
    if (lives < 0) {
        engine::log::Error("LivesModel: cannot add {} lives", lives);
        return;
    }
    // The wider type keeps a huge amount from overflowing before it is capped. Below the maximum
    // the reference is left alone, so the running interval goes on.
    const long long total = static_cast<long long>(currentLives_) + lives;
    if (total >= maxLives_) {
        StoreCurrentLives(maxLives_);
        StopRefill();
    } else {
        StoreCurrentLives(static_cast<int>(total));
    }
    OnLivesChange.Raise();
}

bool LivesModel::SubtracALife() {
    // Credits what is due before judging. At 4 of 5 lives with 1800 s passed, the tick fills to 5
    // and ends the refill; the life taken then leaves 4 and starts a new interval from now.
    TimePassOneSeconds();
    if (currentLives_ <= 0 || GetUnlimitedLeftTime() > 0) return false;
    StoreCurrentLives(currentLives_ - 1);
    if (passedSeconds_ < 0) {
        passedSeconds_ = 0;
        Utility::SaveTime(kLastUsedTimeKey, Now());
    }
    OnLivesChange.Raise();
    return true;
}

int LivesModel::GetUnlimitedLeftTime() const {
    const std::int64_t left = Utility::GetLeftTime(kUnlimitedEndTimeKey);
    // Capped before the cast, so a very distant end time cannot wrap to a negative int.
    return static_cast<int>(std::min<std::int64_t>(left, INT_MAX));
}

std::int64_t LivesModel::GetUnlimitedEndTime() const {
    return Utility::GetTime(kUnlimitedEndTimeKey);
}

void LivesModel::AddUnlimitedLivesTime(int seconds) {
    if (seconds <= 0) {
        engine::log::Error("LivesModel: cannot add {} s of unlimited lives", seconds);
        return;
    }
    const engine::DateTime now = Now();
    const engine::DateTime storedEnd(GetUnlimitedEndTime());
    // A running period is extended from its end: 600 s left plus 3600 s ends 4200 s from now. An
    // end that is unset or past counts from now instead.
    const engine::DateTime base = GetUnlimitedEndTime() != 0 && storedEnd > now ? storedEnd : now;
    Utility::SaveTime(kUnlimitedEndTimeKey, base.AddSeconds(seconds));
    // Must follow the save, because it reads the time left back from the store.
    WriteUnlimitedTimeStart();
    OnLivesChange.Raise();
}

void LivesModel::WriteUnlimitedTimeStart() const {
    const int left = GetUnlimitedLeftTime();
    if (left <= 0) return;
    const engine::DateTime now = Now();
    // With 3600 s left the start is 82800 s ago, so the 24-hour window closes together with the
    // period; with 90000 s left it is now.
    const engine::DateTime start =
        left >= kUnlimitedWindowSeconds ? now : now.AddSeconds(left - kUnlimitedWindowSeconds);
    engine::PlayerPrefs::SetInt("UnLimitLife_Day", start.dayOfYear());
    engine::PlayerPrefs::SetInt("UnLimitLife_Hour", start.hour());
    engine::PlayerPrefs::SetInt("UnLimitLife_Minute", start.minute());
    engine::PlayerPrefs::SetInt("UnLimitLife_Second", start.second());
}

void LivesModel::AddMaxLives() {
    if (maxLives_ >= maxLivesLimited) return;
    SetMaxLives(maxLives_ + 1);
    StoreCurrentLives(maxLives_);
    StopRefill();
    OnLivesChange.Raise();
}

void LivesModel::TimePassOneSeconds() {
    if (currentLives_ >= maxLives_ || passedSeconds_ < 0) return;
    const engine::DateTime now = Now();
    const engine::DateTime reference(GetLivesLastUsedTime());
    if (GetLivesLastUsedTime() == 0 || now < reference) {
        // The phone's clock was set back (or the reference lost): go on from now, crediting nothing.
        engine::log::Info(
            "LivesModel: the refill reference lies ahead of the phone's clock; it starts again now");
        Utility::SaveTime(kLastUsedTimeKey, now);
        passedSeconds_ = 0;
        return;
    }
    const std::int64_t elapsed = (now - reference).ticks() / engine::kTicksPerSecond;
    if (elapsed < kRefillSeconds) {
        passedSeconds_ = static_cast<int>(elapsed);
        return;
    }
    // With 2 of 5 lives and a reference 4000 s old, two intervals are credited: the reference
    // moves on by 3600 s, 400 s remain passed and the lives become 4.
    const std::int64_t intervals = elapsed / kRefillSeconds;
    Utility::SaveTime(kLastUsedTimeKey, reference.AddTicks(intervals * kRefillTicks));
    passedSeconds_ = static_cast<int>(elapsed % kRefillSeconds);
    // Comes last for two reasons: on reaching the maximum AddLives ends the refill, which must not
    // be overwritten, and its signal may lead listeners back into this tick, which then finds the
    // intervals already taken off. The cap keeps a long absence within int, and no maximum needs
    // more.
    AddLives(static_cast<int>(std::min<std::int64_t>(intervals, maxLivesLimited)));
}
