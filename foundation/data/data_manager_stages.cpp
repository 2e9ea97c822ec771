// The pyramid map's stage records, its map stars and the win counters by level.
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"

using engine::PlayerPrefs;

bool DataManager::GetStageStatus(int n) {
    return PlayerPrefs::GetInt(PrefKey("StageLock", n)) == 0;
}

// Callers pass the frontier stage only, so setting the count to exactly n never takes levels away in
// play; no open-level event is raised.
void DataManager::SetStageStatus(int n, bool isLock) {
    PlayerPrefs::SetInt(PrefKey("StageLock", n), isLock ? 0 : 1);
    if (!isLock) LevelDataManager::Instance().SetOpenLevelsCount(n);
}

int DataManager::GetStageStars(int n) {
    return PlayerPrefs::GetInt(PrefKey("Stage", n, "Star"));
}

void DataManager::SetStageStars(int n, int stars) {
    if (stars > GetStageStars(n)) PlayerPrefs::SetInt(PrefKey("Stage", n, "Star"), stars);
}

int DataManager::GetStageScore(int n) {
    return PlayerPrefs::GetInt(PrefKey("Stage", n, "Score"));
}

void DataManager::SetStageScore(int n, int score) {
    PlayerPrefs::SetInt(PrefKey("Stage", n, "Score"), score);
}

bool DataManager::GetStarCollectState(int level, int star) {
    return PlayerPrefs::GetInt(PrefKey("CollectStar", level, "Star", star)) == 1;
}

void DataManager::SetStarCollectState(int level, int star, bool collected) {
    PlayerPrefs::SetInt(PrefKey("CollectStar", level, "Star", star), collected ? 1 : 0);
}

int DataManager::GetPassCount(int j) {
    return PlayerPrefs::GetInt(PrefKey("PassCount", j));
}

void DataManager::ChangePassCount(int j, int value) {
    PlayerPrefs::SetInt(PrefKey("PassCount", j), SaturatingSum(GetPassCount(j), value));
}
