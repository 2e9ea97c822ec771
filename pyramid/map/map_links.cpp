#include "pyramid/map/map_links.h"

#include "engine/core/log.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_manager.h"

namespace MapLinks {

namespace {
engine::Signal<> openBox;
}

CORVANE_RESET_AT_START(openBox, openLevelBox, openBoxInfo, rateThenPlay);

engine::Signal<>& OnOpenBox() {
    return openBox;
}

void OpenLevelBox() {
    if (openLevelBox) {
        openLevelBox([] {});
        return;
    }
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::BoxBonus);
}

void OpenBoxInfo(int level) {
    if (openBoxInfo) {
        openBoxInfo(level);
        return;
    }
    engine::log::Info("LevelBox: the chest of level {} is still ahead", level);
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::BoxInfo);
}

}  // namespace MapLinks
