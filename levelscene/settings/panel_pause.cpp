/*
 * Runs the settings panel and the small prompts around it: help pages, rating, coin videos, the
 * level-passing video and the update gift. Button handlers mostly play the tap sound, then close
 * or open panels through the panel manager, or ask the host through SystemPorting. What must
 * outlive a panel sits in statics or PlayerPrefs, such as the help page, the switches and the
 * level a pass video was asked for. A video is answered later, so its reward kind goes into
 * SystemNotify before the video opens, and OnVideoWatched then settles the pass video.
 */
#include "levelscene/settings/panel_pause.h"

#include "levelscene/menu/update_reward.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "levelscene/level_start/panel_level.h"
#include "localisation/device_language.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"
#include "localisation/panel_language.h"
#include "match/results/ui_failed.h"
#include "rewards/popup/panel_bonus_get.h"
#include "store/notify/system_notify.h"
#include "store/promotions/promo_views.h"
#include "store/system_porting.h"

// These are static and outlive the panel objects, so destroying a panel clears none of them.
CORVANE_RESET_AT_START(PanelPause::type, PanelHelp::tipIndex, PanelRate::shoudPopUpPlay, PanelRate::OnRate,
                       PanelPassVideo::pendingLevel);

namespace {

// Compared with a strict greater-than, so the ninth open level is the first that counts.
constexpr int kOpenLevelsForHard = 8;

// Like Enter and ExitTop below, it does nothing while its manager has no instance, so the handlers
// can call it without a check.
void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(type);
}

void ExitTop() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// The daily coin video's prompts ask for the coin video themselves: without a kind of their own the host's
// answer would pay whatever the last video asked for.
void AskCoinVideo() {
    SystemNotify::videoBonusType = 0;
    SystemPorting::OpenVideoAd();
}

constexpr int kLevelText = 89;

// 0 becomes 1, anything else 0.
void FlipSetting(const char* key) {
    // A key never stored reads as 1, so the first flip of a fresh setting stores 0 and turns it
    // off.
    const float now = engine::PlayerPrefs::GetFloat(key, 1);
    engine::PlayerPrefs::SetFloat(key, now == 0 ? 1.0f : 0.0f);
}

}  // namespace

// Looks names up in the picker's order, since ShowLanguage uses the result to index the picker's
// own tables. The result is never negative: a device language absent from the picker falls back to
// index 0.
int PanelPause::LanguageIndex() {
    const auto& order = PanelLanguage::kPickerOrder;
    const auto pickerIndex = [&order](std::string_view name) {
        const auto it = std::find(order.begin(), order.end(), name);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    // An empty or unknown stored name gives -1, which sends the choice on to the device's
    // language.
    const int stored = pickerIndex(engine::PlayerPrefs::GetString("Language", ""));
    if (stored >= 0) return stored;
    // The device map speaks in table order, where Chinese and Indian stand the other way round.
    return std::max(0, pickerIndex(LanguageNames::NameAt(DeviceLanguageIndex(DeviceLanguage()))));
}

void PanelPause::GetData() {
    PanelBase::GetData();
    // The resting place both slides are measured from. It has to be read before OnEnter first
    // shifts the body.
    if (engine::GameObject* body = panel.Get()) panelOriginalPos_ = body->transform().localPosition();
    languageChanged_ = MultiLanguage::languageChangeAction.Connect([this] { ShowLanguage(); });
}

// Does not call the base OnEnter, and OnExit does not call its own, so the two switch the object
// on and off themselves.
void PanelPause::OnEnter() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::PanelEnter);
    ShowSwitch();
    if (engine::GameObject* body = panel.Get()) {
        // Reopening within the 0.25 s exit slide would leave two tweens pulling at the same x, and
        // the old one's completion would hide the panel again.
        engine::DoKill(body->transform());
        // With a resting x of 0 the body starts at -800 and slides back to 0.
        body->transform().SetLocalPosition(
            {panelOriginalPos_.x - kSlide, panelOriginalPos_.y, panelOriginalPos_.z});
        engine::DoLocalMoveX(body->transform(), panelOriginalPos_.x, 0.5f).SetEase(engine::Ease::InOutQuad);
    }
    gameObject().SetActive(true);
    ShowLanguage();
}

// The panel stays active until the slide out has ended; only without a body is it hidden at once.
void PanelPause::OnExit() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::PanelExit);
    if (PanelLinks::seedTimer) PanelLinks::seedTimer(true);
    engine::GameObject* body = panel.Get();
    if (!body) {
        gameObject().SetActive(false);
        return;
    }
    engine::DoLocalMoveX(body->transform(), panelOriginalPos_.x - kSlide, 0.25f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Handle<PanelPause>(this)] {
            // The panel can be destroyed during the slide, so it is reached through a handle and
            // left alone when gone.
            PanelPause* pause = self.Get();
            if (!pause) return;
            if (engine::GameObject* content = pause->panel.Get())
                content->transform().SetLocalPosition(pause->panelOriginalPos_);
            pause->gameObject().SetActive(false);
        });
}

