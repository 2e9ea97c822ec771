/*
 * Shows the model's coins and status in the level scene. It listens to changeAction only between
 * OnEnable and OnDisable, and the Refresh on enabling catches up with changes missed in between.
 * Each Refresh reads the model anew and also restarts the figure's motion.
 */
#include "rewards/piggy/piggy_item.h"

#include <string>

#include "foundation/audio/audio_manager.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/piggy/piggy_figure.h"

void PiggyItem::OnEnable() {
    changed_ = PiggyBankModel::Instance().changeAction.Connect([this] { Refresh(); });
    Refresh();
}

void PiggyItem::OnDisable() {
    // Without this, each new OnEnable would follow a connection still left from the last showing.
    changed_.Disconnect();
}

void PiggyItem::Refresh() {
    PiggyBankModel& model = PiggyBankModel::Instance();
    if (auto* t = textCount.Get()) t->SetText(std::to_string(model.CurrentGems()));
    const PiggyStatus status = model.GetStatus();
    const bool full = status == PiggyStatus::Full;
    // NewPiggy already counts as visible here, although it takes no coins yet.
    if (auto* o = objContent.Get()) o->SetActive(status != PiggyStatus::NotReady);
    if (auto* o = objNormal.Get()) o->SetActive(!full);
    if (auto* o = objFull.Get()) o->SetActive(full);
    if (auto* figure = sgPiggy.Get()) figure->SetAnimation(full ? "animation" : "standy", true);
}

void PiggyItem::OnButtonPiggyTaped() {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}
