/*
 * Shows the picture and the text of the tool chosen by the static toolIndex. OnEnter runs ShowTool
 * before the base entry, and Exit asks the panel manager to close the panel.
 */
#include "match/results/panel_tool_info.h"

#include "engine/core/log.h"
#include "foundation/art/art_library.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_manager.h"

CORVANE_RESET_AT_START(PanelToolInfo::toolIndex);

void PanelToolInfo::OnEnter() {
    ShowTool();
    PanelBase::OnEnter();
}

void PanelToolInfo::ShowTool() {
    // The index is public and signed, so it is checked before the cast; with 7 pictures, 0 to 6
    // pass.
    if (toolIndex < 0 || toolIndex >= static_cast<int>(toolSprite.size())) {
        engine::log::Error("PanelToolInfo: no tool {}", toolIndex);
        return;
    }
    const auto shown = static_cast<std::size_t>(toolIndex);
    if (auto* image = toolImage.Get()) {
        image->SetSprite(ArtLibrary::Get(toolSprite[shown]));
        image->SetNativeSize();
    }
    for (std::size_t i = 0; i < textGo.size(); ++i) {
        if (auto* o = textGo[i].Get()) o->SetActive(i == shown);
    }
}

void PanelToolInfo::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
