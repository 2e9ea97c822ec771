/*
 * Runs the daily tasks from counters and collected flags kept in the player preferences, so the
 * static queries work without a panel. Entering the panel refreshes its rows; Collect hands the
 * reward to the bonus popup, marks the task and sets its counter back. As that popup covers the
 * panel, the done stamp is held until OnResume. The two entry components open the same panel, and
 * one of them pulses while AnyReady is true.
 */
#include "rewards/daily_task/panel_daily_task.h"

#include <string>

#include "engine/storage/preference_store.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/popup/panel_bonus_get.h"

namespace {

using engine::PlayerPrefs;

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// Gives DailyTaskBonus0 to DailyTaskBonus2. The names are keys of saved data, so changing them
// would lose the flags already stored.
std::string CollectedKey(int index) {
    return "DailyTaskBonus" + std::to_string(index);
}

void EnterPanel() {
    if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::DailyTask);
}

}  // namespace

// A counter never stored reads as 0. The index is not checked and must be 0 to 2.
int PanelDailyTask::Counter(int index) {
    return PlayerPrefs::GetInt(kCounterKeys[static_cast<std::size_t>(index)], 0);
}

bool PanelDailyTask::Collected(int index) {
    return PlayerPrefs::GetInt(CollectedKey(index), 0) == 1;
}

bool PanelDailyTask::AnyReady() {
    for (int i = 0; i < kTasks; ++i)
        if (Counter(i) >= kTargets[static_cast<std::size_t>(i)] && !Collected(i)) return true;
    return false;
}

int PanelDailyTask::Bonus3Times() {
    return PlayerPrefs::GetInt("Bonus3Times", 0);
}

// Lowering or repeating the value always lands. A raise from 2 to 3 lands while the task is
// uncollected, but one from 3 to 4 does not, so counting by ones stops at the target of 3.
void PanelDailyTask::SetBonus3Times(int value) {
    const int stored = Bonus3Times();
    if (value <= stored || (!Collected(2) && stored <= 2)) PlayerPrefs::SetInt("Bonus3Times", value);
}

void PanelDailyTask::OnEnter() {
    PanelBase::OnEnter();
    stampPending_ = {};
    ShowTask();
}

// Stamp decides afresh whether the panel is on top, so a stamp that is still covered stays
// pending.
void PanelDailyTask::OnResume() {
    PanelBase::OnResume();
    for (int i = 0; i < kTasks; ++i)
        if (stampPending_[static_cast<std::size_t>(i)]) Stamp(i);
}

void PanelDailyTask::Stamp(int index) {
    const auto k = static_cast<std::size_t>(index);
    auto* figure = markSkeleton[k].Get();
    if (figure == nullptr) return;
    engine::SkeletonAnimation& animation = figure->animation();
    const PanelManager* panels = PanelManager::instance();
    // Without a panel manager nothing can cover the panel, and the stamp plays at once.
    stampPending_[k] = panels != nullptr && panels->TopPanel() != this;
    animation.SetAnimation(0, "stamp", false);
    if (stampPending_[k]) {
        // Held on its first frame, where the mark is not drawn yet.
        animation.timeScale = 0;
        return;
    }
    // A stamp held earlier left the time scale at 0; without this line it would stay frozen.
    animation.timeScale = 1;
    animation.AddAnimation(0, "done", true, 0);
}

void PanelDailyTask::ShowTask() {
    for (int i = 0; i < kTasks; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int c = Counter(i);
        const int t = kTargets[k];
        if (auto* text = sliderText[k].Get()) text->SetText(std::to_string(c) + "/" + std::to_string(t));
        if (auto* fill = sliderImage[k].Get())
            fill->SetFillAmount(static_cast<float>(c) / static_cast<float>(t));
        auto* button = collectButton[k].Get();
        const bool ready = c >= t;
        // Done needs both the flag and a counter still at its target. A ready task has a live
        // button, an unready one a grey button that takes no taps.
        const bool done = ready && Collected(i);
        if (button) {
            button->gameObject().SetActive(!done);
            button->SetInteractable(ready && !done);
            if (auto* g = button->targetGraphic())
                g->SetMaterial(ready && !done ? engine::UiMaterial::Normal : engine::UiMaterial::Grey);
        }
        if (auto* m = mark[k].Get()) m->SetActive(done);
    }
}

void PanelDailyTask::Collect(int index) {
    if (index < 0 || index >= kTasks) return;
    // Only a finished task not collected today pays (the button is off otherwise; this holds for any
    // other caller too).
    if (Counter(index) < kTargets[static_cast<std::size_t>(index)] || Collected(index)) return;
    Effect("gold_coin_collect");
    // The reward travels in static fields, so they are cleared of old amounts and filled before
    // the popup is entered.
    PanelBonusGet::normalBonus = {};
    PanelBonusGet::normalBonus[0] = kRewardCoins;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::BonusGet);
    PlayerPrefs::SetInt(CollectedKey(index), 1);
    // The order matters: the popup is already entered, so Stamp sees the panel covered and waits,
    // and the counter is still at its target, so ShowTask shows the mark.
    ShowTask();
    Stamp(index);
    if (index == 2) {
        // The flag is already set, so after this drop to 0 further raises are refused.
        SetBonus3Times(0);
    } else {
        PlayerPrefs::SetInt(kCounterKeys[static_cast<std::size_t>(index)], 0);
    }
}

void PanelDailyTask::Exit() {
    if (auto* panels = PanelManager::instance()) panels->ExitPanel();
}

void EnterDaily::OnEnable() {
    if (auto* s = slot.Get()) s->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kFromOpenLevels);
}

void EnterDaily::Enter() {
    Effect("button_taped");
    EnterPanel();
}

void EnterDailyTask::OnEnable() {
    ShowTip();
}

void EnterDailyTask::ShowTip() {
    if (auto* tip = tipPoint.Get()) tip->SetActive(false);
    if (!PanelDailyTask::AnyReady()) return;
    auto* s = slot.Get();
    if (s == nullptr) return;
    engine::DoKill(s->transform());
    // Killing a pulse can leave the slot at, say, 1.06. Starting again from 1 keeps the swing
    // between 1 and 1.1.
    s->transform().SetLocalScale({1, 1, 1});
    if (auto* tip = tipPoint.Get()) tip->SetActive(true);
    // Half a second up and half a second back, repeated without end until DoKill stops it.
    engine::DoScale(s->transform(), 1.1f, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void EnterDailyTask::EnterButton() {
    if (auto* s = slot.Get()) {
        engine::DoKill(s->transform());
        s->transform().SetLocalScale({1, 1, 1});
    }
    if (auto* tip = tipPoint.Get()) tip->SetActive(false);
    Effect("button_taped");
    EnterPanel();
}
