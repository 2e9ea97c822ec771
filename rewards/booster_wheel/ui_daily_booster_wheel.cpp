/*
 * Runs one turn of the booster wheel and keeps the two level scene widgets in step with it. A tap
 * draws the reward first and derives endAngle from it; Update then moves startAngle toward that
 * angle each frame, and SpinEnded pays the reward, records the spin and schedules a refresh.
 * GetNextSpinTime of the shared model gates all of this: 0 means a free spin, above 0 a wait. The
 * widgets follow the model's actionStatusChanged signal from Awake to OnDestroy.
 */
#include "rewards/booster_wheel/ui_daily_booster_wheel.h"
#include "rewards/wheel/wheel_turn.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/daily_booster_wheel_model.h"

namespace {

constexpr const char* kRefreshTimer = "RefreshAfterReward";

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

wheel_turn::WheelParts PartsOf(const UIDailyBoosterWheel& panel) {
    return {panel.rectTransformWheel, panel.buttonSpin, panel.buttonSpinAnimator, panel.lights,
            panel.buttonClose};
}

}  // namespace

void UIDailyBoosterWheel::OnEnter() {
    UIBasePanel::OnEnter();
    // A refresh still queued from an earlier reward must not fire into the newly opened panel.
    // Zeroing endAngle below also drops a turn that was left unfinished, which then pays nothing
    // and uses no spin.
    CancelInvoke(kRefreshTimer);
    endAngle = 0;
    startAngle = 0;
    wheel_turn::Rest(PartsOf(*this));
    RefreshContent();
}

void UIDailyBoosterWheel::RefreshContent() {
    const bool free = DailyBoosterWheelModel::Instance().GetNextSpinTime() == 0;
    if (auto* spin = buttonSpin.Get()) {
        spin->gameObject().SetActive(free);
        spin->SetInteractable(free);
    }
    if (auto* a = buttonSpinAnimator.Get()) a->SetEnabled(free);
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
    if (auto* later = objComeBackLater.Get()) later->SetActive(!free);
}

void UIDailyBoosterWheel::OnButtonSpinTaped() {
    // A second tap while the wheel turns, or one on a spin that is no longer free, spins nothing.
    if (turning() || DailyBoosterWheelModel::Instance().GetNextSpinTime() != 0) return;
    Effect("button_taped");
    Effect("spin");
    // The result is fixed before the wheel moves: rewardId, 0 to 5, indexes rewardItems, and the
    // turn only plays out to that sector.
    rewardId = engine::Random::Global().Range(0, kDrawnSectors);
    endAngle = wheel_turn::StopAngle(rewardId, kFullTurns, kSectorDegrees);
    startAngle = 0;
    wheel_turn::Begin(PartsOf(*this));
}

void UIDailyBoosterWheel::Update() {
    if (endAngle <= 0) return;
    if (wheel_turn::Step(startAngle, endAngle, PartsOf(*this))) SpinEnded();
}

void UIDailyBoosterWheel::SpinEnded() {
    // Cleared first so that the next Update cannot end the same turn again and pay twice.
    endAngle = 0;
    wheel_turn::End(PartsOf(*this));
    const int kind = static_cast<int>(rewardItems[static_cast<std::size_t>(rewardId)]);
    engine::log::Info("UIDailyBoosterWheel: the wheel gives booster {}", kind);
    // Sector 1, for example, is Hammer with type value 1: success type 2 and name text 192.
    UISuccessful::SetType(static_cast<UISuccessfullType>(kind + 1), Text(22),
                          Text(23) + " 1 " + Text(191 + kind));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    // Undo has a counter of its own; the other drawn rewards are tool counts indexed by type
    // value.
    if (rewardItems[static_cast<std::size_t>(rewardId)] == BoosterType::Undo) {
        DataManager::ChangeUnDoCount(1);
    } else {
        DataManager::ChangeToolCount(kind, 1);
    }
    DailyBoosterWheelModel::Instance().SaveSpinTime();
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
    // The delayed refresh swaps the spin button for objComeBackLater once the model no longer
    // reports a free spin.
    Invoke(kRefreshTimer, 2, [this] { RefreshContent(); });
    if (auto* a = buttonSpinAnimator.Get()) a->SetTrigger("normal");
}

// --- The level scene's widgets -------------------------------------------------------------------------

void DailyBoosterWheelItem::Awake() {
    changed_ = DailyBoosterWheelModel::actionStatusChanged.Connect([this] { RefreshContent(); });
}

void DailyBoosterWheelItem::OnEnable() {
    RefreshContent();
}

void DailyBoosterWheelItem::OnDestroy() {
    changed_.Disconnect();
}

void DailyBoosterWheelItem::RefreshContent() {
    DailyBoosterWheelModel& model = DailyBoosterWheelModel::Instance();
    // This may deactivate the widget itself; the connection made in Awake lasts until OnDestroy,
    // so a later signal can show it again.
    gameObject().SetActive(model.IsValid());
    const int s = model.GetNextSpinTime();
    // A negative time is neither free nor waiting, so the texts and the button keep their last
    // state.
    if (s < 0) return;
    const bool waiting = s > 0;
    if (auto* t = textLeftTime.Get()) {
        if (waiting) t->SetText(Utility::GetWatchString(static_cast<float>(s)));
        if (auto* frame = t->gameObject().parent()) frame->SetActive(waiting);
    }
    if (auto* t = textButton.Get()) t->SetText(Text(waiting ? 7 : 33));
    if (auto* t = textDescription.Get()) t->SetText(Text(waiting ? 32 : 34));
    if (auto* b = buttonOpen.Get()) b->SetInteractable(!waiting);
    if (auto* badge = objTips.Get()) badge->SetActive(!waiting);
}

void DailyBoosterWheelItem::OnButtonOpenTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyBoosterWheel);
}

void PowerUpsItem::Awake() {
    changed_ = DailyBoosterWheelModel::actionStatusChanged.Connect([this] { RefreshContent(); });
    // There is no OnEnable here, so the first state is set at once and later ones come from the
    // signal.
    RefreshContent();
}

void PowerUpsItem::OnDestroy() {
    changed_.Disconnect();
}

void PowerUpsItem::RefreshContent() {
    DailyBoosterWheelModel& model = DailyBoosterWheelModel::Instance();
    gameObject().SetActive(model.IsValid());
    if (auto* badge = objTips.Get()) badge->SetActive(model.GetNextSpinTime() == 0);
}

void PowerUpsItem::OnButtonTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIPowerUps);
}
