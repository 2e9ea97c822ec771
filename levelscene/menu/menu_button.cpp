/*
 * Opens the settings over a running level: it sets the panel's mode, stops the seed counter and
 * enters the panel, in that order.
 */
#include "levelscene/menu/menu_button.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "levelscene/settings/panel_pause.h"

void MenuButton::ButtonPause() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    PanelPause::type = SettingType::Game;
    PanelManager* panels = PanelManager::instance();
    // Checked before the counter is stopped, so it keeps running when no panel can open.
    if (!panels) {
        engine::log::Error("MenuButton: no panel manager to open the settings");
        return;
    }
    // The pyramid play screen's seed counter stops while the settings are open.
    if (PanelLinks::seedTimer) PanelLinks::seedTimer(false);
    panels->EnterPanel(PanelType::UISetting);
}
