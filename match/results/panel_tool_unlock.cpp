/*
 * Presents one tool, unlocks it and hands out copies of it. Cliam and Video both close the panel,
 * add one copy and may point at the tool's slot; Video also starts an advert whose result comes
 * back later through the static OnVideoWatched. The statics toolIndex, showTip and videoTool_
 * carry the request from the opener to the buttons and on to that late report.
 */
#include "match/results/panel_tool_unlock.h"

#include "engine/core/log.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/scene/pyramid_controller.h"
#include "localisation/multi_language.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(PanelToolUnLock::toolIndex, PanelToolUnLock::showTip);

// The bounds match the seven entries of toolSprite, so an index that passes can be used on the
// array directly.
bool PanelToolUnLock::ValidTool() {
    if (toolIndex >= 0 && toolIndex <= 6) return true;
    engine::log::Error("PanelToolUnLock: no tool {}", toolIndex);
    return false;
}

void PanelToolUnLock::GetData() {
    PanelBase::GetData();
    if (auto* image = toolImage.Get()) image->gameObject().SetActive(true);
}

void PanelToolUnLock::OnEnter() {
    PanelBase::OnEnter();
    if (auto* image = toolImage.Get()) {
        image->gameObject().SetActive(true);
        if (ValidTool()) {
            image->SetSprite(ArtLibrary::Get(toolSprite[static_cast<std::size_t>(toolIndex)]));
            image->SetNativeSize();
        }
    }
    const bool ready = SystemNotify::isVideoReady;
    if (auto* text = textX2Button.Get())
        text->SetText(MultiLanguage::GetLanguageStringById(ready ? 168 : 169));
    if (auto* button = buttonX2.Get()) {
        button->SetInteractable(ready);
        button->gameObject().SetActive(ready);
    }
}

void PanelToolUnLock::OnExit() {
    PanelBase::OnExit();
    ShowUnLock();
}

// A status of false means not locked. Exit and OnExit both come here, and storing the same value
// again changes nothing.
void PanelToolUnLock::ShowUnLock() {
    if (ValidTool()) DataManager::SetToolStatus(toolIndex, false);
}

void PanelToolUnLock::Exit() {
    ShowUnLock();
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

void PanelToolUnLock::Cliam() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (!ValidTool()) return;
    // Copied because toolIndex is shared and may be set anew once the panel closes.
    const int tool = toolIndex;
    DataManager::SetToolStatus(tool, false);
    Exit();
    DataManager::ChangeToolCount(tool, 1);
    PointAtTool(tool);
}

void PanelToolUnLock::Video() {
    if (!SystemNotify::isVideoReady) {
        UITips::content = MultiLanguage::GetLanguageStringById(63);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return;
    }
    if (!ValidTool()) return;
    const int tool = toolIndex;
    Exit();
    // Stored before the advert opens, so a report that arrives during that call already finds its
    // tool.
    videoTool_ = tool;
    SystemNotify::videoBonusType = kVideoBonusType;
    SystemPorting::OpenVideoAd();
    DataManager::ChangeToolCount(tool, 1);
    PointAtTool(tool);
}

void PanelToolUnLock::PointAtTool(int tool) {
    // Only the pyramid mode's start-of-level offer asks for the pointer to the tool's slot.
    if (!showTip) return;
    // Cleared on use, so one offer gives one arrow.
    showTip = false;
    if (PyramidController* pyramid = PyramidController::instance()) pyramid->ShowToolArrow(tool);
}

void PanelToolUnLock::OnVideoWatched() {
    if (videoTool_ < 0) {
        engine::log::Info("PanelToolUnLock: a watched video nobody here asked for; nothing granted");
        return;
    }
    const int tool = videoTool_;
    // Cleared before the grant: a second report finds -1 and gives nothing.
    videoTool_ = -1;
    SystemNotify::GrantToolUnlockVideo(tool);
}
