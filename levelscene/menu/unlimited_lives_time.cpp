/*
 * Syncs the countdown with the lives model on three occasions: on enabling, on a change of lives
 * and once a second while enabled.
 */
#include "levelscene/menu/unlimited_lives_time.h"

#include "engine/core/game_object.h"
#include "rewards/lives/lives_model.h"

void UnlimitedLivesTime::Awake() {
    LivesModel::OnLivesChange.Connect(*this, [this] { Sync(); });
}

void UnlimitedLivesTime::OnEnable() {
    Sync();
    InvokeRepeating(kRepeat, 1, 1, [this] { Sync(); });
}

void UnlimitedLivesTime::OnDisable() {
    CancelInvoke(kRepeat);
}

void UnlimitedLivesTime::Sync() {
    engine::GameObject* shown = countdown.Get();
    if (shown == nullptr) return;
    const LivesModel& lives = LivesModel::Instance();
    if (!shown->activeSelf() && lives.GetUnlimitedLeftTime() > 0) {
        // The new window is marked before the countdown is shown, so its enabling already finds
        // the new start.
        lives.WriteUnlimitedTimeStart();
        shown->SetActive(true);
    }
    // The countdown's plate lets the text under it show through.
    if (engine::GameObject* under = covered.Get()) {
        // Scaled to nothing, so the object stays active.
        const float scale = shown->activeSelf() ? 0.0f : 1.0f;
        under->transform().SetLocalScale({scale, scale, 1});
    }
}
