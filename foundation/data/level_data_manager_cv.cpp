/*
 * Keeps progress as integers in the preference store, one key per kind of value and level. A win
 * goes through SetLevelStarCount, which can also raise the count of open levels; a loss goes
 * through SaveFailed, which files it under that count, and GetFailedTimeFromLevel adds the losses
 * up over a range of counts. The methods here ask OpenLevelsCount() for the count and do not rely
 * on the member copy.
 */
#include "foundation/data/level_data_manager_cv.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/pref_keys.h"

using engine::PlayerPrefs;

namespace {

void AddOne(const std::string& key) {
    PlayerPrefs::SetInt(key, SaturatingSum(PlayerPrefs::GetInt(key), 1));
}

}  // namespace

int LevelDataManagerCV::OpenLevelsCount() {
    openLevelsCount = PlayerPrefs::GetInt("open_level_count_cv", 1);
    return openLevelsCount;
}

void LevelDataManagerCV::SetOpenLevelsCount(int value) {
    openLevelsCount = value;
    PlayerPrefs::SetInt("open_level_count_cv", value);
}

bool LevelDataManagerCV::IsLevelPassed(int level) {
    return GetLevelStarCount(level) > 0;
}

int LevelDataManagerCV::GetLevelStarCount(int level) {
    return PlayerPrefs::GetInt(PrefKey("LevelStarCV", level));
}

void LevelDataManagerCV::SetLevelStarCount(int level, int count) {
    engine::log::Info("SetLevelStarCount level{}", level);
    engine::log::Info("SetLevelStarCount count{}", count);
    // A replay with no more stars than before writes nothing; the steps below run whatever the
    // star count.
    if (GetLevelStarCount(level) < count) PlayerPrefs::SetInt(PrefKey("LevelStarCV", level), count);
    const int next = SaturatingSum(level, 1);
    // With 8 levels open, winning level 8 gives 9 and raises the signal; winning level 3 again
    // gives 4 and leaves the count at 8.
    if (next > OpenLevelsCount()) {
        SetOpenLevelsCount(next);
        // Listeners run once the new count is stored but before the unlock flag of the next level
        // is written.
        actionOpenLevelChanged();
    }
    PlayerPrefs::SetInt(PrefKey("LevelUnlockCV", next), 1);
}

bool LevelDataManagerCV::IsLevelUnlock(int levelIndex) {
    const std::string key = PrefKey("LevelUnlockCV", levelIndex);
    if (levelIndex == 1 && PlayerPrefs::GetInt(key) != 1) PlayerPrefs::SetInt(key, 1);
    return PlayerPrefs::GetInt(key) == 1;
}

void LevelDataManagerCV::SetLevelUnlock(int levelIndex, bool isUnlock) {
    PlayerPrefs::SetInt(PrefKey("LevelUnlockCV", levelIndex), isUnlock ? 1 : 0);
}

int LevelDataManagerCV::GetLevelWinTimes(int level) {
    return PlayerPrefs::GetInt(PrefKey("level_win_timesCV", level));
}
void LevelDataManagerCV::AddOneLevelWinTimes(int level) {
    AddOne(PrefKey("level_win_timesCV", level));
}
int LevelDataManagerCV::GetLevelPlayTimes(int level) {
    return PlayerPrefs::GetInt(PrefKey("level_play_timesCV", level));
}
void LevelDataManagerCV::AddOneLevelPlayTimes(int level) {
    AddOne(PrefKey("level_play_timesCV", level));
}

void LevelDataManagerCV::SaveFailed() {
    AddOne(PrefKey("level_failed_timesCV", OpenLevelsCount()));
}

int LevelDataManagerCV::GetFailedTimeFromLevel(int level) {
    // Counts of open levels never go below 0 in play; a lower start would only walk empty keys for ever.
    if (level < 0) {
        engine::log::Error("GetFailedTimeFromLevel: level {} is not a level; counted from 0", level);
        level = 0;
    }
    std::int64_t losses = 0;
    // From level 5 with 8 open, keys 5, 6 and 7 are added. Losses under the current count are left
    // out, and a level at or past it gives 0.
    for (int k = level; k < OpenLevelsCount(); ++k)
        losses += PlayerPrefs::GetInt(PrefKey("level_failed_timesCV", k));
    return ClampToInt(losses);
}

bool LevelDataManagerCV::IsStarCollected(int levelIndex) {
    // This key and the passed-first key lack the CV ending, so LevelDataManagerSP reads and writes
    // the same flags.
    return PlayerPrefs::GetInt(PrefKey("level_star_collected_", levelIndex)) == 1;
}
void LevelDataManagerCV::SetStarCollected(int levelIndex) {
    PlayerPrefs::SetInt(PrefKey("level_star_collected_", levelIndex), 1);
}
bool LevelDataManagerCV::IsPassedFirst(int level) {
    return PlayerPrefs::GetInt(PrefKey("level_passed_first", level)) == 1;
}
void LevelDataManagerCV::SetPassedFirst(int level) {
    PlayerPrefs::SetInt(PrefKey("level_passed_first", level), 1);
}
