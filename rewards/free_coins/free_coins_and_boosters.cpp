#include "rewards/free_coins/free_coins_and_boosters.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"
#include "localisation/multi_language.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/free_coins/reward_video.h"
#include "rewards/jackpot_modle.h"
#include "store/system_porting.h"

namespace {

constexpr const char* kRefreshTimer = "RefreshContent";
constexpr int kNotReadyText = 63;

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// "You have got" n item.
std::string GotLine(int count, int itemText) {
    return Text(23) + " " + std::to_string(count) + " " + Text(itemText);
}

}  // namespace

int FreeCoinsAndBoosters::WatchRandomCount() {
    return engine::PlayerPrefs::GetInt("watch_random_count", 0);
}

void FreeCoinsAndBoosters::SetWatchRandomCount(int value) {
    engine::PlayerPrefs::SetInt("watch_random_count", value);
}

void FreeCoinsAndBoosters::GrantRandomCoinsVideo() {
    const int watched = WatchRandomCount();
    const int coins = watched >= 0 && watched < static_cast<int>(kRandomCoins.size())
                          ? kRandomCoins[static_cast<std::size_t>(watched)]
                          : engine::Random::Global().Range(kRandomCoinsMin, kRandomCoinsMax + 1);
    DataManager::ChangeGoldCount(coins);
    UISuccessful::SetType(UISuccessfullType::Coins, Text(22), GotLine(coins, 49));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    SetWatchRandomCount(SaturatingSum(watched, 1));
}

void FreeCoinsAndBoosters::GrantBoosterVideo(int videoBonusType) {
    const int index = videoBonusType - kFirstBoosterType;
    if (index < 0 || index > 2) {
        engine::log::Error("FreeCoinsAndBoosters: no booster video {}", videoBonusType);
        return;
    }
    const int count = JackpotModle::bonusCount[3];
    const auto type = static_cast<BoosterType>(3 + index);
    BoosterModel::Instance().ChangeCount(type, count, true);
    // The popup's picture of tool k is k + 1; the pyramid-style names 26 to 28 name tools 3 to 5.
    UISuccessful::SetType(static_cast<UISuccessfullType>(4 + index), Text(22), GotLine(count, 26 + index));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

void FreeCoinsAndBoosters::OnEnter() {
    PanelBase::OnEnter();
    RefreshContent();
    CancelInvoke(kRefreshTimer);
    InvokeRepeating(kRefreshTimer, 1, 1, [this] { RefreshContent(); });
}

void FreeCoinsAndBoosters::OnExit() {
    PanelBase::OnExit();
    CancelInvoke(kRefreshTimer);
}

void FreeCoinsAndBoosters::RefreshContent() {
    const int n = DataManager::GetVideoCount();
    if (auto* t = textCurrent.Get()) t->SetText(std::to_string(n) + "/" + std::to_string(kDailyVideos));
    if (auto* fill = imageFill.Get()) fill->SetFillAmount(static_cast<float>(n) / kDailyVideos);
    if (auto* joker = imageJoker.Get()) joker->SetActive(n < kDailyVideos);
    if (auto* figure = skeletonJoker.Get()) {
        // Once a second: only a change of state starts an animation, so the loop runs on smoothly.
        const char* wanted = n == kDailyVideos - 1 ? "ready" : "idle";
        const engine::TrackEntryPtr playing = figure->animation().GetCurrent(0);
        if (!playing || playing->animationName() != wanted) figure->animation().SetAnimation(0, wanted, true);
    }
}

void FreeCoinsAndBoosters::AskForVideo(int type) {
    RewardVideo::SetBonusType(type);  // written even when no video comes
    Effect("button_taped");
    if (!RewardVideo::Ready()) {
        UITips::content = Text(kNotReadyText);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return;
    }
    if (type == kDailyVideoType)
        engine::PlayerPrefs::SetInt("NormalVideoCount",
                                    SaturatingSum(engine::PlayerPrefs::GetInt("NormalVideoCount", 0), 1));
    SystemPorting::OpenVideoAd();
}

void FreeCoinsAndBoosters::OnButtonWatch1Taped() {
    AskForVideo(kDailyVideoType);
}

void FreeCoinsAndBoosters::OnButtonWatchRandomTaped() {
    AskForVideo(kRandomCoinsType);
}

void FreeCoinsAndBoosters::OnButtonWatchBooterTaped(int index) {
    if (index < 0 || index > 2) return;
    AskForVideo(kFirstBoosterType + index);
}

void FreeCoinsAndBoosters::OnButtonJackpotPlayTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}

void FreeCoinsAndBoosters::OnButtonCloseTaped() {
    if (auto* panels = PanelManager::instance()) panels->ExitPanel();
}
