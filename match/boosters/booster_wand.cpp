/*
 * Keeps one static armed flag and offers it to the board through two callbacks: isWandArmed reads
 * the flag, and wandTap passes a tapped card on to CorvaneBoosters. Changes to the flag go through
 * SetIsChecked, which also redraws the hint, so flag and picture stay together.
 */
#include "match/boosters/booster_wand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "match/board/corvane.h"
#include "match/boosters/corvane_boosters.h"
#include "match/card_controller.h"

// A new run starts with the wand not armed (no wand is published then, so nothing is redrawn).
[[maybe_unused]] static const bool kWandResetRegistered =
    process_reset::OnReset([] { BoosterWand::SetIsChecked(false); });

namespace {

void PlayEffect(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

void BoosterWand::OnEnable() {
    SetIsChecked(false);
}

void BoosterWand::OnDisable() {
    SetIsChecked(false);
}

void BoosterWand::Start() {
    Corvane* corvane = Corvane::Instance();
    if (!corvane) {
        engine::log::Error("BoosterWand: no board on the game screen; the wand stays unarmed");
        return;
    }
    // Neither callback captures this component; they use static state, so they do not depend on
    // the wand object that set them.
    corvane->isWandArmed = [] { return BoosterWand::IsChecked(); };
    // The wand disarms before the removal is tried, so a refused tap, such as one while another
    // wand removal runs, uses up the arming too.
    corvane->wandTap = [](CardController& card) {
        SetIsChecked(false);
        CorvaneBoosters* boosters = CorvaneBoosters::Instance();
        if (!boosters || !boosters->RemoveTableCardByWand(card))
            engine::log::Warn("BoosterWand: the wand cannot act now");
    };
}

void BoosterWand::SetIsChecked(bool checked) {
    isChecked_ = checked;
    if (BoosterWand* wand = Instance()) wand->RefreshContent();
}

void BoosterWand::RefreshContent() {
    if (objUseTip) objUseTip->SetActive(isChecked_);
    if (objArmed) objArmed->SetActive(isChecked_);
}

void BoosterWand::OnButtonBoosterTaped() {
    PlayEffect("button_taped");
    SetIsChecked(!isChecked_);
}

void BoosterWand::OnButtonCloseTaped() {
    PlayEffect("button_taped");
    SetIsChecked(false);
}
