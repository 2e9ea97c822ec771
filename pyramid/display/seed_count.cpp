/*
 * Keeps the level's seed total, shows it with a pulse or a flying seed, and runs the video offers
 * tied to it. ChangeSeed applies the multipliers and passes the new total to ShowSeed. Tapping
 * DoubleSeed names the bonus type and opens a video; the handler registered for that type sets the
 * static double flag, whose signal makes DoubleSeed refresh. A second handler copies the current
 * total into PanelGetSeed and opens that panel.
 */
#include "pyramid/display/seed_count.h"

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/display/game_ui_manager.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(pyramid::UI_SeedCount::OnVideoDouble, pyramid::UI_SeedCount::is10TimsSeeds,
                       pyramid::PanelGetSeed::seedCount);

namespace pyramid {

void UI_SeedCount::SetVideoDouble(bool on) {
    videoDouble_ = on;
    OnVideoDouble();
}

void UI_SeedCount::Initialize() {
    seedCount = 0;
    earnedPoint = 0;
    if (engine::Text* text = seedCountText.Get()) text->SetText("0");
    TimerStop();
    showEffect = false;
}

void UI_SeedCount::ResetData() {
    videoDouble_ = false;  // quietly: the next level's offer refreshes when it shows
    TimerStop();
    seedCount = 0;
    comboSeedCount = 0;
}

void UI_SeedCount::TimerStart() {
    timerRunning_ = true;
    InvokeRepeating("ShowBonusTime", 0, 1, [this] { ShowBonusTime(); });
}

void UI_SeedCount::TimerStop() {
    timerRunning_ = false;
    CancelInvoke("ShowBonusTime");
}

void UI_SeedCount::ChangeSeed(int value) {
    // The factors multiply: a value of 3 becomes 6 with the video double, and 600 when
    // is10TimsSeeds is on as well.
    int gain = value << (videoDouble_ ? 1 : 0);
    if (is10TimsSeeds) gain *= 100;
    seedCount += gain;
    earnedPoint = seedCount;
    ShowSeed(seedCount);
}

// Takes the new total, not a gain, and overwrites the stored one. Zero is written without a pulse.
void UI_SeedCount::ShowSeed(int value) {
    seedCount = value;
    if (value != 0) ShowEffect();
    if (engine::Text* text = seedCountText.Get()) text->SetText(std::to_string(value));
}

// The total changes only when the copy lands, 0.8 seconds later; until then seedCount still holds
// the old value. Without a copy or a landing place the total is shown at once.
void UI_SeedCount::ShowSeed(int value, engine::Vec3 pos) {
    engine::GameObject* copy = engine::Prefabs::Instantiate(trialGo, gameObject().scene(), &gameObject());
    const engine::GameObject* land = trialPos.Get();
    if (!copy || !land) {
        ShowSeed(value);
        return;
    }
    copy->SetActive(true);
    copy->transform().SetPosition(pos);
    // The counter may be destroyed during the flight, so the callback holds a handle and checks
    // it.
    engine::Handle<UI_SeedCount> self(this);
    engine::DoMove(copy->transform(), land->transform().position(), 0.8f).OnComplete([self, value] {
        UI_SeedCount* counter = self.Get();
        if (!counter) return;
        counter->seedCount = value;
        counter->ShowEffect();
        if (engine::Text* text = counter->seedCountText.Get()) text->SetText(std::to_string(value));
    });
    // 0.9 seconds outlasts the 0.8 second move, so the landing callback runs before the copy goes.
    engine::Destroy(copy, 0.9f);
}

void UI_SeedCount::ShowEffect() {
    ++pulses_;
    engine::Transform& t = transform();
    // The running punch is ended first; starting a new one from a half-stretched scale would leave
    // the counter at the wrong size.
    engine::DoKill(t, true);
    engine::DoPunchScale(t, {0.2f, 0.2f, 0}, 0.3f, 6, 1);
    // Gains that come quickly each pulse the counter, but while showEffect is set they add no
    // second burst.
    if (showEffect) return;
    showEffect = true;
    if (EffectManager* effects = EffectManager::instance())
        if (engine::GameObject* burst = effects->GetSeedEffect()) {
            burst->SetParent(&gameObject(), false);
            burst->transform().SetLocalScale({1, 1, 1});
            burst->transform().SetLocalPosition({-49.2f, 0.9f, 0});
            burst->SetActive(true);
        }
    Invoke("HideEffect", 0.2f, [this] { HideEffect(); });
}

void DoubleSeed::Awake() {
    instance_ = engine::Handle<DoubleSeed>(this);
    doubled_ = UI_SeedCount::OnVideoDouble.Connect([this] { Refresh(); });
    videoStatus_ = SystemNotify::actionVideoStatusChanged.Connect([this] { Refresh(); });
}

// Once doubled, the "x2" replaces the offer. Otherwise the offer needs a ready video and more than
// 5 open levels, so it first appears at 6.
void DoubleSeed::Refresh() {
    engine::GameObject* offer = slot.Get();
    engine::GameObject* watched = objWatched.Get();
    if (UI_SeedCount::VideoDouble()) {
        if (offer) offer->SetActive(false);
        if (watched) watched->SetActive(true);
        return;
    }
    if (offer)
        offer->SetActive(SystemNotify::isVideoReady && LevelDataManager::Instance().OpenLevelsCount() > 5);
    if (watched) watched->SetActive(false);
}

void DoubleSeed::Button() {
    if (UI_SeedCount::VideoDouble()) return;
    // The type must be set before the video opens, because it ties the reward to the handler
    // registered below.
    SystemNotify::videoBonusType = UI_SeedCount::kDoubleVideoType;
    SystemPorting::OpenVideoAd();
}

void PanelGetSeed::OnEnter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("PanelEnter");
    Appear(0.8f);
    if (engine::Text* text = seedCountText.Get()) text->SetText("x" + std::to_string(seedCount));
}

void PanelGetSeed::ButtonAwesome() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

void RegisterSeedRewards() {
    SystemNotify::SetVideoRewardHandler(UI_SeedCount::kDoubleVideoType,
                                        [] { UI_SeedCount::SetVideoDouble(true); });
    SystemNotify::SetVideoRewardHandler(UI_SeedCount::kSeedsVideoType, [] {
        GameUIManager* ui = GameUIManager::instance();
        // Filled before EnterPanel, since PanelGetSeed::OnEnter reads it; with no display or
        // counter it becomes 0.
        PanelGetSeed::seedCount = ui && ui->seedCount.Get() ? ui->seedCount.Get()->seedCount : 0;
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GetSeed);
    });
}

}  // namespace pyramid
