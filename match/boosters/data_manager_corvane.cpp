/*
 * Reads and writes the balances and counters straight in the preference store, so the store and
 * not this object holds the true values. Balance changes pass through ChangeBalance, which refuses
 * a negative result, and their signal fires only after a successful write. Creating the instance
 * runs Load, which handles the first-run grant before it counts the start.
 */
#include "match/boosters/data_manager_corvane.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "match/boosters/booster_model_cv.h"

using engine::PlayerPrefs;

namespace {

// Adds to a stored balance unless the result would be negative; false then, and nothing is written.
bool ChangeBalance(std::string_view key, int delta) {
    // The sum is made in 64 bits so that it cannot overflow. A balance of 5 with delta -8 gives -3
    // and is refused, 5 with -5 gives 0 and is stored, and a sum above INT_MAX is stored as
    // INT_MAX.
    const long long result = static_cast<long long>(PlayerPrefs::GetInt(key)) + delta;
    if (result < 0) return false;
    PlayerPrefs::SetInt(key, static_cast<int>(std::min<long long>(result, INT_MAX)));
    return true;
}

}  // namespace

DataManagerCorvane& DataManagerCorvane::Instance() {
    return process_reset::ResettableInstance<DataManagerCorvane>([] { return new DataManagerCorvane(); });
}

DataManagerCorvane::DataManagerCorvane() {
    Load();
}

void DataManagerCorvane::Load() {
    version = 1;
    if (PlayerPrefs::GetInt("has_run") != kHasRunMark) {
        PlayerPrefs::SetInt("has_run", kHasRunMark);
        PlayerPrefs::SetInt("version", kFirstRunVersion);
        BoosterModelCV::Instance().ChangeCount(BoosterTypeCV::Undo, kFirstRunUndoGrant, true);
    }
    // On a first run this reads back the 6 written just above, replacing the provisional 1.
    version = PlayerPrefs::GetInt("version");
    // Each call counts a start, so running Load again on a living instance would add another.
    SetStartTimes(StartTimes() + 1);
}

int DataManagerCorvane::GetCoinsCount() const {
    return PlayerPrefs::GetInt("gold_count");
}
int DataManagerCorvane::GetGemsCount() const {
    return PlayerPrefs::GetInt("gems_count");
}
int DataManagerCorvane::GetPointsCount() const {
    return PlayerPrefs::GetInt("points_count");
}

bool DataManagerCorvane::ChangeCoinsCount(int delta) {
    if (delta < 0) {
        if (auto* audio = AudioManager::Instance()) audio->PlayEffect("spend_coins");
    }
    if (!ChangeBalance("gold_count", delta)) return false;
    // Fired after the write, so a listener that asks for the balance gets the new one.
    actionCoinsChange();
    return true;
}

bool DataManagerCorvane::ChangeGemsCount(int delta) {
    if (!ChangeBalance("gems_count", delta)) return false;
    actionGemsChange();
    return true;
}

bool DataManagerCorvane::ChangePointsCount(int delta) {
    if (!ChangeBalance("points_count", delta)) return false;
    actionPointsChange();
    return true;
}

// Also refreshes the public field, which otherwise keeps its last read or written value.
int DataManagerCorvane::StartTimes() {
    return startTimes = PlayerPrefs::GetInt("start_times");
}
void DataManagerCorvane::SetStartTimes(int value) {
    PlayerPrefs::SetInt("start_times", startTimes = value);
}
int DataManagerCorvane::FaildTimes() {
    return faildTimes = PlayerPrefs::GetInt("failed_times");
}
void DataManagerCorvane::SetFaildTimes(int value) {
    PlayerPrefs::SetInt("failed_times", faildTimes = value);
}
int DataManagerCorvane::EnterStoreTimes() {
    return enterStoreTimes = PlayerPrefs::GetInt("enter_store_times");
}
void DataManagerCorvane::SetEnterStoreTimes(int value) {
    PlayerPrefs::SetInt("enter_store_times", enterStoreTimes = value);
}

// Stored balances are untouched; a listener that still wants changes must connect again.
void DataManagerCorvane::CleanUp() {
    actionCoinsChange.DisconnectAll();
    actionGemsChange.DisconnectAll();
    actionPointsChange.DisconnectAll();
    cashChangeAction.DisconnectAll();
    actionCashTypeChanged.DisconnectAll();
}
