/*
 * Runs the save slot through a level and sells its unlocking. Initialize hides the slot and may
 * prepare a slide, SlideIn uses that preparation up, and ResetData cancels it. A tap either opens
 * the unlock panel or asks GameManager to save a card. In the panel, coins and video both end in
 * Unlock, which hides the lock mark; that mark's active flag is the only record of the locked
 * state.
 */
#include "pyramid/save_area.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/game_manager.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace pyramid {

void UI_SaveArea::Initialize(int level) {
    level_ = level;
    prepared_ = false;
    // A slide still running from an earlier level would go on moving the slot after the reset
    // below, so it is stopped first.
    engine::DoKill(transform());
    gameObject().SetActive(false);
    if (engine::GameObject* mark = addMark.Get()) mark->SetActive(level > kLockedAbove);
    transform().SetLocalPosition(GameManager::savePos);
    // Level 15 stops here with nothing prepared, 18 waits to slide in unlocked, and 21 waits with
    // its lock showing.
    if (level < kFromLevel) return;
    // It waits off to the right until the start sequence slides it in.
    transform().SetLocalPosition(GameManager::savePos + engine::Vec3{kSlideFrom, 0, 0});
    prepared_ = true;
}

bool UI_SaveArea::SlideIn() {
    if (!prepared_) return false;
    // The preparation is used up here, so a second call returns false and cannot restart the
    // slide.
    prepared_ = false;
    gameObject().SetActive(true);
    engine::DoLocalMove(transform(), GameManager::savePos, kSlideSeconds).SetEase(engine::Ease::InOutQuad);
    return true;
}

void UI_SaveArea::ResetData() {
    prepared_ = false;
    engine::DoKill(transform());
    gameObject().SetActive(false);
}

// A slot without a mark counts as unlocked.
bool UI_SaveArea::locked() const {
    const engine::GameObject* mark = addMark.Get();
    return mark && mark->activeSelf();
}

void UI_SaveArea::Unlock() {
    if (engine::GameObject* mark = addMark.Get()) mark->SetActive(false);
}

void UI_SaveArea::OnButtonTaped() {
    if (level_ == 17) return;
    if (locked()) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::SaveArea);
        return;
    }
    if (GameManager* game = GameManager::instance()) game->SaveCard();
}

UI_SaveArea* PanelSaveArea::SlotInPlay() {
    GameManager* game = GameManager::instance();
    engine::GameObject* slot = game ? game->saveSlot.Get() : nullptr;
    return slot ? slot->GetComponent<UI_SaveArea>() : nullptr;
}

void PanelSaveArea::OnEnter() {
    PanelBase::OnEnter();
    const bool video = GameTables::showFullAd && DataManager::CanShowAD() &&
                       LevelDataManager::Instance().OpenLevelsCount() >= GameTables::showFullAdLevel &&
                       SystemNotify::isVideoReady;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = video ? 1.0f : 0.6f;
    if (engine::Button* button = videoButton.Get()) button->SetInteractable(video);
}

void PanelSaveArea::ButtonVideo() {
    // A button that is present but disabled stops the call, so the conditions checked in OnEnter
    // hold here too.
    if (engine::Button* button = videoButton.Get(); button && !button->interactable()) return;
    // The kind is stored before the video opens, so the reward can be matched to the handler
    // registered for it.
    SystemNotify::videoBonusType = kVideoBonusType;
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelSaveArea::ButtonGold() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    // With 29 coins the shop opens and nothing is charged; exactly 30 is enough.
    if (DataManager::GetGoldCount() < UI_SaveArea::kUnlockCoins) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    UI_SaveArea* slot = SlotInPlay();
    if (!slot || !slot->locked()) {
        // Nothing to buy: the level ended or the slot is open already.
        Exit();
        return;
    }
    // Coins are taken only after a locked slot was found, so a repeated tap cannot pay twice for
    // one level.
    DataManager::ChangeGoldCount(-UI_SaveArea::kUnlockCoins);
    slot->Unlock();
    Exit();
}

void PanelSaveArea::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

void PanelSaveArea::OnVideoWatched() {
    if (UI_SaveArea* slot = SlotInPlay()) {
        slot->Unlock();
        return;
    }
    engine::log::Info("PanelSaveArea: a save slot video watched with no pyramid level in play");
}

}  // namespace pyramid
