/*
 * Keeps the per-kind booster state in the preference store and answers questions about it from the
 * constant tables. Nothing is cached: reads go to the store under a key made of a prefix and the
 * kind's name, so separate screens see the same values. Writers store first and then raise a
 * signal where the screens must redraw. Kinds are range-checked before they index a table or form
 * a key for the store.
 */
#include "match/boosters/booster_model_cv.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"
#include "foundation/data/level_data_manager_cv.h"

using engine::PlayerPrefs;

namespace {

// Indexed by the enum's value, so the order must follow it. The names are also part of the stored
// keys; changing one would cut players off from the values saved under the old spelling.
constexpr std::array<std::string_view, kBoosterTypeCVCount> kNames{
    "Turnover", "Add3Cards", "AddJoker", "Wild", "Fireworks", "Undo", "Add5Cards"};

int Index(BoosterTypeCV kind) {
    return static_cast<int>(kind);
}

// Wild with "booster_count_" gives "booster_count_Wild". An out-of-range kind would give the bare
// prefix, so callers that touch the store validate the kind first.
std::string Key(std::string_view prefix, BoosterTypeCV kind) {
    return std::string(prefix) + std::string(BoosterModelCV::KindName(kind));
}

}  // namespace

std::string_view BoosterModelCV::KindName(BoosterTypeCV kind) {
    const int i = Index(kind);
    return i >= 0 && i < kBoosterTypeCVCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

bool BoosterModelCV::IsValidKind(BoosterTypeCV kind) {
    const int i = Index(kind);
    if (i >= 0 && i < kBoosterTypeCVCount) return true;
    engine::log::Error("BoosterModelCV: no booster kind {}", i);
    return false;
}

std::string BoosterModelCV::CountKey(BoosterTypeCV kind) {
    return Key("booster_count_", kind);
}
std::string BoosterModelCV::CheckedKey(BoosterTypeCV kind) {
    return Key("booster_checked_", kind);
}
std::string BoosterModelCV::NewAddKey(BoosterTypeCV kind) {
    return Key("booster_new_add_", kind);
}
std::string BoosterModelCV::ShowedKey(BoosterTypeCV kind) {
    return Key("booster_showed_", kind);
}
std::string BoosterModelCV::ShowTipKey(BoosterTypeCV kind) {
    return Key("booster_show_tip_", kind);
}
std::string BoosterModelCV::UnlimitedEndKey(BoosterTypeCV kind) {
    return Key("booster_unlimited_end_time_", kind);
}

// The threshold is inclusive: Wild, at 6, is locked with 5 open levels and unlocked with 6.
bool BoosterModelCV::IsUnLocked(BoosterTypeCV kind) {
    if (!IsValidKind(kind)) return false;
    return LevelDataManagerCV::Instance().OpenLevelsCount() >=
           boosterUnlockLevels[static_cast<std::size_t>(kind)];
}

int BoosterModelCV::GetCount(BoosterTypeCV kind) {
    if (!IsValidKind(kind)) return 0;
    return PlayerPrefs::GetInt(CountKey(kind));
}

bool BoosterModelCV::IsChecked(BoosterTypeCV kind) {
    return IsValidKind(kind) && PlayerPrefs::GetInt(CheckedKey(kind)) == 1;
}

bool BoosterModelCV::IsShowTips(BoosterTypeCV kind) {
    return IsValidKind(kind) && PlayerPrefs::GetInt(ShowTipKey(kind)) == 1;
}

bool BoosterModelCV::IsBoosterNewAdded(BoosterTypeCV kind) {
    return IsValidKind(kind) && PlayerPrefs::GetInt(NewAddKey(kind)) == 1;
}

bool BoosterModelCV::ChangeCount(BoosterTypeCV kind, int count, bool isBonus) {
    if (!IsValidKind(kind)) return false;
    // Added in 64 bits so that a large grant cannot overflow; the sum is capped at INT_MAX when
    // stored. Owning 2 and spending 3 gives -1, which is refused and leaves 2 in place.
    const long long result = static_cast<long long>(GetCount(kind)) + count;
    bool changed = false;
    if (result >= 0) {
        PlayerPrefs::SetInt(CountKey(kind), static_cast<int>(std::min<long long>(result, INT_MAX)));
        // The new count is stored before this call because SetChecked raises OnChangeBoosterType
        // at once, and its listeners must already read 0.
        if (result == 0) SetChecked(kind, false);
        changed = true;
    }
    // Purchases, spending and give-backs pass false and so raise no signal from here; their
    // callers redraw for themselves.
    if (count > 0 && isBonus) {
        actionAddCountOrTime();
        PlayerPrefs::SetInt(NewAddKey(kind), 1);
    }
    return changed;
}

// Raises the signal even when the value is unchanged, so a listener that called this again would
// recurse without end.
void BoosterModelCV::SetChecked(BoosterTypeCV kind, bool checked) {
    if (!IsValidKind(kind)) return;
    PlayerPrefs::SetInt(CheckedKey(kind), checked ? 1 : 0);
    OnChangeBoosterType();
}

void BoosterModelCV::SetShowTips(BoosterTypeCV kind, bool show) {
    if (!IsValidKind(kind)) return;
    PlayerPrefs::SetInt(ShowTipKey(kind), show ? 1 : 0);
    engine::log::Info("SetShowTips {}", show ? "True" : "False");
    OnChangeBoosterType();
}

void BoosterModelCV::SetBoosterNewAddedRead(BoosterTypeCV kind) {
    if (IsValidKind(kind)) PlayerPrefs::SetInt(NewAddKey(kind), 0);
}

void BoosterModelCV::SetNewShowed(BoosterTypeCV kind) {
    if (IsValidKind(kind)) PlayerPrefs::SetInt(ShowedKey(kind), 1);
}

bool BoosterModelCV::HasNewShowed(BoosterTypeCV kind) {
    return IsUnLocked(kind) && PlayerPrefs::GetInt(ShowedKey(kind)) == 0;
}

// Goes by enum order, not by unlock level. With 8 open levels and nothing shown yet, kinds 6 and 5
// are skipped for unlocking at level 1, Fireworks still needs 16, and Wild (3) is returned ahead
// of Add3Cards (1), although the latter unlocks later.
int BoosterModelCV::GetNewBooster() {
    for (int i = kBoosterTypeCVCount - 1; i >= 0; --i) {
        const auto kind = static_cast<BoosterTypeCV>(i);
        if (boosterUnlockLevels[static_cast<std::size_t>(i)] > 1 && HasNewShowed(kind)) return i;
    }
    return -1;
}

int BoosterModelCV::GetValuationType(BoosterTypeCV kind) const {
    return IsValidKind(kind) ? boosterValuationType[static_cast<std::size_t>(kind)] : 0;
}
int BoosterModelCV::GetPrice(BoosterTypeCV kind) const {
    return IsValidKind(kind) ? boosterPrice[static_cast<std::size_t>(kind)] : 0;
}
int BoosterModelCV::GetFreeCount(BoosterTypeCV kind) const {
    return IsValidKind(kind) ? boosterFreeCount[static_cast<std::size_t>(kind)] : 0;
}

std::int64_t BoosterModelCV::GetUnlimitedEndTime(BoosterTypeCV kind) {
    if (!IsValidKind(kind)) return 0;
    return Utility::GetTime(UnlimitedEndKey(kind));
}

int BoosterModelCV::GetUnlimitedLeftTime(BoosterTypeCV kind) {
    if (!IsValidKind(kind)) return 0;
    // Capped before narrowing: a larger 64-bit value could wrap to a negative int and read as no
    // free time.
    return static_cast<int>(std::min<std::int64_t>(Utility::GetLeftTime(UnlimitedEndKey(kind)), INT_MAX));
}

void BoosterModelCV::AddUnlimitedTime(BoosterTypeCV kind, int seconds) {
    if (!IsValidKind(kind)) return;
    if (seconds <= 0) {
        engine::log::Error("BoosterModelCV: cannot add {} s of unlimited {}", seconds, KindName(kind));
        return;
    }
    // Read once, so the comparison and the fallback use the same instant.
    const engine::DateTime now = engine::DeviceClock::Installed()->Now();
    const std::int64_t stored = GetUnlimitedEndTime(kind);
    // With 600 s still to run, adding 300 ends 900 s from now; after expiry, or with nothing
    // stored, it ends 300 s from now.
    const engine::DateTime base =
        stored != 0 && engine::DateTime(stored) > now ? engine::DateTime(stored) : now;
    Utility::SaveTime(UnlimitedEndKey(kind), base.AddSeconds(seconds));
    actionAddCountOrTime();
    PlayerPrefs::SetInt(NewAddKey(kind), 1);
}
