/*
 * Runs the game-wide undo button, which takes a stored charge if there is one and otherwise coins
 * at a price that climbs with each purchase. A press tries the undo first and charges only when it
 * succeeded; too few coins open the shop instead. Signals from CorvaneUndo and the end of a press
 * both redraw the button from DataManager's counts and the undo stack.
 */
#include "match/boosters/booster_undo.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/corvane.h"
#include "match/undo/corvane_undo.h"
#include "store/system_porting.h"

// The price is static and outlives any single button, so its reset is registered here rather than
// left to the component.
CORVANE_RESET_AT_START(BooosterUndo::unDoPrice);

namespace {

const engine::Color kDisabledTint(0.8f, 0.8f, 0.8f, 1);
const char* kUndoItem = "tool8";

void PlaySound(SoundName sound) {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(sound);
}

}  // namespace

void BooosterUndo::OnEnable() {
    undoChange_ = CorvaneUndo::actionChange().Connect([this] { RefreshContent(); });
    canUndoChange_ = CorvaneUndo::canUndoChanged().Connect([this] { RefreshContent(); });
    RefreshContent();
}

void BooosterUndo::OnDisable() {
    undoChange_.Disconnect();
    canUndoChange_.Disconnect();
}

void BooosterUndo::RefreshContent() {
    const int charges = DataManager::GetUnDoCount();
    if (charges > 0 && textCount) textCount->SetText(std::to_string(charges));
    if (objHave) objHave->SetActive(charges > 0);
    if (objNo) objNo->SetActive(charges <= 0);
    if (textPrice) textPrice->SetText(std::to_string(unDoPrice));
    // Only an empty undo stack disables the button. Lack of coins does not, because a press is
    // then the way into the shop.
    const bool any = !CorvaneUndo::Empty();
    if (image) image->SetColor(any ? engine::Color::White() : kDisabledTint);
    if (button) button->SetInteractable(any);
}

// The scene's current game decides which board undoes. False means that nothing was undone, and
// the caller then charges nothing.
bool BooosterUndo::UseBooster() {
    if (SceneMngr::currrentGame == CurrentGame::SolitairePyramid) {
        PyramidController* pyramid = PyramidController::instance();
        return pyramid != nullptr && pyramid->UnDo();
    }
    Corvane* corvane = Corvane::Instance();
    if (!corvane) {
        engine::log::Error("BooosterUndo: no board to undo on");
        return false;
    }
    return corvane->Undo();
}

void BooosterUndo::OnButtonTaped() {
    if (DataManager::GetUnDoCount() > 0) {
        // A charge is spent, and the use reported, only for an undo that took place.
        if (UseBooster()) {
            PlaySound(SoundName::UseTool);
            SystemPorting::OnUse(kUndoItem, 1);
            DataManager::ChangeUnDoCount(-1);
        }
    } else if (DataManager::GetGoldCount() < unDoPrice) {
        PlaySound(SoundName::button_taped);
        if (PanelManager* panels = PanelManager::instance()) {
            panels->EnterPanel(PanelType::GoldShop);
        } else {
            engine::log::Error("BooosterUndo: no panel manager to open the coin shop");
        }
    } else if (UseBooster()) {
        SystemPorting::SendStatisticsToAndroid("UnDo");
        PlaySound(SoundName::button_taped);
        // Deducted before the price is raised; the other way round, this undo would cost the next
        // one's price.
        DataManager::ChangeGoldCount(-unDoPrice);
        unDoPrice += kPriceStep;
        SystemPorting::OnExchange(kUndoItem, 1);
        SystemPorting::OnUse(kUndoItem, 1);
    }
    // The undo's own signals can redraw the button before the charge or coins are taken, so it is
    // drawn again with the final numbers.
    RefreshContent();
}
