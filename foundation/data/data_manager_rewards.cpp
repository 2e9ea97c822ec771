// The star bonus, the rotating level task, the map's level chests and the coin piggy bank.
#include <algorithm>

#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"

namespace {

using engine::PlayerPrefs;

// Both the cap on the stored count and, for a full bonus, the value at which further stars stop
// adding.
constexpr int kMostBonusStars = 20;

engine::DateTime Now() {
    return engine::DeviceClock::Installed()->Now();
}

}  // namespace

int DataManager::GetStarBonusStarCount() {
    return PlayerPrefs::GetInt("StarBonusStarCount");
}

// At 19 stars a change of 3 stores 20, yet listeners receive 3. A listener that needs the real
// total must call GetStarBonusStarCount, which is already up to date when the event fires.
void DataManager::ChangeStarBonusStarCount(int value) {
    const int count = std::clamp(SaturatingSum(GetStarBonusStarCount(), value), 0, kMostBonusStars);
    PlayerPrefs::SetInt("StarBonusStarCount", count);
    OnStarBonusStarCountChange(value);
}

int DataManager::GetStarBonusIndex() {
    return PlayerPrefs::GetInt("StarBonusIndex");
}

// Wraps to the first box after the last; a move below 0 is stored as it is.
void DataManager::ChangeStarBonusIndex(int value) {
    int index = SaturatingSum(GetStarBonusIndex(), value);
    // The table has 43 boxes, so 42 plus 1 becomes 0. A larger step does not carry its excess
    // over: 41 plus 5 also gives 0, not 3.
    if (index >= static_cast<int>(starBonus.size())) index = 0;
    PlayerPrefs::SetInt("StarBonusIndex", index);
}

TaskType DataManager::GetTaskType() {
    // The task is stored as text; text that does not parse as a task type falls back to CardA, so
    // callers always get a usable type.
    return ParseTaskType(PlayerPrefs::GetString("LevelTaskType")).value_or(TaskType::CardA);
}

void DataManager::SetTaskType(TaskType type) {
    PlayerPrefs::SetString("LevelTaskType", TaskTypeName(type));
}

int DataManager::GetTaskIndex() {
    return PlayerPrefs::GetInt("LevelTaskIndex");
}
void DataManager::SetTaskIndex(int value) {
    PlayerPrefs::SetInt("LevelTaskIndex", value);
}
int DataManager::GetTaskCount() {
    return PlayerPrefs::GetInt("LevelTaskCount");
}
void DataManager::ChangetTaskCount(int value) {
    PlayerPrefs::SetInt("LevelTaskCount", SaturatingSum(GetTaskCount(), value));
}

// Stores the start of the task, not its end. The length is supplied at each GetTaskTime call, so
// the same length must be passed throughout one task.
void DataManager::SetTaskTime() {
    Utility::SaveTime("quest_start_time", Now());
}

int DataManager::GetTaskTime(int time) {
    // A 10-minute task after 700 seconds gives 600 - 700 = -100. The product is formed in 64 bits
    // and only the final difference is clamped to int, so a large minute count cannot overflow on
    // the way.
    return ClampToInt(static_cast<std::int64_t>(time) * 60 - Utility::GetPassedTime("quest_start_time"));
}

int DataManager::GetOpenLevelBoxFreeCount() {
    return PlayerPrefs::GetInt("OpenLevelBoxFreeCount");
}
void DataManager::SetOpenLevelBoxFreeCount(int value) {
    PlayerPrefs::SetInt("OpenLevelBoxFreeCount", value);
}
int DataManager::GetLevelBoxIndex() {
    return PlayerPrefs::GetInt("LevelBoxIndex");
}
void DataManager::SetLevelBoxIndex(int value) {
    PlayerPrefs::SetInt("LevelBoxIndex", value);
}
bool DataManager::GetLevelBoxCollected(int b) {
    return PlayerPrefs::GetInt(PrefKey("LevelBoxCollected", b)) == 1;
}
void DataManager::SetLevelBoxCollected(int b, bool collected) {
    PlayerPrefs::SetInt(PrefKey("LevelBoxCollected", b), collected ? 1 : 0);
}
bool DataManager::GetLevelBoxInit(int b) {
    return PlayerPrefs::GetInt(PrefKey("LevelBoxInit", b)) == 1;
}
void DataManager::SetLevelBoxInit(int b, bool started) {
    PlayerPrefs::SetInt(PrefKey("LevelBoxInit", b), started ? 1 : 0);
}

// Unlike the task clock, this stores the moment the chest becomes ready, so the remaining time can
// be read without knowing the original wait.
void DataManager::SetLevelBoxTime(int minutes) {
    Utility::SaveTime("map_level_chest_time", Now().AddMinutes(minutes));
}

// Works from the stored moment and not from now: a chest due in 40 minutes and moved by -30 is due
// in 10. Calls therefore add up.
void DataManager::ChangeLevelBoxTime(int minutes) {
    const engine::DateTime stored(Utility::GetTime("map_level_chest_time"));
    Utility::SaveTime("map_level_chest_time", stored.AddMinutes(minutes));
}

int DataManager::GetLevelBoxTime() {
    return ClampToInt(Utility::GetLeftTime("map_level_chest_time"));
}

int DataManager::GetPiggyBankGoldCount() {
    return PlayerPrefs::GetInt("PiggyBankGold");
}

// Replaces the amount instead of adding to it, and caps it at the configured full count. There is
// no lower bound, so a caller that subtracts has to keep the result from going negative.
void DataManager::SetPiggyBankGoldCount(int value) {
    PlayerPrefs::SetInt("PiggyBankGold", std::min(value, FixedData().piggyBankData.fullCount));
    OnPiggyBankGoldChange();
}

// The purchase threshold and the full mark are separate settings, both read at each call, so
// replacing the gift settings takes effect at once.
bool DataManager::PiggyBankGoldCanBuy() {
    return GetPiggyBankGoldCount() >= FixedData().piggyBankData.canBuyCount;
}

bool DataManager::PiggyBankGoldFull() {
    return GetPiggyBankGoldCount() >= FixedData().piggyBankData.fullCount;
}

bool DataManager::ShowPiggyBank() {
    return PlayerPrefs::GetInt("ShowPiggyBank") == 1;
}

// Shares its event with the coin amount, so one subscription follows both visibility and contents.
void DataManager::SetShowPiggyBank(bool show) {
    PlayerPrefs::SetInt("ShowPiggyBank", show ? 1 : 0);
    OnPiggyBankGoldChange();
}

// Each trigger level brings the piggy bank out at most once, and never while it is on show.
bool DataManager::ShowPiggyBankPanel() {
    // Suppose the triggers are 10 and 20 and 25 levels are open. The first call uses up 10 and
    // returns true; once the bank is hidden again, the next call skips 10 and uses 20; after that
    // the result is false.
    for (const int level : FixedData().piggyBankData.trigger) {
        if (ShowPiggyBank() || LevelDataManager::Instance().OpenLevelsCount() < level) continue;
        const std::string shown = PrefKey("PiggyBankTip", level);
        if (PlayerPrefs::GetInt(shown) != 0) continue;
        // Marked as used before the bank is shown: SetShowPiggyBank raises its event
        // synchronously, and a listener that calls back in then finds this level already spent.
        PlayerPrefs::SetInt(shown, 1);
        SetShowPiggyBank(true);
        return true;
    }
    return false;
}
