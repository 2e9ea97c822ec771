/*
 * Keeps each booster type's count and flags as separate preference store entries, all reached
 * through Key. ChangeCount is the path for grants and spending: it checks the sum, stores it,
 * clears the picked flag at zero, announces bonus grants and passes the same change on to
 * DataManager. Unlimited use is stored as an end time, apart from the counts. The picked and tip
 * setters fire OnChangeBoosterType, while bonus grants and added time fire actionAddCountOrTime.
 */
#include "rewards/boosters/booster_model.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"

using engine::PlayerPrefs;

namespace {

// Indexed by type value and part of the stored keys, so renaming or reordering an entry cuts
// players off from their saved counts. Value 9 has no entry and uses its number.
constexpr std::array<const char*, 9> kTypeNames = {"Joker",     "Hammer",       "Add5Cards",
                                                   "AllFaceUp", "ForeseeACard", "RemoveBarrier",
                                                   "Fireworks", "Undo",         "Count"};

std::string Key(std::string_view field, BoosterType type) {
    return fmt::format("booster_{}_{}", field, BoosterModel::TypeKeyName(type));
}

int Index(BoosterType type) {
    return static_cast<int>(type);
}

bool InTable(BoosterType type) {
    return Index(type) >= 0 && Index(type) < BoosterModel::kTypeCount;
}

}  // namespace

std::string BoosterModel::TypeKeyName(BoosterType type) {
    const int i = Index(type);
    if (i >= 0 && i < static_cast<int>(kTypeNames.size())) return kTypeNames[static_cast<std::size_t>(i)];
    return std::to_string(i);
}

int BoosterModel::GetCount(BoosterType type) const {
    return PlayerPrefs::GetInt(Key("count", type));
}

bool BoosterModel::ChangeCount(BoosterType type, int count, bool isBonus) {
    // With 2 held, a change of -3 gives -1 and is refused, while -2 gives 0 and is stored.
    const int n = SaturatingSum(GetCount(type), count);
    if (n < 0) {
        // Spending more than is held changes nothing, here or in the tool it mirrors.
        engine::log::Warn("BoosterModel: {} of {} refused, only {} held", count, TypeKeyName(type),
                          GetCount(type));
        return false;
    }
    PlayerPrefs::SetInt(Key("count", type), n);
    // Nothing is left to use, so the pick is dropped; this also fires OnChangeBoosterType.
    if (n == 0) SetChecked(type, false);
    if (count > 0 && isBonus) {
        actionAddCountOrTime();
        PlayerPrefs::SetInt(Key("new_add", type), 1);
    }
    const int i = Index(type);
    if (i >= 0 && i <= 6) {
        DataManager::ChangeToolCount(i, count);
    } else if (type == BoosterType::Undo) {
        DataManager::ChangeUnDoCount(count);
    }
    return true;
}

bool BoosterModel::IsUnLocked(BoosterType type) const {
    if (!InTable(type)) return false;
    // The comparison is strict: type 0 has level 9 and so needs an open level count of at least
    // 10.
    return boosterUnlockLevels[static_cast<std::size_t>(Index(type))] <
           LevelDataManager::Instance().OpenLevelsCount();
}

// Despite its name, this is true while the mark has not been shown yet; a locked type gives false.
bool BoosterModel::HasNewShowed(BoosterType type) const {
    return IsUnLocked(type) && PlayerPrefs::GetInt(Key("showed", type)) == 0;
}

void BoosterModel::SetNewShowed(BoosterType type) {
    PlayerPrefs::SetInt(Key("showed", type), 1);
}

int BoosterModel::GetNewBooster() const {
    for (int i = 7; i >= 0; --i) {
        if (HasNewShowed(static_cast<BoosterType>(i))) return i;
    }
    return -1;
}

bool BoosterModel::IsChecked(BoosterType type) const {
    return PlayerPrefs::GetInt(Key("checked", type)) == 1;
}

void BoosterModel::SetChecked(BoosterType type, bool isChecked) {
    PlayerPrefs::SetInt(Key("checked", type), isChecked ? 1 : 0);
    // The signal fires on every write, even when the flag keeps its value.
    OnChangeBoosterType();
}

bool BoosterModel::IsShowTips(BoosterType type) const {
    return PlayerPrefs::GetInt(Key("show_tip", type)) == 1;
}

void BoosterModel::SetShowTips(BoosterType type, bool isShow) {
    PlayerPrefs::SetInt(Key("show_tip", type), isShow ? 1 : 0);
    engine::log::Info("SetShowTips {}", isShow);
    OnChangeBoosterType();
}

bool BoosterModel::IsBoosterNewAdded(BoosterType type) const {
    return PlayerPrefs::GetInt(Key("new_add", type)) == 1;
}

void BoosterModel::SetBoosterNewAddedRead(BoosterType type) {
    PlayerPrefs::SetInt(Key("new_add", type), 0);
}

int BoosterModel::GetFreeCount(BoosterType type) {
    return InTable(type) ? boosterFreeCount[static_cast<std::size_t>(Index(type))] : 0;
}

int BoosterModel::GetValuationType(BoosterType type) {
    return InTable(type) ? boosterValuationType[static_cast<std::size_t>(Index(type))] : 0;
}

int BoosterModel::GetPrice(BoosterType type) {
    return InTable(type) ? boosterPrice[static_cast<std::size_t>(Index(type))] : 0;
}

std::int64_t BoosterModel::GetUnlimitedEndTime(BoosterType type) const {
    return Utility::GetTime(Key("unlimited_end_time", type));
}

int BoosterModel::GetUnlimitedLeftTime(BoosterType type) const {
    // The minimum is taken in 64 bits, before the cast, so a very long period becomes INT_MAX
    // instead of wrapping.
    return static_cast<int>(
        std::min<std::int64_t>(Utility::GetLeftTime(Key("unlimited_end_time", type)), INT_MAX));
}

void BoosterModel::AddUnlimitedTime(BoosterType type, int seconds) {
    if (seconds <= 0) {
        engine::log::Error("BoosterModel: cannot add {} s of unlimited {}", seconds, TypeKeyName(type));
        return;
    }
    const engine::DateTime now = engine::DeviceClock::Installed()->Now();
    const std::int64_t stored = GetUnlimitedEndTime(type);
    // Time is added to the later of now and the stored end. With 100 s left, adding 60 gives 160
    // s; after an expired end it gives 60 s from now.
    const engine::DateTime base =
        stored != 0 && engine::DateTime(stored) > now ? engine::DateTime(stored) : now;
    Utility::SaveTime(Key("unlimited_end_time", type), base.AddSeconds(seconds));
    actionAddCountOrTime();
    PlayerPrefs::SetInt(Key("new_add", type), 1);
}
