/*
 * Start refreshes at once, so the button is right before the first timer tick, and the timer then
 * repeats the same check. A press needs the panel manager, but a missing audio manager only costs
 * the sound.
 */
#include "foundation/layout/hobbin_gift_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"

void HobbinGiftItem::Start() {
    RefreshContent();
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}

void HobbinGiftItem::RefreshContent() {
    // Switches the whole object: 14 shows it, 15 hides it, 20 shows it again, and 10 fails the
    // lower bound.
    gameObject().SetActive(ShownAt(LevelDataManager::Instance().OpenLevelsCount()));
}

void HobbinGiftItem::OnButtonTaped() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("HobbinGiftItem: no panel manager to open the sweet-gift offer");
        return;
    }
    panels->EnterPanel(PanelType::SweetGift);
}
