/*
 * Shows the loaded promotions as an icon row, a sliding bottom bar, a side picture, a start-up
 * picture and a full-screen panel. Pictures come from AdManager and BigAd; the icon row and the
 * side picture also remember the links they drew, so a tap opens what is on screen. Other code
 * moves the bar through the PanelLinks hooks, which exist from its Awake to its OnDestroy. Tap
 * counts are kept in the preferences, and for the side picture they decide both the tip and which
 * entry is shown next.
 */
#include "store/promotions/promo_views.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/ui_manager.h"
#include "store/host_protocol.h"
#include "store/promotions/ad_manager.h"
#include "store/promotions/big_ad.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(StartAd::canShowAd, UIBigAd::isShowExitButton, UIBigAd::trySHowTimes);

namespace {

using engine::PlayerPrefs;

// Separate from NoAds: this flag holds back the bottom bar and UIBigAd::TryToShow, while no_ads
// holds back the side and start-up pictures.
bool HasBought() {
    return PlayerPrefs::GetInt("HaveBoughtGold", 0) != 0;
}

bool NoAds() {
    return PlayerPrefs::GetInt("no_ads", 0) != 0;
}

int OpenLevels() {
    return LevelDataManagerCV::Instance().OpenLevelsCount();
}

void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (auto* object = handle.Get()) object->SetActive(active);
}

void ButtonEffect() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
}

// A key not yet stored reads as 0, so the first tap stores 1.
void AddToCounter(const std::string& key) {
    PlayerPrefs::SetInt(key, SaturatingSum(PlayerPrefs::GetInt(key, 0), 1));
}

}  // namespace

// ---- IconAd

void IconAd::OnEnable() {
    // Stays hidden until RefreshContent has a link for every slot.
    SetActive(objContent, false);
    // Connecting covers icons that become ready later; the flag check below covers those that were
    // ready before this view was enabled.
    ready_ = AdManager::actionIconAdReady.Connect([this] { RefreshContent(); });
    if (AdManager::isIconAdReady) RefreshContent();
}

void IconAd::OnDisable() {
    // The callback captures this, so it must not stay connected while the view is disabled.
    ready_.Disconnect();
}

void IconAd::RefreshContent() {
    const AdManager* manager = AdManager::Instance();
    // All or nothing: with four slots and three links, nothing on the row changes. The links and
    // the sprites share one index, so AdManager must keep both lists in step.
    if (manager == nullptr || manager->adLoadedMarketURL.size() < imageAds.size()) return;
    SetActive(objContent, true);
    shownLinks_.clear();
    for (std::size_t i = 0; i < imageAds.size(); ++i) {
        const std::string& link = manager->adLoadedMarketURL[i];
        shownLinks_.push_back(link);
        if (auto* image = imageAds[i].Get()) image->SetSprite(manager->listAppIconSprite[i]);
        if (i < objTips.size()) SetActive(objTips[i], AdManager::GetIconAdTapTimes(link) == 0);
    }
}

void IconAd::OnButtonAdTaped(int index) {
    // Also covers a tap before the first successful refresh, when shownLinks_ is still empty.
    if (index < 0 || static_cast<std::size_t>(index) >= shownLinks_.size()) return;
    // A copy, because RefreshContent clears shownLinks_ and would leave a reference dangling.
    const std::string link = shownLinks_[static_cast<std::size_t>(index)];
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kAdIconTaped));
    // The statistic goes out for each valid tap, but the counter rises only when the store link
    // was opened.
    if (!AdManager::OpenStoreLink(link)) return;
    // The prefix keeps this count apart from the side picture's, which uses the bare link as its
    // key.
    AddToCounter("tap_times" + link);
    RefreshContent();
}

// ---- BottomAds

void BottomAds::Awake() {
    MonoSingleton::Awake();
    // The hooks look the bar up on each call instead of capturing this, so a call while there is
    // no bar does nothing.
    PanelLinks::showBottomAds = [] {
        if (BottomAds* bar = BottomAds::Instance()) bar->Show();
    };
    PanelLinks::resetBottomAds = [] {
        if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    };
    PanelLinks::hideBottomAds = [] {
        if (BottomAds* bar = BottomAds::Instance()) bar->Hide();
    };
    PanelLinks::bottomAdsShown = [] {
        const BottomAds* bar = BottomAds::Instance();
        return bar != nullptr && bar->status() == 1;
    };
}

