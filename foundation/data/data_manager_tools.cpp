// The seven tools, their unlock flags and the undo count.
#include <algorithm>

#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/pref_keys.h"

using engine::PlayerPrefs;

int DataManager::GetToolCount(int i) {
    return PlayerPrefs::GetInt(PrefKey("Tool", i));
}

// 98 plus 5 stores toolMax, and 2 minus 3 stores 0. OnToolChange fires even when clamping leaves
// the count unchanged.
void DataManager::ChangeToolCount(int i, int delta) {
    const std::string key = PrefKey("Tool", i);
    PlayerPrefs::SetInt(key, std::clamp(SaturatingSum(GetToolCount(i), delta), 0, toolMax));
    OnToolChange();
}

// Anything but 0 counts as unlocked, matching the inverted value that SetToolStatus writes.
bool DataManager::IsToolLocked(int i) {
    return PlayerPrefs::GetInt(PrefKey("ToolLock", i)) == 0;
}

void DataManager::SetToolStatus(int i, bool isLock) {
    PlayerPrefs::SetInt(PrefKey("ToolLock", i), isLock ? 0 : 1);
    actionToolUnlock();
}

int DataManager::GetUnDoCount() {
    return PlayerPrefs::GetInt("UnDo");
}

// Undo has neither the tools' 0-to-toolMax clamp nor their event, so callers must keep its bounds
// and refresh displays themselves.
void DataManager::ChangeUnDoCount(int value) {
    PlayerPrefs::SetInt("UnDo", SaturatingSum(GetUnDoCount(), value));
}