void PanelPause::ChangeMusicVolume(int /*on*/) {
    PlayButtonSound();
    // The new value is stored first because ShowSwitch reads it back from the preferences.
    FlipSetting("Music");
    if (AudioManager* audio = AudioManager::instance()) audio->ChangeBGMVolume();
    ShowSwitch();
}

void PanelPause::ChangeSoundVolume() {
    FlipSetting("Sound");
    ShowSwitch();
    // Asked for after the flip, with the new setting already stored; ChangeMusicVolume plays its
    // tap sound before its own flip.
    PlayButtonSound();
}

void PanelPause::HelpHints() {
    PlayButtonSound();
    Enter(PanelType::Help);
}

void PanelPause::Language() {
    PlayButtonSound();
    Enter(PanelType::Language);
}

void PanelPause::OnButtonRateUpTaped() {
    PlayButtonSound();
    // Close before opening: ExitPanel takes no argument, so called after Enter it could close the
    // rating prompt instead.
    ExitTop();
    Enter(PanelType::UIRateUS);
}

void PanelPause::OnButtonShareTaped() {
    PlayButtonSound();
    SystemPorting::OpenShare();
}

void PanelPause::ShowCloseAdsPanel() {
    PlayButtonSound();
    Enter(PanelType::CloseAds);
}

void PanelPause::OnButtonExitTaped() {
    PlayButtonSound();
    if (type == SettingType::Game) {
        ExitTop();
        Enter(PanelType::QuitLevel);
        return;
    }
    // Our full-screen promotion asks first, as the quit confirmation; without it the host's exit dialog.
    if (UIBigAd::TryToShow(true)) return;
    SystemPorting::OpenExitDialog();
}

void PanelPause::Exit() {
    ExitTop();
}

// The "off" marks show only for a stored 0. The default of 1 matches FlipSetting's; if the two
// differed, the first tap would seem to do nothing.
void PanelPause::ShowSwitch() {
    if (engine::GameObject* off = musicOff.Get())
        off->SetActive(engine::PlayerPrefs::GetFloat("Music", 1) == 0);
    if (engine::GameObject* off = soundOff.Get())
        off->SetActive(engine::PlayerPrefs::GetFloat("Sound", 1) == 0);
}

void PanelPause::ShowLanguage() {
    // One index serves both the name and the flag, so kOwnNames and kCodes must keep the order of
    // kPickerOrder.
    const auto index = static_cast<std::size_t>(LanguageIndex());
    if (engine::Text* text = languageText.Get()) {
        text->SetText(std::string(PanelLanguage::kOwnNames[index]));
        MultiLanguage::SetFont(*text);
    }
    if (engine::Image* flag = languageImag.Get())
        flag->SetSprite(ArtLibrary::Get("flag/" + std::string(PanelLanguage::kCodes[index])));
}

void PanelHelp::OnEnter() {
    // The page is chosen before the base class shows the panel, so the pages are already in their
    // right state.
    ShowPage(tipIndex);
    PanelBase::OnEnter();
}

void PanelHelp::ShowPage(int page) {
    // This is -1 when there are no pages. The upper bound is then raised to 0, because std::clamp
    // is undefined when its upper bound lies below its lower one.
    const int last = static_cast<int>(pages.size()) - 1;
    // Next and Last may step past an end: with 3 pages, asking for page 3 gives 2 and asking for
    // -1 gives 0.
    tipIndex = std::clamp(page, 0, std::max(0, last));
    for (int k = 0; k <= last; ++k)
        if (engine::GameObject* p = pages[static_cast<std::size_t>(k)].Get()) p->SetActive(k == tipIndex);
    // On a single page, or with none, both conditions fail and neither arrow shows.
    if (engine::GameObject* next = nextButton.Get()) next->SetActive(tipIndex < last);
    if (engine::GameObject* back = lastButton.Get()) back->SetActive(tipIndex > 0);
}

void PanelHelp::Next() {
    PlayButtonSound();
    ShowPage(tipIndex + 1);
}

void PanelHelp::Last() {
    PlayButtonSound();
    ShowPage(tipIndex - 1);
}

void PanelHelp::Exit() {
    ExitTop();
}

void PanelRate::ShowExit() {
    if (engine::GameObject* button = exitButton.Get()) button->SetActive(true);
}

void PanelRate::Star1_4() {
    PlayButtonSound();
    ExitTop();
    // Stored before OnRate is raised, so a listener that reads the preference finds the new value.
    engine::PlayerPrefs::SetInt("RateIcon", 1);
    OnRate.Raise();
}

