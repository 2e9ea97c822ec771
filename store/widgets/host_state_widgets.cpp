/*
 * Shows, hides or restyles small widgets from the preferences, the open levels and SystemNotify's
 * flags. Widgets generally read that state when enabled, and some also connect to a signal that
 * makes them read it again. Signals carry no value here, so whoever raises one must have stored
 * the new state first. Taps lead to a panel or to the host through SystemPorting.
 */
#include "store/widgets/host_state_widgets.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_manager.h"
#include "store/host_protocol.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace {

using engine::PlayerPrefs;

int OpenLevels() {
    return LevelDataManagerCV::Instance().OpenLevelsCount();
}

// A handle that is unset or whose object is gone is passed over, so a scene may leave slots empty.
void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (auto* object = handle.Get()) object->SetActive(active);
}

void ButtonSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(type);
}

}  // namespace

void GoodIcon::OnEnable() {
    ShowIcon();
    // Subscribed while enabled only, so a widget never hears the prompt after it is gone.
    if (onRate != nullptr) rated_ = onRate->Connect([this] { ShowIcon(); });
}

void GoodIcon::OnDisable() {
    rated_.Disconnect();
}

void GoodIcon::ShowIcon() {
    // Either preference hides the icon once it is not 0. With 6 open levels and both at 0 it
    // shows; with 5 it does not.
    SetActive(slot, OpenLevels() >= 6 && PlayerPrefs::GetInt("Rate", 0) == 0 &&
                        PlayerPrefs::GetInt("RateIcon", 0) == 0);
}

void GoodIcon::Rate() {
    ButtonSound();
    Enter(PanelType::UIRateUS);
}

void IconGold::OnEnable() {
    // Read once before connecting, because the signal tells only of later changes.
    Refresh();
    status_ = SystemNotify::OnOfferWall.Connect([this] { Refresh(); });
}

void IconGold::OnDisable() {
    status_.Disconnect();
}

void IconGold::Refresh() {
    SetActive(slot, SystemNotify::isOfferwallsReady);
}

void IconGold::ButtonGold() {
    SystemPorting::SendMesseageToAndroid(SystemPorting::kOpenOfferwall);
}

void IconRank::OnEnable() {
    // Looked at on enabling only: a tenth level opened meanwhile shows the icon at the next
    // enable.
    SetActive(slot, OpenLevels() > 9);
}

void IconRank::EnterRank() {
    ButtonSound();
    SystemPorting::OpenRank();
}

void EnterVideo::Start() {
    // Connected until destruction rather than until disabling, so the count also follows changes
    // made while the widget is disabled.
    changed_ = DataManager::OnVideoCountChange.Connect([this] { ShowCount(); });
}

void EnterVideo::OnEnable() {
    ShowCount();
}

void EnterVideo::OnDestroy() {
    changed_.Disconnect();
}

void EnterVideo::ShowCount() {
    const int count = DataManager::GetVideoCount();
    // A count of 3 gives "3/5", a bar filled to 0.6 and a visible Joker; at 5 the Joker goes.
    if (auto* text = countText.Get()) text->SetText(std::to_string(count) + "/5");
    if (auto* bar = slider.Get()) bar->SetFillAmount(static_cast<float>(count) / 5.0f);
    SetActive(imgJoker, count < 5);
}

void EnterVideo::Enter() {
    // The helper is called with a leading :: below, because this method's own name hides it.
    ButtonSound();
    ::Enter(PanelType::FreeCoinsAndBoosters);
}

void VideoButton::OnEnable() {
    const bool ready = SystemNotify::isVideoReady;
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(ready);
    // Normal is set explicitly, so a shine left from an earlier enable goes when no video is
    // ready.
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->SetMaterial(ready && materialFlowLight ? *materialFlowLight : engine::UiMaterial::Normal);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(ready);
}

void VideoItem::OnEnable() {
    RefreshContent();
    status_ = SystemNotify::actionVideoStatusChanged.Connect([this] { RefreshContent(); });
}

void VideoItem::OnDisable() {
    status_.Disconnect();
}

void VideoItem::RefreshContent() {
    SetActive(objContent, OpenLevels() > 4 && SystemNotify::isVideoReady);
}

int Add5ColorTest::ColorGroup() {
    // Reads as group 1 until Start has drawn.
    return PlayerPrefs::GetInt("add5_color", 1);
}

void Add5ColorTest::Start() {
    // The add5_test mark keeps the draw from being repeated, so a player stays in one group. A
    // draw of 49 gives group 1, a draw of 50 group 2.
    if (PlayerPrefs::GetInt("add5_test", 0) == 0) {
        PlayerPrefs::SetInt("add5_test", 1);
        PlayerPrefs::SetInt("add5_color", engine::Random::Global().Range(0, 100) < 50 ? 1 : 2);
    }
    // The group's look: the first sprite for blue, the second for green.
    const std::size_t look = ColorGroup() == 1 ? 0 : 1;
    // With too few sprites the button keeps its picture: group 2 needs index 1, so a single sprite
    // is not enough.
    if (auto* image = imageButton.Get(); image != nullptr && look < spritesButton.size())
        image->SetSprite(spritesButton[look]);
}

void Add5ColorTest::OnButtonTaped() {
    SystemPorting::SendStatisticsToAndroid(std::string(
        ColorGroup() == 1 ? StatisticsEvent::kAdd5ButtonBlue : StatisticsEvent::kAdd5ButtonGreen));
}
