/*
 * Keeps the current level and score in memory, announces each set, and hands per-level progress to
 * the LevelDataManagerCV singleton, which does the reading and writing. The game start and failure
 * counts bypass that class and go straight to the preference store, so their static functions need
 * no instance.
 */
#include "foundation/data/level_data_manager.h"

#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager_cv.h"

CORVANE_RESET_AT_START(LevelDataManager::scoreChangeAction);

namespace {

LevelDataManagerCV& Store() {
    return LevelDataManagerCV::Instance();
}

}  // namespace

void LevelDataManager::SetCurrentLevel(int value) {
    currentLevel = value;
    // Sent after the store, so a listener that asks for CurrentLevel gets the new value.
    currentLevelSet(value);
}

void LevelDataManager::SetCurrentScore(int value) {
    currentScore = value;
    // Carries no value: listeners have to read CurrentScore, which is already up to date.
    scoreChangeAction();
}

int LevelDataManager::OpenLevelsCount() {
    return Store().OpenLevelsCount();
}
void LevelDataManager::SetOpenLevelsCount(int value) {
    Store().SetOpenLevelsCount(value);
}
bool LevelDataManager::IsLevelPassed(int level) {
    return Store().IsLevelPassed(level);
}
int LevelDataManager::GetLevelStarCount(int level) {
    return Store().GetLevelStarCount(level);
}
void LevelDataManager::SetLevelStarCount(int level, int count) {
    // A raised count is announced by the signal of LevelDataManagerCV, not by the one of the same
    // name in this class.
    Store().SetLevelStarCount(level, count);
}
bool LevelDataManager::IsLevelUnlock(int levelIndex) {
    return Store().IsLevelUnlock(levelIndex);
}
void LevelDataManager::SetLevelUnlock(int levelIndex, bool isUnlock) {
    Store().SetLevelUnlock(levelIndex, isUnlock);
}
int LevelDataManager::GetLevelWinTimes(int level) {
    return Store().GetLevelWinTimes(level);
}
void LevelDataManager::AddOneLevelWinTimes(int level) {
    Store().AddOneLevelWinTimes(level);
}
int LevelDataManager::GetLevelPlayTimes(int level) {
    return Store().GetLevelPlayTimes(level);
}
void LevelDataManager::AddOneLevelPlayTimes(int level) {
    Store().AddOneLevelPlayTimes(level);
}
void LevelDataManager::SaveFailed() {
    // Leaves game_failed_times alone; that count moves only through SetGameFailedTimes.
    Store().SaveFailed();
}
int LevelDataManager::GetFailedTimeFromLevel(int level) {
    return Store().GetFailedTimeFromLevel(level);
}

int LevelDataManager::GameStartTimes() {
    return engine::PlayerPrefs::GetInt("game_start_times");
}
void LevelDataManager::SetGameStartTimes(int value) {
    engine::PlayerPrefs::SetInt("game_start_times", value);
}
int LevelDataManager::GameFailedTimes() {
    return engine::PlayerPrefs::GetInt("game_failed_times");
}
void LevelDataManager::SetGameFailedTimes(int value) {
    engine::PlayerPrefs::SetInt("game_failed_times", value);
}
