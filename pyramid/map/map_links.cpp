/*
 * Passes the map's requests on to the reward panels, and decides from the stored star count
 * whether the meter's tap opens the star bonus box or only its information panel.
 */
#include "pyramid/map/map_links.h"

#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/map/star_bonus_meter.h"
#include "rewards/boxes/panel_box_bonus.h"
#include "rewards/boxes/panel_box_info.h"
#include "rewards/boxes/panel_star_bonus.h"

namespace MapLinks {

CORVANE_RESET_AT_START(rateThenPlay);

engine::Signal<>& OnOpenBox() {
    return PanelBoxBonus::OnOpenBox;
}

void OpenLevelBox(std::function<void()> onDone) {
    PanelBoxBonus::Open(std::move(onDone));
}

void OpenBoxInfo(int level) {
    PanelBoxInfo::Open(level);
}

void OpenStarBonus() {
    if (DataManager::GetStarBonusStarCount() < StarBonusMeter::kFull) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::StarBonusInfo);
        return;
    }
    // The box's row advances when its payout starts; only then are the meter's stars spent.
    const int row = DataManager::GetStarBonusIndex();
    // A box closed unpaid leaves the row unchanged, so no stars are spent. Subtracting kFull
    // rather than setting zero keeps the stars beyond a full meter.
    PanelStarBonus::Open([row] {
        if (DataManager::GetStarBonusIndex() != row)
            DataManager::ChangeStarBonusStarCount(-StarBonusMeter::kFull);
    });
}

}  // namespace MapLinks
