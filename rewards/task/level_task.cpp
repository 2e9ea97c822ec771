/*
 * Runs the level scene's timed task, pays its reward and plays a small sprite animation. The
 * stored task number picks an entry of the task list; GetTaskData copies that entry into the
 * widget, and ShowIcon draws it and fills the slider. The slider's fill, not the count, decides
 * whether the task shows as completed. Collecting writes the reward into PanelTaskBonus's static
 * fields, enters that panel, then moves to the next task while the widget is out of view. Tween
 * callbacks go through handles, so they do nothing once their object is gone.
 */
#include "rewards/task/level_task.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"
#include "rewards/lives/lives_model.h"
#include "rewards/task/task_list.h"

namespace {

// CancelInvoke finds a timer by its name, so each start and its cancel must use the same constant.
constexpr const char* kTimeTimer = "ShowTime";
constexpr const char* kExitTimer = "Exit";
constexpr const char* kEffectTimer = "ShowEffect";

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// Like Show below, this skips an unset handle, so the widget still runs when a part is not wired
// up.
void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

// True only if the object's parents are active too; an unset handle counts as not showing.
bool Showing(const engine::Handle<engine::GameObject>& object) {
    const auto* o = object.Get();
    return o != nullptr && o->activeInHierarchy();
}

// 7 gives "07" and 100 stays "100". A negative value would give "0-5", which is why ShowTime
// clamps first.
std::string TwoDigits(long long v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// An effect drawn by a figure plays its animation from the start when the effect comes on.
void RestartFigure(const engine::Handle<engine::GameObject>& object) {
    auto* figure = object.Get() ? object.Get()->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (figure == nullptr) return;
    const engine::TrackEntryPtr playing = figure->animation().GetCurrent(0);
    if (playing && playing->playable()) figure->animation().SetAnimation(0, playing->animationName(), true);
}

}  // namespace

// --- The widget ----------------------------------------------------------------------------------------

void LevelTask::Awake() {
    // GetTaskData reads the stored language again before ShowIcon picks its row of texts.
    languageChanged_ = MultiLanguage::languageChangeAction.Connect([this] {
        if (GetTaskData()) ShowIcon();
    });
    // The flag is set only when the list has a task, so a start with no list leaves the first task
    // to be set up on a later one.
    if (engine::PlayerPrefs::GetInt("FirstLevelTask", 0) == 0 && TaskList::Get() != nullptr &&
        !TaskList::Get()->tasks.empty()) {
        engine::PlayerPrefs::SetInt("FirstLevelTask", 1);
        ResetTaskData();
    }
    if (!GetTaskData()) return;
    // The fill is set at once, without a tween: 3 of 4 gives 0.75. A task already at its goal then
    // starts at 1, and ShowIcon shows it completed without playing the celebration again.
    if (auto* s = slider.Get())
        s->SetFillAmount(static_cast<float>(DataManager::GetTaskCount()) / static_cast<float>(taskCount));
}

void LevelTask::OnEnable() {
    EnableSteps();
}

void LevelTask::OnDisable() {
    CancelInvoke(kTimeTimer);
}

// The language callback captures this, so it must be disconnected before the widget goes away.
void LevelTask::OnDestroy() {
    languageChanged_.Disconnect();
}

// Shared by OnEnable and ButtonReset. The old timer is cancelled first so that only one countdown
// runs, and ShowTime is called directly because the repeating call first fires after a second.
void LevelTask::EnableSteps() {
    if (!GetTaskData()) return;
    ShowIcon();
    CancelInvoke(kTimeTimer);
    ShowTime();
    InvokeRepeating(kTimeTimer, 1, 1, [this] { ShowTime(); });
}

// Moves on to the next task and clears the progress. The stored number counts from 1: with 5
// tasks, 5 becomes 6 and wraps to 1, while 0 becomes 1.
void LevelTask::ResetTaskData() {
    // ShowIcon judges completion by the fill, so a slider left full would show the next task as
    // already completed.
    if (auto* s = slider.Get()) s->SetFillAmount(0);
    const TaskData* list = TaskList::Get();
    if (list == nullptr || list->tasks.empty()) return;
    const int n = static_cast<int>(list->tasks.size());
    int index = DataManager::GetTaskIndex() + 1;
    if (index > n || index < 1) index = 1;
    DataManager::SetTaskIndex(index);
    DataManager::SetTaskType(list->tasks[static_cast<std::size_t>(index - 1)].type);
    engine::PlayerPrefs::SetInt("LevelTaskCount", 0);
    DataManager::SetTaskTime();
}

bool LevelTask::GetTaskData() {
    const TaskData* list = TaskList::Get();
    if (list == nullptr || list->tasks.empty()) {
        // Nothing to show: the widget stays away rather than show a task it cannot read.
        gameObject().SetActive(false);
        return false;
    }
    const int n = static_cast<int>(list->tasks.size());
    const int index = DataManager::GetTaskIndex();
    if (index < 1 || index > n) {
        // The list became shorter than the stored task (or the stored number is damaged): start over at
        // the first task.
        DataManager::SetTaskIndex(0);
        ResetTaskData();
    }
    // The number is read again because ResetTaskData may just have changed it; minus 1 turns it
    // into a list position.
    const TaskData::Task& task = list->tasks[static_cast<std::size_t>(DataManager::GetTaskIndex() - 1)];
    time = task.time;
    taskCount = task.count;
    bonusValue = task.bonusValue;
    bonusType = task.bonusType;
    // With no stored language the first row is used, which is English.
    languageIndex = LanguageNames::StoredIndex().value_or(0);
    // Texts are built for every language, with the goal put into the task texts and the reward's
    // amount into the bonus texts.
    for (std::size_t row = 0; row < TaskData::kLanguages; ++row) {
        for (std::size_t k = 0; k < TaskData::kTaskTypes; ++k)
            taskText[row][k] = TaskData::Format(list->taskText[row][k], taskCount);
        for (std::size_t k = 0; k < TaskData::kBonusTypes; ++k)
            bonusText[row][k] = TaskData::Format(list->bonusText[row][k], bonusValue);
    }
    return true;
}

int LevelTask::TimeLeft() const {
    return DataManager::GetTaskTime(time);
}

// Draws the task in one of three states: completed, running or out of time. It then moves the
// slider towards the current progress, and CompleteAni follows if the slider gets full.
void LevelTask::ShowIcon() {
    for (std::size_t k = 0; k < icon.size(); ++k)
        Show(icon[k], static_cast<int>(k) == bonusType);
    const auto row = static_cast<std::size_t>(languageIndex);
    const int count = DataManager::GetTaskCount();
    SetText(taskTextGo, taskText[row][static_cast<std::size_t>(DataManager::GetTaskType())]);
    SetText(countTextGo, std::to_string(count) + "/" + std::to_string(taskCount));
    SetText(bonusTextGo, bonusText[row][static_cast<std::size_t>(bonusType)]);

    engine::Image* fill = slider.Get();
    const float current = fill ? fill->fillAmount() : 0;
    // Exactly 0 seconds left already counts as out of time.
    const bool timeLeft = TimeLeft() > 0;
    if (timeLeft && current >= 1) {
        Show(bonusIcon, true);
        Show(completedSlot, true);
        Show(effectLight, true);
        Show(effectTrail, true);
        Show(collectSlot, false);
        Show(timeOutSlot, false);
    } else {
        Show(effectLight, false);
        Show(effectTrail, false);
        Show(completedSlot, false);
        Show(bonusIcon, timeLeft);
        Show(collectSlot, timeLeft);
        Show(timeOutSlot, !timeLeft);
    }
    // A full slider needs no tween, so a redraw, for example after a language change, does not
    // repeat the celebration.
    if (fill == nullptr || current >= 1) return;
    // Progress may pass the goal: 7 of 5 gives 1.4, which is clamped to 1. TaskData::Parse refuses
    // a count below 1, so its tasks cannot cause a division by zero.
    const float target = std::clamp(static_cast<float>(count) / static_cast<float>(taskCount), 0.0f, 1.0f);
    engine::Handle<LevelTask> self(this);
    engine::DoFillAmount(*fill, target, 0.5f)
        .OnUpdate([self] {
            if (auto* task = self.Get())
                if (auto* f = task->slider.Get()) task->PlaceSliderEffect(f->fillAmount());
        })
        .OnComplete([self] {
            // The fill is tested at the end of the tween: a tween to 0.75 just stops there, and
            // only a full slider celebrates.
            auto* task = self.Get();
            if (task == nullptr) return;
            if (auto* f = task->slider.Get(); f && f->fillAmount() >= 1) task->CompleteAni();
        });
}

// Places the marker on the straight line between the two end objects: a fill of 0.25 puts it a
// quarter of the way along.
void LevelTask::PlaceSliderEffect(float fill) {
    auto* marker = taskSliderEffect.Get();
    auto* from = sliderStartPos.Get();
    auto* to = sliderEndPos.Get();
    if (!marker || !from || !to) return;
    const engine::Vec3 a = from->transform().position();
    const engine::Vec3 b = to->transform().position();
    marker->transform().SetPosition(a + (b - a) * fill);
}

// 3725 seconds shows as 01:02:05. A passed limit gives a negative time, which is held at 0.
void LevelTask::ShowTime() {
    const long long left = std::max(0, TimeLeft());
    SetText(timeTextGo,
            TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60));
}

