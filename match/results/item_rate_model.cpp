/*
 * Keeps the good and bad rating taps in the preferences and decides whether a level should raise
 * the rating prompt, using a shared level list and a stored mark per level.
 */
#include "match/results/item_rate_model.h"

#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/pref_keys.h"

CORVANE_RESET_AT_START(ItemRateModel::actionChange, ItemRateModel::popUplevels);

using engine::PlayerPrefs;

int ItemRateModel::GetUserGoodTimes() const {
    return PlayerPrefs::GetInt("rate_good");
}

int ItemRateModel::GetUserBadTimes() const {
    return PlayerPrefs::GetInt("rate_bad");
}

void ItemRateModel::GoodTaped() {
    // The saturating sum keeps a full counter at its maximum instead of overflowing.
    PlayerPrefs::SetInt("rate_good", SaturatingSum(GetUserGoodTimes(), 1));
    actionChange();
}

void ItemRateModel::BadTaped() {
    PlayerPrefs::SetInt("rate_bad", SaturatingSum(GetUserBadTimes(), 1));
    actionChange();
}

void ItemRateModel::SetRateUIHasPopUp(int level) {
    PlayerPrefs::SetInt(PrefKey("rate_has_popup", level), 1);
}

bool ItemRateModel::ShouldRateUIPopUp(int level) {
    bool should = false;
    for (int listed : popUplevels) {
        // A level listed twice still gives one true answer, but actionChange is raised for each
        // matching entry.
        if (listed != level || PlayerPrefs::GetInt(PrefKey("rate_has_popup", level)) != 0) continue;
        should = true;
        actionChange();
    }
    return should;
}