void BottomAds::Start() {
    Init();
}

void BottomAds::OnDestroy() {
    // A duplicate being destroyed must not clear the hooks that the live bar still needs.
    if (BottomAds::Instance() != this) return;
    PanelLinks::showBottomAds = nullptr;
    PanelLinks::resetBottomAds = nullptr;
    PanelLinks::hideBottomAds = nullptr;
    PanelLinks::bottomAdsShown = nullptr;
}

void BottomAds::Show() {
    if (!HasBought()) ShowOur();
}

void BottomAds::ShowOur() {
    // The bar needs at least three open levels; HideOur tests the same limit.
    if (OpenLevels() <= 2) return;
    // Filled before the slide starts, so the bar comes in with current icons.
    if (IconAd* row = iconAd.Get()) row->RefreshContent();
    SetStatus(1);
    engine::log::Debug("show");
}

void BottomAds::Init() {
    SetStatus(0);
    engine::log::Debug("init");
}

void BottomAds::Hide() {
    HideOur();
}

void BottomAds::HideOur() {
    // Below the limit ShowOur does not bring the bar in, so it is put in its hidden place at once
    // instead of sliding out.
    if (OpenLevels() < 3) {
        SetStatus(0);
        engine::log::Debug("init");
        return;
    }
    SetStatus(-1);
    engine::log::Debug("hide");
}

// Status 1 slides the bar in, -1 slides it out and 0 places it out of view without a slide. With
// sizeDelta().y at 120, y is 0 for status 1 and -120 for the other two.
void BottomAds::SetStatus(int status) {
    status_ = status;
    // An animator of the scene's own takes the status; without one the bar slides itself.
    if (engine::Animator* a = animator.Get()) {
        a->SetInteger("status", status);
        return;
    }
    auto& rect = engine::RectTransform::Of(gameObject());
    // A slide still running would go on moving the bar after the new position is set.
    engine::Tween::Kill(rect);
    const float y = status == 1 ? 0.0f : -rect.sizeDelta().y;
    if (status == 0) {
        rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    } else {
        engine::DoAnchorPosY(rect, y, kSlideSeconds);
    }
}

// ---- LeftAd

void LeftAd::OnEnable() {
    RefreshContent();
}

// Picks the link with the fewest taps, so the choice moves on as links are tapped.
void LeftAd::RefreshContent() {
    const AdManager* manager = AdManager::Instance();
    if (NoAds() || manager == nullptr || !manager->isLeftLoaded || manager->leftAdUrl.empty()) {
        SetActive(leftAd, false);
        return;
    }
    SetActive(leftAd, true);
    int best = 1000;
    for (std::size_t i = 0; i < manager->leftAdUrl.size(); ++i) {
        const int taps = PlayerPrefs::GetInt(manager->leftAdUrl[i], 0);
        // Strictly less, so the earliest wins a tie: taps of 2, 0 and 0 choose index 1. If every
        // count is 1000 or more, adIndex keeps its previous value.
        if (taps < best) {
            adIndex = static_cast<int>(i);
            best = taps;
        }
    }
    // An index kept from an earlier, longer list is wrapped into the present one: 5 with three
    // links becomes 2.
    const std::size_t shown = static_cast<std::size_t>(adIndex) % manager->leftAdUrl.size();
    shownLink_ = manager->leftAdUrl[shown];
    if (auto* image = leftAdImage.Get()) image->SetSprite(manager->leftAdSprite[shown]);
    SetActive(objTips, PlayerPrefs::GetInt(shownLink_, 0) == 0);
}

void LeftAd::OnButtonPlayGameTadped() {
    if (shownLink_.empty()) return;
    ButtonEffect();
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kAdLeftTaped));
    if (!AdManager::OpenStoreLink(shownLink_)) return;
    // The picture itself is not chosen again here; the new count takes effect at the next
    // RefreshContent.
    AddToCounter(shownLink_);
    SetActive(objTips, false);
}

