/*
 * Dresses the second-row offer in the art of the box that was just paid, and turns a tap into a
 * rewarded video.
 */
#include "rewards/boxes/panel_box_again.h"

#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/free_coins/reward_video.h"
#include "store/system_porting.h"

void PanelBoxAgain::OnEnter() {
    PanelBase::OnEnter();
    openBoxAgain = false;
    if (auto* image = boxImage.Get()) {
        image->SetSprite(ArtLibrary::Get(boxSprite[boxType == kStarBonusBox ? 1 : 0]));
        image->SetNativeSize();
    }
}

void PanelBoxAgain::WatchVideo() {
    // The offer closes before the video is asked for, and the bonus type is set before it opens.
    Exit();
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    RewardVideo::SetBonusType(kVideoBonusType);
    SystemPorting::OpenVideoAd();
}

void PanelBoxAgain::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
