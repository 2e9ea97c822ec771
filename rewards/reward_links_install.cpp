/*
 * Fills the RewardLinks function slots with lambdas, so the foundation can reach the reward
 * classes without including them; the model singletons are looked up when a slot is called, so
 * installing touches none of them.
 */
#include "rewards/reward_links_install.h"

#include "foundation/startup/reward_links.h"
#include "rewards/daily_booster_wheel_model.h"
#include "rewards/jackpot_modle.h"
#include "rewards/spin_icon.h"
#include "rewards/win_moves_wheel_model.h"

void InstallRewardLinks() {
    RewardLinks::setSpinEndTime = [](int minutes) { SpinIcon::SetSpinEndTime(minutes); };
    RewardLinks::changeJackpotFreeCount = [](int count) { JackpotModle::Instance().ChangeFreeCount(count); };
    RewardLinks::dailyBoosterWheelTick = [] { DailyBoosterWheelModel::Instance().TimePassOneSeconds(); };
    RewardLinks::winMovesWheelTick = [] { WinMovesWheelModel::Instance().TimePassOneSeconds(); };
    RewardLinks::jackpotTick = [] { JackpotModle::Instance().TimePassOneSeconds(); };
}
