/*
 * Keeps the piggy's coins and index in the preference store and works out its status from them on
 * demand. Reads go to the store each time, so the two member copies are never the source of a
 * decision. The status is not stored: it follows from the index, the number of open levels, the
 * coins and the flag that marks a piggy as presented. AddGems and SetPiggyBought raise
 * changeAction, while the plain setters do not.
 */
#include "rewards/piggy/piggy_bank_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kGemsKey = "piggy_gems";
constexpr const char* kIndexKey = "piggy_Index";
constexpr const char* kNewKey = "new_piggy";
}  // namespace

// The order of the tests matters: the index is checked before it reaches openLevels, so after the
// sixth piggy the answer is NotReady. Index 1 needs 39 open levels; then 500 coins give Full, 251
// give ReadyToBuy, and 250 still give CanNotBuy.
PiggyStatus PiggyBankModel::GetStatus() {
    const int i = PiggyIndex();
    const int g = CurrentGems();
    if (i < 0 || i >= static_cast<int>(openLevels.size())) return PiggyStatus::NotReady;
    if (LevelDataManager::Instance().OpenLevelsCount() < openLevels[static_cast<std::size_t>(i)])
        return PiggyStatus::NotReady;
    if (g >= maxGems) return PiggyStatus::Full;
    if (g > minBuyGems) return PiggyStatus::ReadyToBuy;
    if (g > 0) return PiggyStatus::CanNotBuy;
    if (g < 0) return PiggyStatus::NotReady;
    // With no coins, the flag of this index decides, so each piggy has to be presented once on its
    // own.
    return PlayerPrefs::GetInt(PrefKey(kNewKey, i)) == 1 ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
}

int PiggyBankModel::CurrentGems() {
    currentGems = PlayerPrefs::GetInt(kGemsKey);
    return currentGems;
}

void PiggyBankModel::SetCurrentGems(int value) {
    currentGems = std::min(value, maxGems);
    PlayerPrefs::SetInt(kGemsKey, currentGems);
}

int PiggyBankModel::PiggyIndex() {
    piggyIndex = PlayerPrefs::GetInt(kIndexKey);
    return piggyIndex;
}

void PiggyBankModel::SetPiggyIndex(int value) {
    piggyIndex = value;
    PlayerPrefs::SetInt(kIndexKey, value);
}

bool PiggyBankModel::AddGems(int gems) {
    const int current = CurrentGems();
    if (current >= maxGems) return false;
    if (gems < 0) {
        engine::log::Error("PiggyBankModel: cannot add {} coins", gems);
        return false;
    }
    // The cap is applied in SetCurrentGems: 490 coins and a star worth 20 are stored as 500.
    SetCurrentGems(SaturatingSum(current, gems));
    changeAction();
    return true;
}

void PiggyBankModel::SetNewReaded() {
    PlayerPrefs::SetInt(PrefKey(kNewKey, PiggyIndex()), 1);
}

bool PiggyBankModel::CanBuy() {
    const PiggyStatus status = GetStatus();
    return status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full;
}

void PiggyBankModel::SetPiggyBought() {
    SetPiggyIndex(PiggyIndex() + 1);
    changeAction();
}
