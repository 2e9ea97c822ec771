/*
 * Mirrors the coin piggy held by DataManager and opens its panel on a tap. The connection made in
 * Awake lasts until OnDestroy, so changes are followed even while the icon is disabled, and
 * OnEnable redraws on each showing. Refresh sets everything anew from DataManager and keeps no
 * state between calls.
 */
#include "rewards/piggy/piggy_bank_icon.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"

void PiggyBankIcon::Awake() {
    changed_ = DataManager::OnPiggyBankGoldChange.Connect([this] { Refresh(); });
}

void PiggyBankIcon::OnEnable() {
    Refresh();
}

void PiggyBankIcon::OnDestroy() {
    changed_.Disconnect();
}

void PiggyBankIcon::Refresh() {
    engine::DoKill(transform());
    transform().SetLocalScale({1, 1, 1});
    engine::GameObject* slotObject = slot.Get();
    if (slotObject) {
        // A pulse from an earlier refresh may still be waiting or running; ending it and restoring
        // the scale keeps two pulses from working on one slot.
        engine::DoKill(slotObject->transform());
        slotObject->transform().SetLocalScale({1, 1, 1});
        // Only the slot is hidden, not this component's own object, so the icon can show itself
        // again at a later signal.
        slotObject->SetActive(DataManager::ShowPiggyBank());
    }
    if (engine::Text* text = countText.Get())
        text->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
    const bool full = DataManager::PiggyBankGoldFull();
    if (engine::GameObject* o = gold.Get()) o->SetActive(!full);
    if (engine::GameObject* o = collect.Get()) o->SetActive(full);
    // Full: a second later the slot swells and settles twice.
    if (full && slotObject)
        engine::DoScale(slotObject->transform(), 1.05f, 0.5f).SetDelay(1).SetLoops(4, engine::LoopType::Yoyo);
}

void PiggyBankIcon::Enter() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("PiggyBankIcon: no panel manager to open the piggy panel");
        return;
    }
    panels->EnterPanel(PanelType::PiggyBank);
}
