/*
 * Draws the piggy's coin count, texts, figure animation and collect button from the model's
 * status, and sells the piggy through SystemPorting. A tap starts the purchase and redraws at
 * once, with a timed second redraw as a fallback. The payout is separate: NotifyUserHaveBought is
 * static and works with no panel open, paying out the model's count and then emptying it.
 */
#include "rewards/piggy/ui_piggy_bank.h"

#include <string>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/piggy/piggy_figure.h"
#include "store/system_porting.h"

namespace {
std::string Txt(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
}  // namespace

void UIPiggyBank::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UIPiggyBank::RefreshContent() {
    PiggyBankModel& model = PiggyBankModel::Instance();
    engine::Button* collect = buttonCollect.Get();
    // Off first, so each status other than ReadyToBuy and Full leaves the button off without a
    // branch of its own.
    if (collect) collect->SetInteractable(false);
    SetText(textGemsCount, std::to_string(model.CurrentGems()));
    PiggyFigure* figure = skeletonGraphicPiggy.Get();
    if (figure) figure->SetAnimation("animation", false);
    SetText(textDes, Txt(96));

    const PiggyStatus status = model.GetStatus();
    if (status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full) {
        const bool full = status == PiggyStatus::Full;
        SetText(textBold, Txt(full ? 160 : 158));
        SetText(textInfo, Txt(full ? 161 : 159));
        // Not while its purchase is under way in the host's store: a second one would pay nothing.
        if (collect) collect->SetInteractable(!SystemPorting::PurchaseUnderWay(PiggyBankModel::kProduct));
        if (figure) figure->SetAnimation(full ? "animation" : "standy", true);
        if (full) SetText(textDes, Txt(3));
    } else {
        SetText(textBold, Txt(156));
        SetText(textInfo, Txt(157));
    }
}

void UIPiggyBank::OnButtonCollectTaped() {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    // Checked again at the tap, because the button shows only what was true at the last refresh.
    if (!PiggyBankModel::Instance().CanBuy() || SystemPorting::PurchaseUnderWay(PiggyBankModel::kProduct))
        return;
    SystemPorting::BuyItem(PiggyBankModel::kProduct);
    RefreshContent();
    // The button comes back if the host's store never answers (the player cancelled there).
    Invoke("RefreshAfterPurchase", static_cast<float>(SystemPorting::kPurchaseAnswerSeconds),
           [this] { RefreshContent(); });
}

void UIPiggyBank::NotifyUserHaveBought() {
    PiggyBankModel& model = PiggyBankModel::Instance();
    // Copied before the model is emptied below: the popup's text and the payment both need the old
    // count.
    const int saved = model.CurrentGems();
    UISuccessful::SetType(UISuccessfullType::Coins, Txt(22),
                          Txt(23) + " " + std::to_string(saved) + " " + Txt(49));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    DataManager::ChangeGoldCount(saved);
    model.SetCurrentGems(0);
    model.SetPiggyBought();
    // A closed panel needs no redraw here, since OnEnter refreshes it at its next opening.
    if (UIPiggyBank* panel = Instance(); panel != nullptr && panel->isActive) panel->RefreshContent();
}
