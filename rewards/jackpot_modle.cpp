#include "rewards/jackpot_modle.h"

#include "engine/storage/preference_store.h"
#include "foundation/data/pref_keys.h"

int JackpotModle::GetFreeCount() {
    return engine::PlayerPrefs::GetInt("JackpotFreeTimes");
}

void JackpotModle::ChangeFreeCount(int count) {
    const int total = SaturatingSum(GetFreeCount(), count);
    engine::PlayerPrefs::SetInt("JackpotFreeTimes", total < 0 ? 0 : total);
    OnChangeFreeTimes.Raise();
}
