/*
 * Draws the button from the tool's lock, free state and count, and redraws it when DataManager
 * signals a change. A tap either opens the shop or spends first and acts second: CanUseNow rules
 * out what is known to fail, the tool is charged, and UseBooster passes the work to the board. A
 * false result from there gives the charge back.
 */
#include "match/boosters/booster_bottom.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_base.h"
#include "foundation/panels/panel_manager.h"
#include "match/board/corvane.h"
#include "match/boosters/booster_firework.h"
#include "match/boosters/corvane_boosters.h"
#include "match/boosters/tool_bar_slots.h"
#include "store/shops/panel_tool_shop.h"
#include "store/system_porting.h"

namespace {

const engine::Color kLockedTint(0.8f, 0.8f, 0.8f, 1);

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

void PlaySound(SoundName sound) {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(sound);
}

}  // namespace

void BoosterBottom::OnEnable() {
    // The lambdas hold this button, so both connections are kept and cut in OnDisable; otherwise a
    // signal could reach a button that is gone.
    toolUnlock_ = DataManager::actionToolUnlock.Connect([this] { RefreshContent(); });
    toolChange_ = DataManager::OnToolChange.Connect([this] { RefreshContent(); });
    RefreshContent();
}

void BoosterBottom::OnDisable() {
    toolUnlock_.Disconnect();
    toolChange_.Disconnect();
}

bool BoosterBottom::IsStillFree() const {
    // A button with no objUnlimited never counts as free and charges as usual.
    return objUnlimited && tool_bar::IsToolStillFree(boosterId);
}

void BoosterBottom::RefreshContent() {
    const int count = DataManager::GetToolCount(boosterId);
    if (count > 0 && textCount) textCount->SetText(std::to_string(count));
    // The lock comes before the free state and the count: a locked tool hides all three markers
    // even when some are owned.
    if (DataManager::IsToolLocked(boosterId)) {
        if (image) image->SetColor(kLockedTint);
        if (button) button->SetInteractable(false);
        Show(objHave, false);
        Show(objNo, false);
        Show(objUnlimited, false);
        return;
    }
    if (image) image->SetColor(engine::Color::White());
    if (button) button->SetInteractable(true);
    if (IsStillFree()) {
        Show(objHave, true);
        Show(objNo, false);
        if (textCount) textCount->SetText("\u221e");
        Show(objUnlimited, true);
        return;
    }
    Show(objUnlimited, false);
    Show(objHave, count > 0);
    Show(objNo, count <= 0);
}

void BoosterBottom::OnButtonTaped() {
    if (DataManager::IsToolLocked(boosterId)) return;
    if (DataManager::GetToolCount(boosterId) <= 0) {
        PlaySound(SoundName::button_taped);
        // Set before the panel is entered, so the shop can open on this tool.
        PanelToolShop2::toolIndex = boosterId;
        if (PanelManager* panels = PanelManager::instance()) {
            panels->EnterPanel(PanelType::ToolShop2);
        } else {
            engine::log::Error("BoosterBottom: no panel manager to open the booster shop");
        }
        return;
    }
    if (!CanUseNow()) {
        engine::log::Warn("BoosterBottom: tool {} cannot be used now", boosterId);
        return;
    }
    PlaySound(SoundName::UseTool);
    // Asked once and kept, so the charge and any refund agree even if the free period ends in
    // between.
    const bool paid = !IsStillFree();
    if (paid) DataManager::ChangeToolCount(boosterId, -1);
    engine::PlayerPrefs::SetInt("ToolUseCount", engine::PlayerPrefs::GetInt("ToolUseCount") + 1);
    if (PanelManager* panels = PanelManager::instance()) {
        PanelBase* top = panels->TopPanel();
        // The continue panel is closed only when it is on top, since ExitPanel is not told which
        // panel to leave.
        if (top && top->gameObject().name() == "PanelContinue") panels->ExitPanel();
    }
    // The reported name counts from one: booster 6 is sent as "tool7".
    SystemPorting::OnUse("tool" + std::to_string(boosterId + 1), 1);
    // A booster the board could not take after all is given back.
    if (!UseBooster(paid) && paid) DataManager::ChangeToolCount(boosterId, 1);
}

bool BoosterBottom::CanUseNow() const {
    CorvaneBoosters* boosters = CorvaneBoosters::Instance();
    switch (boosterId) {
        case kJoker:
        case kAddFive:
            return boosters && Corvane::Instance();
        case kUndo:
            // Only the board is required here. Whether there is a move to take back shows in the
            // result of Undo, and a false there returns the tool.
            return Corvane::Instance() != nullptr;
        case kFireworks:
            // A second firework is refused while one is running, before anything is spent.
            return boosters && Corvane::Instance() && BoosterFirework::Instance() &&
                   !boosters->fireworksRunning();
        default:
            // An id not listed above is stopped here, so it is never charged.
            return false;
    }
}

bool BoosterBottom::UseBooster(bool paid) {
    CorvaneBoosters* boosters = CorvaneBoosters::Instance();
    Corvane* corvane = Corvane::Instance();
    engine::Transform& from = startPos ? *startPos : transform();
    switch (boosterId) {
        case kJoker:
            if (boosters) {
                const engine::Vec3 at = from.position();
                return boosters->AddJokerToReserveCards(at.x, at.y, at.z, true);
            }
            break;
        case kAddFive:
            if (boosters) {
                return boosters->AddFiveCardsToLeftCards();
            }
            break;
        case kUndo:
            if (corvane) {
                return corvane->Undo();
            }
            break;
        case kFireworks: {
            BoosterFirework* firework = BoosterFirework::Instance();
            if (boosters && firework) {
                const int tool = boosterId;
                // With no target, the tool spent comes back; a free use gave nothing to give back.
                std::function<void()> refund;
                // Captures the tool number and not the button, so the refund still works if the
                // button is destroyed before it is called. For a free use the function stays
                // empty.
                if (paid) refund = [tool] { DataManager::ChangeToolCount(tool, 1); };
                return boosters->UseFireworks(from, firework->rocket, firework->blast, std::move(refund));
            }
            break;
        }
        default:
            return false;
    }
    // Reached when an object the tool needs is missing; the false makes OnButtonTaped return a
    // paid tool.
    engine::log::Error("BoosterBottom: tool {} has nothing on the board to act on", boosterId);
    return false;
}
