#include "app/scene/screens.h"
#include "engine/core/log.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/prefabs/farm_prefab.h"
#include "store/notify/system_notify.h"

namespace app {
namespace {

// The host's feeding videos: video type 10 + t feeds a hungry animal of farm type t for free.
constexpr int kFirstFeedVideo = 10;
constexpr int kLastFeedVideo = 19;

void FeedFromVideo(int foodType) {
    FeedController* farm = FeedController::Instance();
    if (!farm) {
        engine::log::Error("farm: a feeding video was watched before the farm was shown; nothing fed");
        return;
    }
    farm->DoFeed(foodType);
}

}  // namespace

// The farm and flower pages beside the level map, their icons, the farm's and the flowers' panels, and
// the feeding videos.
void PlaceFarm(engine::GameObject& level, engine::GameObject& /*managers*/) {
    RegisterFarmPrefabs();
    BuildFarmAndFlowerPages(level);
    for (int type = kFirstFeedVideo; type <= kLastFeedVideo; ++type)
        SystemNotify::SetVideoRewardHandler(type, [type] { FeedFromVideo(type - kFirstFeedVideo); });
    // Types from 25 on name no food: the farm refuses them (logged).
    SystemNotify::SetFeedRewardHandler(FeedFromVideo);
}

}  // namespace app
