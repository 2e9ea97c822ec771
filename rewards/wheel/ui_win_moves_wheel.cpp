/*
 * Takes one spin from tap to reward. A tap settles the price, draws the sector and sets endAngle;
 * Update then eases startAngle toward it through wheel_turn, and SpinEnded turns the stored
 * rewardId into a tool or the Play On button. The result is therefore fixed before the disc moves.
 * endAngle is both the target and the turning flag, so it has to be back at 0 before another spin
 * can start.
 */
#include "rewards/wheel/ui_win_moves_wheel.h"
#include "rewards/wheel/wheel_turn.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/win_moves_wheel_model.h"

namespace {

constexpr const char* kRefreshTimer = "RefreshAfterReward";

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

bool PaidSpin(const engine::Handle<engine::GameObject>& priceLabel) {
    const engine::GameObject* label = priceLabel.Get();
    return label != nullptr && label->activeSelf();
}

wheel_turn::WheelParts PartsOf(const UIWinMovesWheel& panel) {
    return {panel.rectTransformWheel, panel.buttonSpin, panel.buttonSpinAnimator, panel.lights,
            panel.buttonClose};
}

}  // namespace

void UIWinMovesWheel::OnEnter() {
    UIBasePanel::OnEnter();
    // A refresh still waiting from an earlier reward would otherwise fire on the freshly opened
    // panel.
    CancelInvoke(kRefreshTimer);
    endAngle = 0;
    startAngle = 0;
    wheel_turn::Rest(PartsOf(*this));
    if (auto* a = buttonSpinAnimator.Get()) a->SetTrigger("normal");
    RefreshContent();
}

void UIWinMovesWheel::RefreshContent() {
    if (auto* spin = buttonSpin.Get()) {
        spin->gameObject().SetActive(true);
        spin->SetInteractable(true);
    }
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
    // Just an exact 0 is free; -1, when the time cannot be told, shows the coin price instead.
    const bool free = WinMovesWheelModel::Instance().GetNextSpinTime() == 0;
    if (auto* o = objSpinFree.Get()) o->SetActive(free);
    if (auto* o = objSpinGems.Get()) o->SetActive(!free);
    if (auto* o = objPlayOn.Get()) o->SetActive(false);
}

void UIWinMovesWheel::OnButtonSpinTaped() {
    // A tap during a turn would charge again and draw a new sector under the moving disc.
    if (turning()) return;
    Effect("button_taped");
    WinMovesWheelModel& model = WinMovesWheelModel::Instance();
    if (PaidSpin(objSpinGems)) {
        if (DataManager::GetGoldCount() < kSpinPrice) {
            if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
            return;
        }
        DataManager::ChangeGoldCount(-kSpinPrice);
    } else {
        if (!model.IsValid()) {
            // Without the clock's answer the free spin could not be stamped and would come back at once.
            engine::log::Error("UIWinMovesWheel: the clock has not answered; no free spin now");
            return;
        }
        model.SaveSpinTime();  // spent at the tap, whatever the result
    }
    Effect("spin");
    // Seven values: the last sector is never drawn.
    rewardId = engine::Random::Global().Range(0, 7);
    // Sector 2 gives 5400 + 90 = 5490, give or take the jitter: fifteen whole turns, then the disc
    // rests near 90 degrees.
    endAngle = wheel_turn::StopAngle(rewardId, kFullTurns, kSectorDegrees);
    startAngle = 0;
    wheel_turn::Begin(PartsOf(*this));
}

void UIWinMovesWheel::Update() {
    if (endAngle <= 0) return;
    if (wheel_turn::Step(startAngle, endAngle, PartsOf(*this))) SpinEnded();
}

void UIWinMovesWheel::SpinEnded() {
    // Cleared first, so the next Update does not end the same spin twice.
    endAngle = 0;
    wheel_turn::End(PartsOf(*this));
    if (auto* a = buttonSpinAnimator.Get()) a->SetTrigger("normal");
    if (rewardId % 2 == 1) {
        if (auto* o = objPlayOn.Get()) o->SetActive(true);
        Effect("successful");
    } else {
        // The tool's number drives the dialog type (kind + 1), its name (string 191 + kind) and
        // the tool count, so renumbering BoosterType shifts all three.
        const int kind = static_cast<int>(rewardItems[static_cast<std::size_t>(rewardId)]);
        UISuccessful::SetType(static_cast<UISuccessfullType>(kind + 1),
                              MultiLanguage::GetLanguageStringById(22),
                              MultiLanguage::GetLanguageStringById(23) + " 1 " +
                                  MultiLanguage::GetLanguageStringById(191 + kind));
        DataManager::ChangeToolCount(kind, 1);
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
        Invoke(kRefreshTimer, 2, [this] { RefreshContent(); });
    }
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
}

void UIWinMovesWheel::OnButtonPlayOnTaped() {
    Effect("button_taped");
    // Checked before anything closes, so the panels stay open when the cards cannot be added.
    if (!addCardsToStock) {
        engine::log::Error("UIWinMovesWheel: no level to add cards to; Play On does nothing");
        return;
    }
    // The wheel and the more-cards panel below it both close, each by itself, so no other panel is taken
    // off the stack and no later close of the wheel reaches for the more-cards panel again.
    shouldCheckPopUp = false;
    CloseItself();
    if (UIBasePanel* moreCards = UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters))
        moreCards->CloseItself();
    // The callback and the card count are both static, so the call does not depend on the panel
    // just closed.
    addCardsToStock(kPlayOnCards);
}

void UIWinMovesWheel::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    if (!shouldCheckPopUp) return;
    // Cleared before the more-cards panel is closed, so one request closes it once.
    shouldCheckPopUp = false;
    if (UIBasePanel* moreCards = UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters))
        moreCards->Close();
}
