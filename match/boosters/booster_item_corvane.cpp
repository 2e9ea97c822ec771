/*
 * Draws one booster slot from the state held in BoosterModelCV and turns a click into a pick, a
 * purchase or an immediate use. Signals from the model, and from CorvaneUndo for the Undo kind,
 * lead back to the refresh methods, so the slot keeps no copy of the count or the picked flag. A
 * click passes the refusals first, then the payment, and in play ends in UseBooster. The order
 * matters because gems are taken before the effect runs, while an owned booster is deducted after
 * it.
 */
#include "match/boosters/booster_item_corvane.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "match/board/corvane.h"
#include "match/boosters/booster_firework.h"
#include "match/boosters/corvane_boosters.h"
#include "match/boosters/data_manager_corvane.h"
#include "match/undo/corvane_undo.h"

namespace {

// Null is accepted because some references are optional; a slot built without a check mark simply
// has none to toggle.
void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

void PlayEffect(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

// Must agree with the switches in CanUseNow and UseBooster: a kind added here but not there would
// look usable and then be refused on every click.
bool BoosterItemCorvane::ActsInPlay(BoosterTypeCV kind) {
    return kind == BoosterTypeCV::Wild || kind == BoosterTypeCV::Undo || kind == BoosterTypeCV::Fireworks;
}

void BoosterItemCorvane::OnEnable() {
    BoosterModelCV& model = BoosterModelCV::Instance();
    if (isInGameUse) {
        // A pick has no meaning in play, where a click uses the booster at once. The flag is
        // cleared before the signals are connected, so this slot does not react to its own write.
        model.SetChecked(type, false);
    } else {
        // Time passing raises no signal, so outside play a one-second timer redraws the countdown
        // of unlimited use and notices when it ends.
        InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
    }
    RefreshContent();
    changed_ = model.OnChangeBoosterType.Connect([this] { OnBoosterChanged(); });
    added_ = model.actionAddCountOrTime.Connect([this] { RefreshContent(); });
    if (type == BoosterTypeCV::Undo) {
        canUndo_ = CorvaneUndo::canUndoChanged().Connect([this] { RefreshButtonEnable(); });
        undoStack_ = CorvaneUndo::actionChange().Connect([this] { RefreshButtonEnable(); });
    }
}

// The callbacks capture this, so they are cut here and made again by the next OnEnable; a second
// enable without this would run each refresh twice.
void BoosterItemCorvane::OnDisable() {
    CancelInvoke("RefreshContent");
    changed_.Disconnect();
    added_.Disconnect();
    canUndo_.Disconnect();
    undoStack_.Disconnect();
}

// Picks the first state that applies: locked or inert, unlimited, none owned, owned. Objects keep
// their visibility between calls, so each branch also hides what the other states show.
void BoosterItemCorvane::RefreshContent() {
    BoosterModelCV& model = BoosterModelCV::Instance();
    const bool inert = isInGameUse && !ActsInPlay(type);
    if (!model.IsUnLocked(type) || inert) {
        // Locked, or a kind with nothing to do in play: shown grey and never charged.
        if (buttonBooster) buttonBooster->SetInteractable(false);
        if (buttonImage) buttonImage->SetMaterial(engine::UiMaterial::Grey);
        if (booterItemsImage) booterItemsImage->SetMaterial(engine::UiMaterial::Normal);
        Show(objUnlimited, false);
        Show(haveBooster, false);
        Show(noBoooster, false);
        return;
    }
    if (buttonBooster) buttonBooster->SetInteractable(true);
    if (buttonImage) buttonImage->SetMaterial(engine::UiMaterial::Normal);
    if (booterItemsImage) booterItemsImage->SetMaterial(engine::UiMaterial::Normal);
    const int left = model.GetUnlimitedLeftTime(type);
    if (left > 0) {
        Show(objUnlimited, true);
        Show(haveBooster, false);
        Show(noBoooster, false);
        if (textUnlimitedTime) textUnlimitedTime->SetText(Utility::GetTimeSting(static_cast<float>(left)));
        // During unlimited time there is nothing to pick or pay for, so the button is off; the
        // click handler refuses this state as well.
        if (buttonBooster) buttonBooster->SetInteractable(false);
        return;
    }
    Show(objUnlimited, false);
    const int count = model.GetCount(type);
    if (count <= 0) {
        Show(haveBooster, false);
        Show(noBoooster, true);
        return;
    }
    Show(haveBooster, true);
    Show(noBoooster, false);
    if (textHaveCount) textHaveCount->SetText(std::to_string(count));
    const bool picked = model.IsChecked(type);
    if (isInGameUse && canvas) canvas->SetSortingLayerName(picked ? "Slot" : "Default");
    Show(objHaveCheck, picked && !isInGameUse);
    // Runs last because the button was switched on unconditionally above; for Undo in play the
    // undo state has the final word.
    if (type == BoosterTypeCV::Undo && isInGameUse) RefreshButtonEnable();
}

void BoosterItemCorvane::RefreshButtonEnable() {
    if (buttonBooster) buttonBooster->SetInteractable(CorvaneUndo::CanUndoNow());
}

void BoosterItemCorvane::OnBoosterChanged() {
    BoosterModelCV::Instance().IsChecked(type);
    RefreshContent();
}

// Asked before any payment. It tests the same objects UseBooster relies on, and for Fireworks also
// that no earlier volley is still running.
bool BoosterItemCorvane::CanUseNow() const {
    CorvaneBoosters* boosters = CorvaneBoosters::Instance();
    switch (type) {
        case BoosterTypeCV::Wild:
            return boosters && Corvane::Instance();
        case BoosterTypeCV::Undo:
            return Corvane::Instance() && CorvaneUndo::CanUndoNow();
        case BoosterTypeCV::Fireworks:
            return boosters && Corvane::Instance() && BoosterFirework::Instance() &&
                   !boosters->fireworksRunning();
        default:
            return false;
    }
}

void BoosterItemCorvane::OnButtonBoosterTyped() {
    BoosterModelCV& model = BoosterModelCV::Instance();
    if (type == BoosterTypeCV::Undo && !CorvaneUndo::CanUndoNow()) {
        engine::log::Info("######################can't undo ");
        return;
    }
    if (model.GetUnlimitedLeftTime(type) > 0) return;
    if (isInGameUse && !ActsInPlay(type)) {
        engine::log::Warn("BoosterItemCorvane: {} does nothing in play; not charged",
                          BoosterModelCV::KindName(type));
        return;
    }
    // This has to come before the payment below: gems are taken before UseBooster runs, so a
    // refusal found only then would already have cost the player.
    if (isInGameUse && !CanUseNow()) {
        engine::log::Warn("BoosterItemCorvane: {} cannot be used now", BoosterModelCV::KindName(type));
        return;
    }
    PlayEffect("button_taped");
    const int count = model.GetCount(type);
    if (count <= 0) {
        Show(haveBooster, false);
        Show(noBoooster, true);
        // With Fireworks at count 0, the wallet is asked for -290. If it refuses, nothing is
        // granted and the slot is just redrawn.
        const int price = model.GetPrice(type);
        DataManagerCorvane& wallet = DataManagerCorvane::Instance();
        const bool inGems = model.GetValuationType(type) == 1;
        const bool paid = inGems ? wallet.ChangeGemsCount(-price) : wallet.ChangeCoinsCount(-price);
        if (!paid) {
            RefreshContent();
            return;
        }
        if (isInGameUse && inGems) {
            // Bought for use right now: the count stays 0 (or 1, given back, if the board refused).
            if (!UseBooster()) model.ChangeCount(type, 1, false);
            RefreshContent();
            return;
        }
        // Reached when buying before a level: the booster becomes owned and is picked straight
        // away, so count 0 turns into 1 with the flag set.
        model.ChangeCount(type, 1, false);
        model.SetChecked(type, true);
    } else if (isInGameUse) {
        // Spent only after the effect reports success, so a refused use leaves the count alone.
        // Going from 1 to 0 also clears the picked flag inside ChangeCount.
        if (UseBooster()) model.ChangeCount(type, -1, false);
    } else {
        model.SetChecked(type, !model.IsChecked(type));
    }
    RefreshContent();
}

// A missing board object breaks out of the switch to the error log, while a kind with no effect in
// play returns false quietly. The caller reads false as "do not charge".
bool BoosterItemCorvane::UseBooster() {
    CorvaneBoosters* boosters = CorvaneBoosters::Instance();
    Corvane* corvane = Corvane::Instance();
    switch (type) {
        case BoosterTypeCV::Wild:
            if (boosters) {
                const engine::Vec3 at = transform().position();
                return boosters->AddJokerToReserveCards(at.x, at.y, at.z, true);
            }
            break;
        case BoosterTypeCV::Undo:
            if (corvane) return corvane->Undo();
            break;
        case BoosterTypeCV::Fireworks: {
            BoosterFirework* firework = BoosterFirework::Instance();
            if (boosters && firework) {
                // Every use in play was paid, with one of the count or with gems: with no target one
                // booster comes back to the mode's count.
                std::function<void()> refund = [] {
                    // Captures nothing, so it stays valid if this slot is gone when it is called.
                    // Passing true raises actionAddCountOrTime, which redraws the connected slots
                    // without help from the click handler.
                    BoosterModelCV::Instance().ChangeCount(BoosterTypeCV::Fireworks, 1, true);
                };
                return boosters->UseFireworks(transform(), firework->rocket, firework->blast,
                                              std::move(refund));
            }
            break;
        }
        default:
            return false;
    }
    engine::log::Error("BoosterItemCorvane: {} has nothing on the board to act on",
                       BoosterModelCV::KindName(type));
    return false;
}
