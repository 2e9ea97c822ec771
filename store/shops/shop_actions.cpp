/*
 * Small actions the shops share, passing requests on to the sound, panel and video services. The
 * managers may be absent, and a call then does nothing beyond an error logged by EnterPanel.
 */
#include "store/shops/shop_actions.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace shop {

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void EnterPanel(PanelType type) {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("shop: no panel manager to open {}", PanelTypeName(type));
        return;
    }
    panels->EnterPanel(type);
}

void ExitPanel() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// All three must hold: a video is ready, ads may be shown, and enough levels are open.
bool CanAskForVideo() {
    return SystemNotify::isVideoReady && DataManager::CanShowAD() &&
           LevelDataManager::Instance().OpenLevelsCount() >= DataManager::showFullAdLevel;
}

void AskForVideo(int videoBonusType) {
    if (!CanAskForVideo()) {
        EnterPanel(PanelType::PassVideoNotReady);
        return;
    }
    // Set before the ad opens, so the bonus type is already in place when the video runs.
    SystemNotify::videoBonusType = videoBonusType;
    SystemPorting::OpenVideoAd();
}

}  // namespace shop
