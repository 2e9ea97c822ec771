/*
 * Draws the piggy panel from PiggyBankModel and starts the purchase of the piggy. GetData ties
 * ShowCount to two change signals, so the coins and the button follow the model without the panel
 * keeping its own count. OnEnter draws once more and then picks the text group for the status. Buy
 * tests the same condition that enables the button, passes the product to SystemPorting, and
 * redraws at once and again after the answer time.
 */
#include "rewards/piggy/panel_piggy_bank.h"

#include <string>

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "store/system_porting.h"

void PanelPiggyBank::GetData() {
    PanelBase::GetData();
    DataManager::OnPiggyBankGoldChange.Connect(*this, [this] { ShowCount(); });
    PiggyBankModel::Instance().changeAction.Connect(*this, [this] { ShowCount(); });
}

void PanelPiggyBank::ShowCount() {
    PiggyBankModel& model = PiggyBankModel::Instance();
    const bool full = model.IsFull();
    if (auto* o = icon.Get()) o->SetActive(!full);
    if (auto* o = iconFull.Get()) o->SetActive(full);
    if (auto* t = goldCountText.Get()) t->SetText(std::to_string(model.CurrentGems()));
    if (auto* o = fullText.Get()) o->SetActive(full);
    if (auto* o = tittleText.Get()) o->SetActive(!full);
    engine::Button* button = collectButton.Get();
    if (button == nullptr) return;
    engine::Transform& t = button->transform();
    // The pulse loops for ever, so it is stopped and the scale put back before each redraw;
    // otherwise tweens would pile up and start from a half-stretched size.
    engine::DoKill(t);
    t.SetLocalScale({1, 1, 1});
    const bool canBuy = model.CanBuy() && !SystemPorting::PurchaseUnderWay(PiggyBankModel::kProduct);
    button->SetInteractable(canBuy);
    if (canBuy) {
        engine::DoScale(t, engine::Vec3{1.05f, 0.95f, 1}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void PanelPiggyBank::OnEnter() {
    PanelBase::OnEnter();
    ShowCount();
    const PiggyStatus status = PiggyBankModel::Instance().GetStatus();
    // NotReady, NewPiggy and CanNotBuy share group 0; ReadyToBuy takes 1 and Full takes 2.
    const std::size_t shown = status == PiggyStatus::Full ? 2 : status == PiggyStatus::ReadyToBuy ? 1 : 0;
    for (std::size_t i = 0; i < TextGo.size(); ++i) {
        if (auto* o = TextGo[i].Get()) o->SetActive(i == shown);
    }
}

void PanelPiggyBank::OnExit() {
    PanelBase::OnExit();
    if (auto* o = iconFull.Get()) o->SetActive(false);
}

void PanelPiggyBank::OnPause() {
    PanelBase::OnPause();
    gameObject().SetActive(false);
}

void PanelPiggyBank::OnResume() {
    gameObject().SetActive(true);
    PanelBase::OnResume();
}

void PanelPiggyBank::Buy() {
    if (!PiggyBankModel::Instance().CanBuy() || SystemPorting::PurchaseUnderWay(PiggyBankModel::kProduct))
        return;
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(PiggyBankModel::kProduct);
    ShowCount();
    // A purchase may end without raising either signal; this later look gives the button its right
    // state back.
    Invoke("ShowCountAfterPurchase", static_cast<float>(SystemPorting::kPurchaseAnswerSeconds),
           [this] { ShowCount(); });
}

void PanelPiggyBank::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
