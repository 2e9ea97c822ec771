#include "rewards/gem_store/ui_store.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/pref_keys.h"
#include "rewards/piggy/piggy_bank_model.h"

namespace {

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

}  // namespace

int UIStore::EnterTimes() {
    return engine::PlayerPrefs::GetInt("shop_enter_times", 0);
}

void UIStore::SetEnterTimes(int value) {
    engine::PlayerPrefs::SetInt("shop_enter_times", value);
}

bool UIStore::FirstHaveBought() {
    return engine::PlayerPrefs::GetInt("first_have_bought", 0) == 1;
}

void UIStore::SetFirstHaveBought(bool value) {
    engine::PlayerPrefs::SetInt("first_have_bought", value ? 1 : 0);
}

void UIStore::OnEnter() {
    UIBasePanel::OnEnter();
    SetEnterTimes(SaturatingSum(EnterTimes(), 1));
    Collapse();
    for (std::size_t i = 0; i < textGemsCount.size() && i < GemsCount.size(); ++i)
        if (auto* t = textGemsCount[i].Get()) t->SetText(std::to_string(GemsCount[i]));
    RefreshContent();
}

void UIStore::Collapse() {
    for (std::size_t i = 0; i < storeItems.size(); ++i)
        Show(storeItems[i], i == 0);
    Show(buttonMore, true);
    Show(buttonLess, false);
}

void UIStore::RefreshContent() {
    Show(objFirst, !FirstHaveBought());
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    if (auto* t = textPiggyCount.Get()) t->SetText(std::to_string(piggy.CurrentGems()));
    const PiggyStatus status = piggy.GetStatus();
    Show(objPiggy, status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full);
}

void UIStore::OnEnable() {
    piggyChanged_ = PiggyBankModel::Instance().changeAction.Connect([this] { RefreshContent(); });
}

void UIStore::OnDisable() {
    piggyChanged_.Disconnect();
}

void UIStore::OnButtonMoreTaped() {
    Effect("button_taped");
    for (const auto& row : storeItems)
        Show(row, true);
    Show(buttonMore, false);
    Show(buttonLess, true);
}

void UIStore::OnButtonLessTaped() {
    Effect("button_taped");
    Collapse();
}

void UIStore::OnButtonBuyTaped(int item) {
    Effect("button_taped");
    engine::log::Info("UIStore: row {} tapped; the gem store sells nothing", item);
}