void PanelRate::Star5() {
    PlayButtonSound();
    engine::PlayerPrefs::SetInt("Rate", 1);
    SystemPorting::Open5Star();
    ExitTop();
    engine::PlayerPrefs::SetInt("RateIcon", 1);
    OnRate.Raise();
}

// A plain close unless shoudPopUpPlay is set. The flag is spent here, so one request leads on to
// the play panel once.
void PanelRate::Exit() {
    ExitTop();
    if (!shoudPopUpPlay) return;
    shoudPopUpPlay = false;
    if (LevelDataManagerCV::Instance().OpenLevelsCount() > kOpenLevelsForHard) {
        const int level = LevelDataManager::Instance().CurrentLevel();
        const auto& hard = DataManager::hardLevel;
        // The binary search relies on hardLevel being sorted in ascending order; an unsorted entry
        // could be missed.
        PanelLevel::isHard = std::binary_search(hard.begin(), hard.end(), level);
    }
    Enter(PanelType::UIPlayGoal);
}

void PanelVideoAgain::WatchVideo() {
    PlayButtonSound();
    ExitTop();
    AskCoinVideo();
}

void PanelVideoAgain::VideoAgain() {
    PlayButtonSound();
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
    ExitTop();
    AskCoinVideo();
}

void PanelVideoAgain::Exit() {
    ExitTop();
}

void PanelVideo::OnEnter() {
    PanelBase::OnEnter();
    // A count of 2 shows as "2/5" and fills the bar to 0.4. Without the casts the integer division
    // would give 0 until the fifth video.
    const int videos = DataManager::GetVideoCount();
    if (engine::Text* text = countText.Get())
        text->SetText(std::to_string(videos) + "/" + std::to_string(kVideosADay));
    if (engine::Image* bar = slider.Get())
        bar->SetFillAmount(static_cast<float>(videos) / static_cast<float>(kVideosADay));
}

void PanelVideo::WatchVideo() {
    PlayButtonSound();
    ExitTop();
    AskCoinVideo();
}

void PanelVideo::VideoAgain() {
    WatchVideo();
}

void PanelVideo::Exit() {
    ExitTop();
}

void PanelPassVideo::OnEnter() {
    PanelBase::OnEnter();
    if (engine::Text* text = levelText.Get())
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " +
                      std::to_string(LevelDataManager::Instance().CurrentLevel()));
}

void PanelPassVideo::WatchVideo() {
    PlayButtonSound();
    ExitTop();
    // Checked before anything is recorded, so a refused request leaves no pending level behind.
    if (!SystemNotify::isVideoReady) {
        Enter(PanelType::PassVideoNotReady);
        return;
    }
    // Level and reward kind are both set before the ad opens, since the answer is matched against
    // them. The level is kept because the current one may have changed by then.
    pendingLevel = LevelDataManager::Instance().CurrentLevel();
    SystemNotify::videoBonusType = kVideoBonusType;
    SystemPorting::OpenVideoAd();
}

void PanelPassVideo::OnVideoWatched() {
    const int level = pendingLevel;
    // Cleared before any check, so every way out leaves nothing outstanding and a repeated answer
    // stops at the test below.
    pendingLevel = 0;
    if (level <= 0) {
        engine::log::Info("PanelPassVideo: a watched video no pass asked for; no level passed");
        return;
    }
    LevelDataManager& levels = LevelDataManager::Instance();
    // Setting one star on a level already passed with three would overwrite the better result.
    if (levels.IsLevelPassed(level)) {
        engine::log::Info("PanelPassVideo: level {} is passed already", level);
        return;
    }
    levels.SetLevelStarCount(level, 1);
    engine::log::Info("PanelPassVideo: level {} passed by a video", level);
    // The cast gives null when there is no such panel or it is of another type, and then the pass
    // is simply recorded.
    auto* lost = dynamic_cast<UIFailed*>(UIManager::Instance().GetPanel(UIPanelType::UIFailed));
    if (lost != nullptr && lost->isActive) lost->ContinueToLevelScene();
}

void PanelPassVideo::Exit() {
    ExitTop();
}

void PanelUpdateVersion::ButtonAwesome() {
    ExitTop();
    // The update's reward is handed over once: the level scene's gift for it goes.
    UpdateRewardIcon::Taken();
    // Delayed calls go on while the closed panel is hidden.
    Invoke("Reward", kPopupDelaySeconds, [] {
        // Emptied first so that entries left from an earlier bonus are not shown with this one.
        // The bonus must be complete before the popup opens.
        PanelBonusGet::normalBonus = {};
        PanelBonusGet::normalBonus[0] = kCoins;
        PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
        if (PanelManager* manager = PanelManager::instance()) manager->EnterPanel(PanelType::BonusGet);
    });
}

void PanelUpdateVersion::Exit() {
    ExitTop();
}
