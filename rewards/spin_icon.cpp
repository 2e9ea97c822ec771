/*
 * Keeps the end of the spin window and a flag for each opened row in saved storage rather than in
 * the component. The static calls write and read these values. The icon only polls them: Refresh
 * asks for the time left once a second, and a tap enters the spin panel.
 */
#include "rewards/spin_icon.h"

#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/panels/panel_manager.h"

void SpinIcon::SetSpinEndTime(int minutes) {
    Utility::SaveTime(kSpinEndKey, engine::DeviceClock::Installed()->Now().AddMinutes(minutes));
}

int SpinIcon::GetSpinTime() {
    return static_cast<int>(Utility::GetLeftTime(kSpinEndKey));
}

// An index with nothing stored reads as not open, because the default is 0.
bool SpinIcon::GetSpinOpen(int index) {
    return engine::PlayerPrefs::GetInt("SpinOpen" + std::to_string(index), 0) == 1;
}

void SpinIcon::SetSpinOpen(int index, bool open) {
    engine::PlayerPrefs::SetInt("SpinOpen" + std::to_string(index), open ? 1 : 0);
}

std::string SpinIcon::TimerText(int seconds) {
    return Utility::GetWatchString(static_cast<float>(seconds < 0 ? 0 : seconds));
}

void SpinIcon::Awake() {
    // Repeating calls keep firing while the icon is hidden, so it shows again when a window opens.
    InvokeRepeating("Refresh", 0, 1, [this] { Refresh(); });
}

void SpinIcon::Refresh() {
    const int left = GetSpinTime();
    // The window ends at exactly 0: 1 second left still shows the slot.
    if (engine::GameObject* visible = slot.Get()) visible->SetActive(left > 0);
    if (engine::Text* text = timer.Get()) text->SetText(TimerText(left));
}

void SpinIcon::ShowSpin() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UISpin);
}
