/*
 * Keeps one stored flag for the update gift and shows the slot while it is 1. NoteUpdate sets the
 * flag, Taken clears it and raises rewardTaken, and the icon answers that signal by reading the
 * flag again.
 */
#include "levelscene/menu/update_reward.h"

#include <string>

#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/startup/application_version.h"

CORVANE_RESET_AT_START(UpdateRewardIcon::rewardTaken);

void UpdateRewardIcon::NoteUpdate() {
    using engine::PlayerPrefs;
    if (PlayerPrefs::GetInt("First") == 0) return;
    const std::string recorded = PlayerPrefs::GetString("Version", "");
    // No recorded version, or the same one, leaves the flag as it is, so a gift not yet taken
    // stays due on later starts.
    if (recorded.empty() || recorded == kApplicationVersion) return;
    PlayerPrefs::SetInt(kPendingKey, 1);
}

void UpdateRewardIcon::Taken() {
    // Cleared before the signal, because Refresh reads the flag.
    engine::PlayerPrefs::SetInt(kPendingKey, 0);
    rewardTaken.Raise();
}

void UpdateRewardIcon::Awake() {
    rewardTaken.Connect(*this, [this] { Refresh(); });
}

void UpdateRewardIcon::OnEnable() {
    Refresh();
}

void UpdateRewardIcon::Refresh() {
    if (engine::GameObject* s = slot.Get()) s->SetActive(engine::PlayerPrefs::GetInt(kPendingKey, 0) == 1);
}

void UpdateRewardIcon::Enter() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UpdateVersion);
}