// ---- StartAd

void StartAd::Awake() {
    MonoSingleton::Awake();
    canShowAd = true;
}

void StartAd::ShowImage(bool show) {
    if (auto* image = rawImage.Get()) image->gameObject().SetActive(show);
    if (auto* backdrop = objBackdrop.Get()) backdrop->SetActive(show);
}

void StartAd::Start() {
    ShowImage(false);
    // The half-second wait gives the picture time to finish loading and other code time to clear
    // canShowAd.
    if (!NoAds()) Invoke("CheckShow", 0.5f, [this] { CheckShow(); });
}

void StartAd::CheckShow() {
    if (!canShowAd) return;
    // Cleared before the picture is looked for, so there is one attempt per Awake: a picture that
    // loads later is not shown by this view.
    canShowAd = false;
    BigAd& big = BigAd::Instance();
    engine::Image* image = rawImage.Get();
    if (image == nullptr) return;
    if (big.hasStartAdLoaded && !big.spriteBigAd.empty()) {
        image->SetSprite(big.GetAdSprite());
        ShowImage(true);
    } else {
        ShowImage(false);
    }
}

// Reads the image object's own active flag, so there is no second state to keep in step with
// ShowImage.
bool StartAd::IsShow() const {
    const engine::Image* image = rawImage.Get();
    return image != nullptr && image->gameObject().activeSelf();
}

void StartAd::OnButtonAdTaped() {
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kAdStartTaped));
    BigAd::Instance().OpenMarket();
    // Closes the picture whatever came of opening the store.
    OnButtonPlayGameTaped();
}

void StartAd::OnButtonPlayGameTaped() {
    ShowImage(false);
}

// ---- UIBigAd

bool UIBigAd::TryToShow(bool isShowExit) {
    if (HasBought() || !BigAd::Instance().hasBigAdLoaded) return false;
    if (OpenLevels() <= 2) return false;
    if (!isShowExit) {
        // Shows on every third counted call: the counter values 0 and 1 refuse, 2 shows, then 5
        // and 8. Calls turned down above do not count, and exit requests neither read nor advance
        // the counter.
        const bool show = trySHowTimes % 3 == 2;
        ++trySHowTimes;
        if (!show) return false;
    }
    // The layout is set only for an opening that happens.
    isShowExitButton = isShowExit;
    // OnEnter reads isShowExitButton to choose the layout, so the flag has to be set before the
    // panel opens.
    UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    return true;
}

// Needs only a loaded picture: the purchase flag, the level limit and the one-in-three counter are
// not consulted.
bool UIBigAd::ShowPromotion() {
    if (!BigAd::Instance().hasBigAdLoaded) return false;
    isShowExitButton = false;
    UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    return true;
}

void UIBigAd::OnEnter() {
    UIBasePanel::OnEnter();
    // Takes the bottom bar out of view at once, without a slide. The hook is empty while no bar
    // exists.
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
    SetActive(objWithButtons, isShowExitButton);
    SetActive(objFull, !isShowExitButton);
    // Asked for once, so both layouts hold the same picture whichever of them is active.
    engine::SpritePtr sprite = BigAd::Instance().GetAdSprite();
    if (auto* image = imageAd.Get()) image->SetSprite(sprite);
    if (auto* image = imageAd1.Get()) image->SetSprite(sprite);
}

void UIBigAd::Update() {
    // The isActive test keeps the back button from closing a panel that is not active.
    if (isActive && engine::Input::BackPressed()) OnCloseAnimationFinshied();
}

void UIBigAd::OnButtonDownloadTaped() {
    ButtonEffect();
    SystemPorting::SendStatisticsToAndroid(std::string(StatisticsEvent::kAdBigTaped));
    BigAd::Instance().OpenMarket();
}

void UIBigAd::OnButtonExitTaped() {
    ButtonEffect();
    // Asks the host to end the whole application, not just this panel.
    engine::Host::RequestQuit();
}
