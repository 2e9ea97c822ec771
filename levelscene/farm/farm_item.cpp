/*
 * Drives the tip, guide and countdown of the farm entry. RefreshContent recomputes all three from
 * FeedController and stored preferences; it runs on enabling, after the first tap and once a
 * second, which keeps the countdown moving.
 */
#include "levelscene/farm/farm_item.h"

#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/core/utility.h"
#include "levelscene/farm/feed_controller.h"

namespace {

using engine::PlayerPrefs;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FarmItem::Start() {
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}

void FarmItem::OnEnable() {
    RefreshContent();
}

void FarmItem::RefreshContent() {
    auto* farm = FeedController::Instance();
    // Without a controller the three objects keep the state they had.
    if (!farm) return;
    const bool farmOpen = PlayerPrefs::GetInt("chicken_has_open") != 0;
    SetShown(sgTip, farm->ShoudShowTips() && farmOpen);
    SetShown(sgGuide, farmOpen && PlayerPrefs::GetInt("farm_guide") != 1);
    if (!textCountDown) return;
    const int seconds = farm->GetMiniHungryTime();
    // A remainder of 0 or less means a collection is already due, and 86400 that none is pending;
    // 6400 would be shown.
    const bool counting = seconds != FeedController::kNoCountdown && seconds > 0;
    textCountDown->gameObject().SetActive(counting);
    if (counting) textCountDown->SetText(Utility::GetTimeSting(static_cast<float>(seconds)));
}

void FarmItem::OnButtonFarmTaped() {
    if (PlayerPrefs::GetInt("farm_guide") != 0) return;
    PlayerPrefs::SetInt("farm_guide", 1);
    RefreshContent();
}