// Plays in a chain: the tip shrinks from double size, the widget punches, then the mark appears
// and does the same. The completed slot is shown before the chain, so the collect button works
// while it runs, and even when the tip or mark is missing.
void LevelTask::CompleteAni() {
    Show(collectSlot, false);
    Show(completedMark, false);
    Show(completedSlot, true);
    Show(effectLight, true);
    Show(effectTrail, true);
    RestartFigure(effectLight);
    RestartFigure(effectTrail);
    auto* tip = completedTip.Get();
    auto* mark = completedMark.Get();
    if (tip == nullptr || mark == nullptr) return;
    tip->transform().SetLocalScale({2, 2, 2});
    engine::Handle<LevelTask> self(this);
    engine::DoScale(tip->transform(), 1, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        auto* task = self.Get();
        if (task == nullptr) return;
        engine::DoPunchScale(task->transform(), {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1);
        auto* m = task->completedMark.Get();
        if (m == nullptr) return;
        m->SetActive(true);
        m->transform().SetLocalScale({2, 2, 2});
        engine::DoScale(m->transform(), 1, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([self] {
            auto* t = self.Get();
            if (t == nullptr) return;
            if (auto* mk = t->completedMark.Get())
                engine::DoPunchScale(mk->transform(), {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1);
            // The stored flag lets the canvas be raised for the first completed task only.
            if (engine::PlayerPrefs::GetInt("LevelTaskTip", 0) == 0) {
                engine::PlayerPrefs::SetInt("LevelTaskTip", 1);
                t->ShowTip();
            }
        });
    });
}

// Lifts the widget's canvas to the front layer; ButtonCollect puts it back on the default layer
// with order 4.
void LevelTask::ShowTip() {
    if (auto* c = taskCanvas.Get()) {
        c->overrideSorting = true;
        c->SetSortingLayerName("UIFront");
        c->SetSortingOrder(5);
    }
}

void LevelTask::ButtonCollect() {
    // A second tap while the first collect runs, or a tap on a task that is not complete, pays nothing.
    if (collecting_ || !Showing(completedSlot)) return;
    if (auto* c = taskCanvas.Get()) {
        c->SetSortingLayerName("Default");
        c->SetSortingOrder(4);
    }
    collecting_ = true;
    // The reward is taken first, while bonusType, bonusValue and the icon's position still belong
    // to the finished task.
    GetBonus();
    ButtonReset(1);
}

// Takes the widget out of view in kCollectSeconds, swaps in the next task at that moment, and
// brings it back over `seconds`. collecting_ is cleared only when the return ends, so with 0.25 s
// out and 1 s back a new collect is possible after 1.25 s.
void LevelTask::ButtonReset(float seconds) {
    Show(effectLight, false);
    Show(effectTrail, false);
    engine::DoKill(transform());
    // Read while the widget is at rest; collecting_ keeps ButtonCollect from getting here again
    // while it is still raised.
    restY_ = transform().localPosition().y;
    const float restY = restY_;
    engine::Handle<LevelTask> self(this);
    const auto then = [self, seconds, restY] {
        auto* task = self.Get();
        if (task == nullptr) return;
        if (!task->collectEffect.empty()) {
            // The copy goes under the widget's parent, because the widget itself may be at scale 0
            // by now. It is destroyed after 1 second.
            if (engine::GameObject* copy = engine::Prefabs::Instantiate(task->collectEffect, task->scene(),
                                                                        task->gameObject().parent())) {
                copy->transform().SetPosition(task->transform().position());
                task->scene().Destroy(copy, 1);
            }
        }
        if (auto* s = task->slider.Get()) s->SetFillAmount(0);
        task->ResetTaskData();
        // Reads the new task into the fields, redraws it and restarts the countdown.
        task->EnableSteps();
        auto back = task->isScaleAnimation ? engine::DoScale(task->transform(), 1, seconds)
                                           : engine::DoLocalMoveY(task->transform(), restY, seconds);
        back.OnComplete([self] {
            if (auto* t = self.Get()) t->collecting_ = false;
        });
    };
    if (isScaleAnimation) {
        engine::DoScale(transform(), 0, kCollectSeconds).OnComplete(then);
    } else {
        engine::DoLocalMoveY(transform(), restY + 200, kCollectSeconds).OnComplete(then);
    }
}

void LevelTask::GetBonus() {
    const auto& first = icon[static_cast<std::size_t>(bonusType)];
    if (auto* o = first.Get()) PanelTaskBonus::pos = o->transform().position();
    // The array is static and keeps its values between rewards, so it is emptied first; otherwise
    // an earlier reward would be paid again. It must be filled before EnterPanel, since the panel
    // reads it on entry.
    PanelTaskBonus::bonus = {};
    PanelTaskBonus::bonus[static_cast<std::size_t>(bonusType)] = bonusValue;
    if (auto* panels = PanelManager::instance()) {
        panels->EnterPanel(PanelType::TaskBonus);
    } else {
        engine::log::Error("LevelTask: no panel manager for the task's reward; nothing paid");
    }
}

// --- The reward panel ----------------------------------------------------------------------------------

void PanelTaskBonus::OnEnter() {
    Effect("BonusGet");
    gameObject().SetActive(true);
    ShowBonus();
    CancelInvoke(kExitTimer);
    Invoke(kExitTimer, 2, [this] { Exit(); });
    Show(effect, false);
    if (auto* s = slot.Get()) {
        s->transform().SetPosition(pos);
        s->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        engine::DoScale(s->transform(), 1, 0.5f).SetEase(engine::Ease::OutQuad);
        engine::DoMove(s->transform(), {0, 0, pos.z}, 0.5f).SetEase(engine::Ease::InQuad);
    }
    CancelInvoke(kEffectTimer);
    Invoke(kEffectTimer, 0.5f, [this] { ShowEffect(); });
}

// Grants the reward as well as drawing it, so each call pays once more. Slot 0 is coins, 1 is
// lives, 2 to 8 are tools 0 to 6, and 9 is undos: tool 3 takes its amount from slot 5.
void PanelTaskBonus::ShowBonus() {
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        SetText(bonusSlotText[i], i == 0 ? std::to_string(bonus[i]) : "x" + std::to_string(bonus[i]));
        Show(bonusSlot[i], bonus[i] > 0);
    }
    DataManager::ChangeGoldCount(bonus[0]);
    if (bonus[1] > 0) LivesModel::Instance().AddLives(bonus[1]);
    DataManager::ChangeUnDoCount(bonus[9]);
    for (int k = 0; k <= 6; ++k)
        DataManager::ChangeToolCount(k, bonus[static_cast<std::size_t>(k + 2)]);
}

void PanelTaskBonus::ShowEffect() {
    Show(effect, true);
}

void PanelTaskBonus::Exit() {
    // Without this, the timer could fire after an earlier close and ask the panel manager to exit
    // again.
    CancelInvoke(kExitTimer);
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr || panels->TopPanel() == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    panels->ExitPanel();
}

void PanelTaskBonus::OnExit() {
    Effect("PanelExit");
    auto* s = slot.Get();
    if (s == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    // The root stays active until the slot has shrunk, or the closing animation would not be seen.
    engine::Handle<engine::GameObject> root(&gameObject());
    engine::DoScale(s->transform(), 0, 0.25f).OnComplete([root] {
        if (auto* r = root.Get()) r->SetActive(false);
    });
}

// --- The flip-book ---------------------------------------------------------------------------------------

void LevelTaskLight::OnEnable() {
    // The animation restarts with its first sprite. The image is switched on because the component
    // may have been disabled during a pause, when it is off.
    clock_ = 0;
    if (auto* i = image.Get()) i->SetEnabled(true);
}

void LevelTaskLight::Update() {
    auto* i = image.Get();
    if (i == nullptr || sprite.empty() || time <= 0) return;
    clock_ += engine::Time::deltaTime();
    // Ten sprites at 0.08 s show for 0.8 s, and a pause of 1.5 s makes a cycle of 2.3 s. A clock
    // of 2.35 wraps to 0.05, the first sprite; 0.2 gives 2.5, so the sprite at position 2.
    const float shown = time * static_cast<float>(sprite.size());
    const float cycle = shown + std::max(0.0f, interval);
    if (clock_ >= cycle) clock_ = std::fmod(clock_, cycle);
    if (clock_ < shown) {
        i->SetEnabled(true);
        // The min keeps the position inside the list if rounding pushes the division up to the
        // sprite count.
        i->SetSprite(sprite[std::min(sprite.size() - 1, static_cast<std::size_t>(clock_ / time))]);
    } else {
        i->SetEnabled(false);
    }
}
