#include "app/scene/screens.h"
#include "engine/core/game_object.h"
#include "rewards/daily_prefabs/daily_rewards_prefabs.h"
#include "rewards/free_coins/free_coins_and_boosters.h"
#include "rewards/free_coins/reward_video.h"
#include "rewards/jackpot_modle.h"
#include "rewards/task/task_list.h"
#include "store/notify/system_notify.h"

namespace app {

// Below the chests and the sweet gift on the left the free coins entry, the jackpot and the daily tasks;
// below the calendar, the spin and the piggies on the right the booster wheel and the boosters' icon;
// the timed task between the lives and the path.
void PlaceDailyRewards(engine::GameObject& level) {
    RegisterDailyRewardPanels();

    // The reward screens ask for videos through the host bridge, which grants the ones they offer.
    RewardVideo::isVideoReady = [] { return SystemNotify::isVideoReady; };
    RewardVideo::setVideoBonusType = [](int type) { SystemNotify::videoBonusType = type; };
    SystemNotify::SetVideoRewardHandler(FreeCoinsAndBoosters::kRandomCoinsType,
                                        [] { FreeCoinsAndBoosters::GrantRandomCoinsVideo(); });
    for (int i = 0; i < 3; ++i) {
        const int type = FreeCoinsAndBoosters::kFirstBoosterType + i;
        SystemNotify::SetVideoRewardHandler(type, [type] { FreeCoinsAndBoosters::GrantBoosterVideo(type); });
    }

    if (const TaskData* tasks = TaskList::Get()) JackpotModle::winnerName = tasks->winnerNames;

    BuildFreeCoinsEntry(level, {-282, -115});
    BuildJackpotItem(level, {-282, -280});
    BuildDailyTaskEntry(level, {-282, -440});
    BuildDailyBoosterWheelItem(level, {282, -295});
    BuildPowerUpsItem(level, {282, -440});
    BuildLevelTask(level, {40, 395});
}

}  // namespace app
