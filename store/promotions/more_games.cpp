/*
 * Fills the more-games page and keeps its entry points in step with AdManager's static list and
 * count. Both panels share one page object, which reads the entries by slot and, on a tap, opens
 * the link, records it and redraws. The buttons and badges hold no data of their own: they connect
 * to actionMoreGamesChanged and read the statics afresh on each signal. Each must disconnect
 * before it goes, because its handler captures a bare `this`.
 */
#include "store/promotions/more_games.h"

#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "store/host_protocol.h"
#include "store/promotions/ad_manager.h"
#include "store/system_porting.h"

namespace {

void ButtonEffect() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
}

void ButtonSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

// The text's direct parent is taken as the badge and hidden at zero, so the text must not be
// placed straight under a larger object.
void ShowCount(const engine::Handle<engine::Text>& handle) {
    engine::Text* text = handle.Get();
    if (text == nullptr) return;
    text->SetText(std::to_string(AdManager::moreGameCount));
    if (engine::GameObject* badge = text->gameObject().parent())
        badge->SetActive(AdManager::moreGameCount > 0);
}

}  // namespace

void MoreGamesPage::Open() {
    // Zeroed first so that a page opened without a loaded list shows no badge.
    AdManager::moreGameCount = 0;
    if (AdManager::isMoreGamesLoaded) AdManager::UpdateMoreCount();
    RefreshContent();
}

void MoreGamesPage::RefreshContent() {
    // The marks are set before the buttons because the pulse below is chosen by which marks are
    // active.
    for (std::size_t i = 0; i < mark.size(); ++i)
        if (auto* m = mark[i].Get()) m->SetActive(!AdManager::IsMoreTaped(static_cast<int>(i)));
    for (std::size_t i = 0; i < iconImage.size(); ++i)
        if (auto* image = iconImage[i].Get())
            image->SetSprite(AdManager::GetMoreMarketSprite(static_cast<int>(i)));
    ShowCount(count);
    bool pulsing = false;
    for (std::size_t i = 0; i < mark.size() && i < downloadButton.size(); ++i) {
        engine::GameObject* button = downloadButton[i].Get();
        if (button == nullptr) continue;
        // The old tween is stopped before the scale is reset; otherwise it would go on changing
        // the scale, and each refresh would add another one.
        engine::DoKill(button->transform());
        button->transform().SetLocalScale({1, 1, 1});
        const engine::GameObject* m = mark[i].Get();
        // Only the first slot with an active mark pulses: with slot 0 tapped and slots 1 and 2
        // new, button 1 moves and button 2 stays still.
        if (!pulsing && m != nullptr && m->activeSelf()) {
            pulsing = true;
            engine::DoScale(button->transform(), engine::Vec3{1.05f, 0.95f, 0}, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void MoreGamesPage::Tap(int index, bool sendEvent) {
    ButtonEffect();
    if (sendEvent) SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kAdMoreTaped));
    const std::string link = AdManager::GetMoreMarketUrl(index);
    // A refused link leaves before anything is recorded, so the entry keeps its mark. The
    // statistics event has already been sent by then.
    if (!AdManager::OpenStoreLink(link)) return;
    // Must be written before UpdateMoreCount, which counts the links still at 0.
    engine::PlayerPrefs::SetInt(link, 1);
    AdManager::UpdateMoreCount();
    SystemPorting::onOpenMore();
    RefreshContent();
}

void MoreAdContent::OnEnable() {
    page.Open();
}

void MoreAdContent::OnButtonMoreGamesTaped(int index) {
    page.Tap(index, true);
}

void PanelMoreGame::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

void UIMoreGames::OnEnter() {
    UIBasePanel::OnEnter();
    page.Open();
}

void UIMoreGames::OnButtonMoreGamesTaped(int index) {
    page.Tap(index, false);
}

void MoreAdButton::OnEnable() {
    changed_ = AdManager::actionMoreGamesChanged.Connect([this] { Refresh(); });
    // The list may have changed while this was disabled and not connected, so the state is read
    // once straight away.
    Refresh();
}

void MoreAdButton::OnDisable() {
    changed_.Disconnect();
}

void MoreAdButton::Refresh() {
    // Hides the content, not the button itself, which stays tappable and can still lead to the
    // host's page.
    if (auto* content = objContent.Get()) content->SetActive(AdManager::isMoreGamesLoaded);
}

void MoreAdButton::OnButtonTaped() {
    ButtonSound();
    if (AdManager::isMoreGamesLoaded) {
        UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
    } else {
        SystemPorting::OpenMore();
    }
}

void MoreAdCountTip::OnEnable() {
    changed_ = AdManager::actionMoreGamesChanged.Connect([this] { Refresh(); });
    Refresh();
}

void MoreAdCountTip::OnDisable() {
    changed_.Disconnect();
}

void MoreAdCountTip::Refresh() {
    if (auto* text = textCount.Get()) text->SetText(std::to_string(AdManager::moreGameCount));
    if (auto* content = objContent.Get()) content->SetActive(AdManager::moreGameCount > 0);
}

void MoreAdCountTip::OnButtonTaped() {
    ButtonSound();
    if (AdManager::isMoreGamesLoaded) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::MoreGame);
    } else {
        SystemPorting::OpenMore();
    }
}

void MoreGamesItem::Start() {
    // Connected from Start to OnDestroy, not while enabled: Refresh switches off this very object,
    // and a connection dropped on disable could not bring it back when the list loads.
    changed_ = AdManager::actionMoreGamesChanged.Connect([this] { Refresh(); });
    Refresh();
}

void MoreGamesItem::OnDestroy() {
    changed_.Disconnect();
}

void MoreGamesItem::Refresh() {
    gameObject().SetActive(AdManager::isMoreGamesLoaded);
    ShowCount(textCount);
}

void MoreGamesItem::OnButtonTaped() {
    ButtonEffect();
    // Needs no check of the list, since the item is inactive while the list is not loaded.
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}
