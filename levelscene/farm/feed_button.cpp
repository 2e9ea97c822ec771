/*
 * Shows the food's guide when the stored feeding count is zero and FeedController reports a hungry
 * animal of that type.
 */
#include "levelscene/farm/feed_button.h"

#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/pref_keys.h"
#include "levelscene/farm/feed_controller.h"

void FeedButton::OnEnable() {
    RefreshContent();
}

void FeedButton::RefreshContent() {
    if (!sgGuide) return;
    // Hidden first, so it stays off when no controller exists.
    sgGuide->SetActive(false);
    const auto* farm = FeedController::Instance();
    if (!farm) return;
    const bool neverFed = engine::PlayerPrefs::GetInt(PrefKey("feed_times", foodType)) == 0;
    sgGuide->SetActive(neverFed && farm->IsAnimalHungry(foodType));
}
