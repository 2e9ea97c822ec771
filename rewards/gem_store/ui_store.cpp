#include "rewards/gem_store/ui_store.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_links.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "store/system_porting.h"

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

int UIStore::ProductOf(int item) {
    if (item < 0 || item >= static_cast<int>(GemsCount.size())) return 0;
    const int amount = GemsCount[static_cast<std::size_t>(item)];
    for (std::size_t i = 0; i < 6; ++i)
        if (DataManager::coinsCount[i] == amount) return static_cast<int>(i) + 1;
    return 1;
}

void UIStore::OnEnter() {
    UIBasePanel::OnEnter();
    barWasShown_ = PanelLinks::bottomAdsShown && PanelLinks::bottomAdsShown();
    if (PanelLinks::hideBottomAds) PanelLinks::hideBottomAds();
    SetEnterTimes(SaturatingSum(EnterTimes(), 1));
    Collapse();
    piggyShown_ = -1;
    // Each amount reads what its pack pays now (the coin shop's bonus share included), so the row never
    // promises other coins than the purchase brings.
    for (std::size_t i = 0; i < textGemsCount.size() && i < GemsCount.size(); ++i) {
        const int product = ProductOf(static_cast<int>(i));
        if (auto* t = textGemsCount[i].Get())
            t->SetText(std::to_string(DataManager::GetShopCoinsCount(product - 1)));
        if (i < textPrices.size())
            if (auto* t = textPrices[i].Get())
                t->SetText(
                    fmt::format("${}", DataManager::goldShopPrice[static_cast<std::size_t>(product - 1)]));
    }
    RefreshContent();
}

void UIStore::OnExit() {
    UIBasePanel::OnExit();
    if (barWasShown_) {
        if (PanelLinks::showBottomAds) PanelLinks::showBottomAds();
    } else if (PanelLinks::resetBottomAds) {
        PanelLinks::resetBottomAds();
    }
    barWasShown_ = false;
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
    const bool shown = status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full;
    Show(objPiggy, shown);
    const int saved = piggy.CurrentGems();
    if (auto* figure = skeletonPiggy.Get();
        figure != nullptr && shown && piggyShown_ >= 0 && saved > piggyShown_) {
        figure->animation().SetAnimation(0, "fill", false);
        figure->animation().AddAnimation(0, "idle", true, 0);
    }
    piggyShown_ = shown ? saved : -1;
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
    const int product = ProductOf(item);
    if (product == 0) {
        engine::log::Error("UIStore: there is no row {}", item);
        return;
    }
    SystemPorting::BuyItem(product);
}
