/*
 * Polls FeedController every frame and copies its answer onto the badge.
 */
#include "levelscene/farm/farm_tip.h"

#include "engine/core/game_object.h"
#include "levelscene/farm/feed_controller.h"

void FarmTip::Update() {
    auto* farm = FeedController::Instance();
    if (!farm || !objTips) return;
    objTips->SetActive(farm->ShoudShowTips());
}
