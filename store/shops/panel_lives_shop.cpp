/*
 * RefreshContent redraws all the texts and buttons from LivesModel; it runs on entry, from a
 * one-second timer and after several of the actions. The priced actions compare the coin balance
 * with the price before taking anything, and a player who is short is sent to the coin shop
 * instead. The OnButtonBuy methods apply their effect alone, without touching the coins. The timer
 * lives from OnEnable to OnDisable, so a hidden panel does not tick.
 */
#include "store/shops/panel_lives_shop.h"

#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/lives/lives_model.h"
#include "store/host_protocol.h"
#include "store/notify/system_notify.h"
#include "store/shops/shop_actions.h"
#include "store/system_porting.h"

namespace {

constexpr const char* kTicker = "TimeOneSecondPassed";

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

void SetText(const engine::Handle<engine::Text>& handle, const std::string& value) {
    if (auto* text = handle.Get()) text->SetText(value);
}

void SetInteractable(const engine::Handle<engine::Button>& handle, bool on) {
    if (auto* button = handle.Get()) button->SetInteractable(on);
}

// A balance equal to the price is enough: 199 coins pay a price of 199 and leave 0. On false
// nothing was taken, and the caller must not deliver.
bool Spend(int coins) {
    if (DataManager::GetGoldCount() < coins) {
        shop::EnterPanel(PanelType::GoldShop);
        return false;
    }
    DataManager::ChangeGoldCount(-coins);
    return true;
}

}  // namespace

bool PanelLivesShop::LivesFull(LivesModel& lives) {
    // A count above the maximum also counts as full.
    return lives.CurrentLives() >= lives.MaxLives();
}

void PanelLivesShop::OnEnter() {
    PanelBase::OnEnter();
    RefreshContent();
}

void PanelLivesShop::OnEnable() {
    // The first tick comes after one second; until then the texts are those drawn by OnEnter.
    InvokeRepeating(kTicker, 1, 1, [this] { TimeOneSecondPassed(); });
}

void PanelLivesShop::OnDisable() {
    CancelInvoke(kTicker);
}

void PanelLivesShop::RefreshContent() {
    LivesModel& lives = LivesModel::Instance();
    SetText(textRefillPrice, std::to_string(prices[0]));
    SetText(textMaxAddPrice, std::to_string(prices[1]));
    SetText(textUnlimitedPrice, std::to_string(prices[2]));
    // Switched on first, then off again below when lives are full or unlimited; only a player who
    // can use a life keeps it.
    SetInteractable(buttonWatch, true);
    SetInteractable(buttonMax, lives.MaxLives() != lives.maxLivesLimited);

    // Unlimited time is looked at first and hides the refill countdown, whatever the number of
    // lives.
    const int unlimited = lives.GetUnlimitedLeftTime();
    if (unlimited <= 0) {
        if (LivesFull(lives)) {
            SetText(textTimeLeft, Text(6));
            SetInteractable(buttonWatch, false);
            SetInteractable(buttonRefill, false);
            SetText(textJackpotButton, Text(72));
        } else {
            const int passed = lives.PassedSeconds();
            // Negative elapsed seconds count as 0, so -5 shows the whole refill interval and never
            // more than that.
            const int untilNext = LivesModel::kRefillSeconds - (passed < 0 ? 0 : passed);
            SetText(textTimeLeft, Text(4) + " " + Utility::GetTimeShortSting(static_cast<float>(untilNext)));
            SetInteractable(buttonRefill, true);
            // The label follows the bonus lives because the tap does too: with one left it goes
            // into play, with none another panel opens.
            SetText(textJackpotButton, Text(lives.BonusLives() > 0 ? 71 : 72));
        }
    } else {
        SetText(textTimeLeft, Text(5) + " " + Utility::GetFullTimeSting(static_cast<float>(unlimited)));
        SetInteractable(buttonWatch, false);
        SetInteractable(buttonRefill, false);
        SetText(textJackpotButton, Text(72));
    }
    SetText(textJackpotLeft, std::to_string(lives.BonusLives()) + " " + Text(70));
}

void PanelLivesShop::Buy() {
    shop::PlayButtonSound();
    LivesModel& lives = LivesModel::Instance();
    // Full lives end the purchase before any coins are compared or taken.
    if (LivesFull(lives)) return;
    if (DataManager::GetGoldCount() < prices[0]) {
        shop::EnterPanel(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kRefillLife));
    DataManager::ChangeGoldCount(-prices[0]);
    // This method adds no lives itself: the second slot of the list carries the number to the
    // popup.
    SystemNotify::OpenRewardPopup({0, lives.MaxLives(), 0, 0, 0, 0, 0, 0, 0, 0});
}

void PanelLivesShop::ButAddMaxStrength() {
    LivesModel& lives = LivesModel::Instance();
    // The limit is tested before Spend, since afterwards the coins would be gone with no room for
    // another life.
    if (lives.MaxLives() >= lives.maxLivesLimited) return;
    if (!Spend(prices[1])) return;
    lives.AddMaxLives();
    UISuccessful::SetType(UISuccessfullType::Lives, Text(61), Text(62));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    RefreshContent();
}

void PanelLivesShop::BuyUnLimitLife() {
    if (DataManager::GetGoldCount() < prices[2]) {
        shop::EnterPanel(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kBuyUnlimitedLife));
    DataManager::ChangeGoldCount(-prices[2]);
    // The lives slot holds -1 here instead of a count; the unlimited time itself is added by the
    // next call.
    SystemNotify::OpenRewardPopup({0, -1, 0, 0, 0, 0, 0, 0, 0, 0});
    LivesModel::Instance().AddUnlimitedLivesTime(kUnlimitedSeconds);
    RefreshContent();
}

void PanelLivesShop::Video() {
    shop::PlayButtonSound();
    shop::AskForVideo(kVideoType);
}

void PanelLivesShop::Share() {
    shop::PlayButtonSound();
    SystemPorting::OpenShare();
}

void PanelLivesShop::Exit() {
    shop::PlayButtonSound();
    shop::ExitPanel();
}

void PanelLivesShop::OnButtonJackpotTaped() {
    LivesModel& lives = LivesModel::Instance();
    // With full lives the bonus life would be lost on arrival, unlimited time or not.
    if (LivesFull(lives) || lives.BonusLives() <= 0) {
        shop::EnterPanel(PanelType::FreeCoinsAndBoosters);
        return;
    }
    // One life leaves the bonus store for the one that enters play: 2 bonus lives and 3 in play
    // become 1 and 4.
    lives.SetBonusLives(lives.BonusLives() - 1);
    lives.AddLives(1);
    RefreshContent();
}

void PanelLivesShop::OnButtonWatchTaped() {
    shop::PlayButtonSound();
}

void PanelLivesShop::OnButtonBuyRefillTaped() {
    shop::PlayButtonSound();
    LivesModel& lives = LivesModel::Instance();
    // Adding the whole maximum is enough to fill up even from zero lives.
    lives.AddLives(lives.MaxLives());
    RefreshContent();
}

void PanelLivesShop::OnButtonBuyMaxAddTaped() {
    shop::PlayButtonSound();
    LivesModel::Instance().AddMaxLives();
    RefreshContent();
}

void PanelLivesShop::OnButtonBuyUnlimitedTaped() {
    shop::PlayButtonSound();
    LivesModel::Instance().AddUnlimitedLivesTime(kUnlimitedSeconds);
    RefreshContent();
}
