/*
 * Fills the shop's texts and rows from DataManager and the saved preferences, and passes purchases
 * to the host by product number. GetData connects the signals that redraw the piggy bank and the
 * goods; OnEnter counts the opening, draws the contents and adds the connection for the coin
 * bonus, which OnDisable drops. ShowMore stores the flag that ShowGoods reads to pick the bundle
 * rows, so the buttons and a purchase end in the same redraw. OnExit counts the closing and
 * decides from that count whether to ask for the offerwall.
 */
#include "store/shops/panel_gold_shop.h"

#include <fmt/format.h>

#include "engine/storage/preference_store.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_links.h"
#include "store/extra_coins.h"
#include "store/host_requests.h"
#include "store/notify/system_notify.h"
#include "store/shops/shop_actions.h"
#include "store/system_porting.h"
#include "store/timer_gift_icon.h"

namespace {

void SetText(const engine::Handle<engine::Text>& handle, const std::string& value) {
    if (auto* text = handle.Get()) text->SetText(value);
}

void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (auto* object = handle.Get()) object->SetActive(active);
}

// Prints the shortest digits that give back the same float, with no padding: 4.99f becomes "$4.99"
// and 4.5f becomes "$4.5".
std::string Price(float dollars) {
    return fmt::format("${}", dollars);
}

}  // namespace

int PanelGoldShop::EnterTimes() {
    return engine::PlayerPrefs::GetInt("shop_enter_times", 0);
}

void PanelGoldShop::SetEnterTimes(int value) {
    engine::PlayerPrefs::SetInt("shop_enter_times", value);
}

void PanelGoldShop::GetData() {
    PanelBase::GetData();
    piggyChange_ = DataManager::OnPiggyBankGoldChange.Connect([this] { ShowPiggyBank(); });
    piggyGoods_ = DataManager::OnPiggyBankGoldChange.Connect([this] { ShowGoods(); });
    bought_ = SystemNotify::OnBought.Connect([this] { ShowGoods(); });
}

void PanelGoldShop::OnEnter() {
    // Counted before the packs are drawn, because the openings feed the coin bonus.
    SetEnterTimes(SaturatingSum(EnterTimes(), 1));
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
    // The shop's own sound and backdrop in place of the framework's entry.
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::OpenGoldShop);
    Appear(kBackdropAlpha);
    ShowGoldValue();
    ShowPiggyBank();
    // Passing the stored flag back keeps the player's last choice between openings, and this call
    // also draws the goods.
    ShowMore(showMore);
    bonusBought_ = ExtraCoins::actiionHaveBought.Connect([this] { ShowGoldValue(); });
}

void PanelGoldShop::OnExit() {
    // The list stays off until ShowGoods turns it on again, which the next OnEnter reaches through
    // ShowMore.
    if (auto* list = scroll.Get()) list->SetEnabled(false);
    PanelBase::OnPause();
    PanelBase::OnExit();
    DataManager::ChangeExitGoldCount(1);
    TimerGiftIcon::ShowGiftPanel();
    // Read after this closing was added, so a stored 3 becomes 4 and asks for the offerwall, while
    // 5 does not. Zero needs its own test because 0 % 4 is 0 too.
    const int closings = DataManager::GetExitGoldCount();
    if (closings > 0 && closings % kOfferwallEvery == 0)
        SystemPorting::SendMesseageToAndroid(SystemPorting::kOpenOfferwall);
}

void PanelGoldShop::OnPause() {
    PanelBase::OnPause();
}

void PanelGoldShop::OnResume() {
    ShowVisibleDecorations();
}

void PanelGoldShop::OnDisable() {
    // Ends only the connection made in OnEnter; those from GetData are made once there and must
    // stay for the next opening.
    bonusBought_.Disconnect();
}

void PanelGoldShop::Buy(int index) {
    shop::PlayButtonSound();
    if (DataManager::isShopTest) {
        if (SystemNotify* notify = SystemNotify::Instance()) {
            SystemPorting::Requests().AskPurchase(index);
            notify->NotifyItemBought(std::to_string(index));
        }
    }
    SystemPorting::BuyItem(index);
}

