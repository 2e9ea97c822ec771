/*
 * Shows a booster's hint while its tool is unlocked and the stored finish flag is not 1. The
 * unlock signal is followed between OnEnable and OnDisable, and OnEnable also refreshes at once,
 * to catch an unlock that came while it was disabled.
 */
#include "match/banner/booster_guide.h"

#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"

void BoosterGuide::OnEnable() {
    toolUnlock_ = DataManager::actionToolUnlock.Connect([this] { RefreshContent(); });
    RefreshContent();
}

void BoosterGuide::OnDisable() {
    toolUnlock_.Disconnect();
}

void BoosterGuide::RefreshContent() {
    if (!objContent) return;
    objContent->SetActive(!DataManager::IsToolLocked(index) && !IsGuideFinish());
}

bool BoosterGuide::IsGuideFinish() const {
    return engine::PlayerPrefs::GetInt(FinishKey(index)) == 1;
}

void BoosterGuide::SetIsGuideFinish(bool finished) {
    engine::PlayerPrefs::SetInt(FinishKey(index), finished ? 1 : 0);
}

void BoosterGuide::OnButtonTaped() {
    SetIsGuideFinish(true);
    RefreshContent();
}
