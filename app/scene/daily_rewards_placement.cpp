#include "app/scene/screens.h"
#include "engine/core/game_object.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/farm/feed_icon.h"
#include "levelscene/level_start/panel_level.h"
#include "rewards/boxes/box_prefabs.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/boxes/panel_box_bonus_panel.h"
#include "rewards/boxes/panel_box_info.h"
#include "rewards/daily_prefabs/daily_rewards_prefabs.h"
#include "rewards/free_coins/free_coins_and_boosters.h"
#include "rewards/free_coins/reward_video.h"
#include "rewards/jackpot_modle.h"
#include "rewards/login/panel_daily_prefab.h"
#include "rewards/task/task_list.h"
#include "store/notify/system_notify.h"

namespace app {

// The side columns hold the chests, the offers, the videos, the piggies and the farm's icons above; the
// booster wheel and the free coins go at the foot of the left column, the jackpot at the foot of the right,
// the timed task between the lives and the path with the daily quest's small entry beside it, and the
// boosters' small icon in the top bar between the coins and the gold cards.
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

    // The map boxes' panels; the level map opens them. Their second prize (video 9) pays the twice-bonus
    // row of the box that paid last, and the box reward panel's farm animals and hard-level flag reach the
    // level scene through these slots.
    RegisterBoxPrefabs();
    SystemNotify::SetVideoRewardHandler(PanelBoxAgain::kVideoBonusType, [] {
        if (SystemNotify* notify = SystemNotify::Instance()) notify->GrantTwiceBonus(PanelBoxAgain::boxType);
    });
    PanelBoxInfo::setLevelHard = [](bool hard) { PanelLevel::isHard = hard; };
    PanelBoxBonusPanel::addFarmAnimal = [](int entry) { FeedController::bonus.push_back(entry); };
    // The farm's icon is placed after this, so it is looked up when the pulse is due.
    PanelBoxBonusPanel::feedIcon = [levelScene = engine::Handle<engine::GameObject>(&level)] {
        engine::GameObject* scene = levelScene.Get();
        if (FeedIcon* icon = scene ? scene->GetComponentInChildren<FeedIcon>(true) : nullptr) icon->ShowAni();
    };

    if (const TaskData* tasks = TaskList::Get()) JackpotModle::winnerName = tasks->winnerNames;

    // Like the map's other icons they lie below the tab bar and the pages it slides in (the farm builds its
    // pages later, just below the bar, so above these).
    engine::GameObject* bar = level.FindChild("TabBar");
    for (engine::GameObject* widget :
         {&BuildDailyBoosterWheelItem(level, {-282, -295}), &BuildJackpotItem(level, {282, -450}),
          &BuildFreeCoinsEntry(level, {-282, -450}), &BuildLevelTask(level, {40, 395}),
          &BuildPowerUpsItem(level, {8, 580}), &BuildDailyTaskEntry(level, {-171, 395})})
        if (bar) widget->SetSiblingIndex(bar->siblingIndex());
}

void PlaceMapPanels(engine::GameObject& panelManager) {
    BuildPanelDaily(panelManager);
}

}  // namespace app