void PanelGoldShop::BuyPiggyBank() {
    // The grey button is only a look; this test is what stops the purchase, and it comes before
    // the sound so a refused tap is silent.
    if (!DataManager::PiggyBankGoldCanBuy()) return;
    shop::PlayButtonSound();
    SystemPorting::BuyItem(kPiggyProduct);
}

void PanelGoldShop::PiggyBankTip() {
    shop::PlayButtonSound();
    shop::EnterPanel(PanelType::PiggyBank);
}

void PanelGoldShop::VideoGold() {
    shop::PlayButtonSound();
    shop::AskForVideo(0);
}

void PanelGoldShop::ShowMore(bool value) {
    showMore = value;
    SetActive(moreButton, !value);
    SetActive(lessButton, value);
    ShowGoods();
}

void PanelGoldShop::Exit() {
    shop::PlayButtonSound();
    shop::ExitPanel();
}

void PanelGoldShop::OnMove() {
    ShowVisibleDecorations();
}

engine::Routine PanelGoldShop::ShowParticle(bool show, float time) {
    co_await engine::Wait(time);
    // The handles are resolved after the wait, so a decoration destroyed in the meantime is
    // skipped.
    for (const auto& decoration : particle)
        if (auto* object = decoration.Get()) object->SetActive(show);
}

void PanelGoldShop::ShowGoldValue() {
    for (int i = 0; i < kPackCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetText(goldValue[k], std::to_string(DataManager::GetShopCoinsCount(i)));
        SetText(goldPrice[k], Price(DataManager::goldShopPrice[k]));
    }
    for (int i = 0; i < kBundleCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetText(textBundlePrices[k], Price(DataManager::bubblePrice[k]));
        SetText(textBundleCoinsCounts[k], std::to_string(DataManager::GetShopBundleCoinsCount(i)));
    }
    SetText(textFirstCoinsCount, std::to_string(DataManager::GetShopFirstCoinsCount()));
}

void PanelGoldShop::ShowPiggyBank() {
    const bool canBuy = DataManager::PiggyBankGoldCanBuy();
    SetActive(piggyBankGo, canBuy);
    SetText(piggyBankGoldCountText, std::to_string(DataManager::GetPiggyBankGoldCount()));
    if (auto* image = piggyBankButtonImage.Get())
        image->SetMaterial(canBuy ? engine::UiMaterial::Normal : engine::UiMaterial::Grey);
}

void PanelGoldShop::ShowGoods() {
    if (auto* list = scroll.Get()) list->SetEnabled(true);
    SetActive(firstGo, engine::PlayerPrefs::GetInt("IsFirstGoBought", 0) == 0);
    // The loop below only turns rows on, so they are all hidden first; otherwise a bundle just
    // bought would stay in view.
    for (auto& row : gift)
        SetActive(row, false);
    for (int j = 0; j < kBundleCount; ++j) {
        // With bundles 0 and 1 bought, j = 2 is the first row shown and the loop stops there; with
        // showMore set, rows 2 to 5 all appear. When all are bought, no row is left.
        if (engine::PlayerPrefs::GetInt("IsBigGiftBought" + std::to_string(j), 0) != 0) continue;
        SetActive(gift[static_cast<std::size_t>(j)], true);
        if (!showMore) break;
    }
}

void PanelGoldShop::ShowVisibleDecorations() {
    // Those scrolled above the top of the list's view are hidden.
    float top = 0;
    // Without a list there is no edge to compare with, and every decoration is shown.
    bool hasView = false;
    if (auto* list = scroll.Get()) {
        engine::Vec3 corners[4];
        engine::RectTransform::Of(list->gameObject()).GetWorldCorners(corners);
        top = corners[1].y;
        hasView = true;
    }
    for (const auto& decoration : particle) {
        if (auto* object = decoration.Get())
            object->SetActive(!hasView || object->transform().position().y < top);
    }
}
