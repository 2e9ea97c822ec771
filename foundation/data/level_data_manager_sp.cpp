/*
 * Holds the current moves and points in memory and keeps a second set of per-level progress in the
 * preference store. The open count, stars, unlock flags, play counts and win counts have keys of
 * their own, apart from those of LevelDataManagerCV, while the star-collected and passed-first
 * flags share that class's keys. Moves, target score, difficulty and time limit are constants, the
 * same for every level.
 */
#include "foundation/data/level_data_manager_sp.h"

#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/pref_keys.h"

CORVANE_RESET_AT_START(LevelDataManagerSP::movesChangeAction, LevelDataManagerSP::pointsChangeAction);

using engine::PlayerPrefs;

namespace {

void AddOne(const std::string& key) {
    PlayerPrefs::SetInt(key, SaturatingSum(PlayerPrefs::GetInt(key), 1));
}

}  // namespace

void LevelDataManagerSP::SetCurrentMoves(int value) {
    currentMoves = value;
    // Raised after the store and on every set, even when the value is unchanged.
    movesChangeAction();
}

void LevelDataManagerSP::SetCurrentPoints(int value) {
    currentPoints = value;
    pointsChangeAction();
}

int LevelDataManagerSP::OpenLevelsCount() {
    // An absent key reads as 1. The member copy is refreshed on the way, but the answer comes from
    // the store.
    openLevelsCount = PlayerPrefs::GetInt("open_level_count", 1);
    return openLevelsCount;
}

void LevelDataManagerSP::SetOpenLevelsCount(int value) {
    openLevelsCount = value;
    PlayerPrefs::SetInt("open_level_count", value);
}

bool LevelDataManagerSP::IsLevelPassed(int level) {
    // There is no separate passed flag: one star or more means passed.
    return GetLevelStarCount(level) > 0;
}

int LevelDataManagerSP::GetLevelStarCount(int level) {
    return PlayerPrefs::GetInt(PrefKey("LevelStar", level));
}

bool LevelDataManagerSP::IsLevelUnlock(int levelIndex) {
    const std::string key = PrefKey("LevelUnlock", levelIndex);
    // Level 1 is put right before the read below, so it answers true even after SetLevelUnlock(1,
    // false).
    if (levelIndex == 1 && PlayerPrefs::GetInt(key) != 1) PlayerPrefs::SetInt(key, 1);
    return PlayerPrefs::GetInt(key) == 1;
}

void LevelDataManagerSP::SetLevelUnlock(int levelIndex, bool isUnlock) {
    PlayerPrefs::SetInt(PrefKey("LevelUnlock", levelIndex), isUnlock ? 1 : 0);
}

int LevelDataManagerSP::GetLevelPlayTimes(int level) {
    return PlayerPrefs::GetInt(PrefKey("level_play_times", level));
}
void LevelDataManagerSP::AddOneLevelPlayTimes(int level) {
    AddOne(PrefKey("level_play_times", level));
}
int LevelDataManagerSP::GetLevelWinTimes(int level) {
    return PlayerPrefs::GetInt(PrefKey("level_win_times", level));
}
void LevelDataManagerSP::AddOneLevelWinTimes(int level) {
    AddOne(PrefKey("level_win_times", level));
}
bool LevelDataManagerSP::IsStarCollected(int levelIndex) {
    // Same key as in LevelDataManagerCV: a star collected through either class counts as collected
    // in both.
    return PlayerPrefs::GetInt(PrefKey("level_star_collected_", levelIndex)) == 1;
}
void LevelDataManagerSP::SetStarCollected(int levelIndex) {
    PlayerPrefs::SetInt(PrefKey("level_star_collected_", levelIndex), 1);
}
bool LevelDataManagerSP::IsPassedFirst(int level) {
    return PlayerPrefs::GetInt(PrefKey("level_passed_first", level)) == 1;
}
void LevelDataManagerSP::SetPassedFirst(int level) {
    PlayerPrefs::SetInt(PrefKey("level_passed_first", level), 1);
}
int LevelDataManagerSP::GetTestLevel(int /*level*/) {
    // One key serves all levels, so the argument has no effect on the result.
    return PlayerPrefs::GetInt("TextLevel");
}

int LevelDataManagerSP::GetLevelMoves(int /*level*/) const {
    return 5;
}
int LevelDataManagerSP::GetLevelTargetScore(int /*level*/, int /*stars*/) const {
    return 1000;
}
LevelDifficulty LevelDataManagerSP::GetLevelDifficulty(int /*level*/) const {
    return LevelDifficulty::normal;
}
int LevelDataManagerSP::GetLevelLimitedTime(int /*level*/) const {
    return 120;
}
int LevelDataManagerSP::GetLevelPassedScore(int /*level*/) const {
    return 0;
}
void LevelDataManagerSP::SetLevelPassedScore(int /*level*/, int /*count*/) {}
