// The pyramid mode's level map, the switcher's level-map group, and its won, failed and retry panels,
// with what they reach of the screens above the pyramid mode: the rating prompt's "then play" flag and
// the host's videos of kinds 3 (seeds on the won panel) and 8 (the failed panel's offer).
#include "app/scene/screens.h"
#include "foundation/scene/scene_manager.h"
#include "levelscene/settings/panel_pause.h"
#include "pyramid/map/map_links.h"
#include "pyramid/map/map_prefab.h"
#include "pyramid/panels/panel_fail.h"
#include "pyramid/panels/panel_pass.h"
#include "pyramid/panels/pyramid_panels_prefab.h"
#include "store/notify/system_notify.h"

namespace app {

void PlacePyramidMap(engine::GameObject& canvas, SceneManager& switcher) {
    pyramid::BuildPyramidMap(canvas, switcher);
    pyramid::RegisterPyramidPanels();
    if (!switcher.playGo.empty())
        if (engine::GameObject* play = switcher.playGo.front().Get()) pyramid::PlaceLeaveButton(*play);
    MapLinks::rateThenPlay = [] { PanelRate::shoudPopUpPlay = true; };
    SystemNotify::SetVideoRewardHandler(3, [] {
        if (PanelPass* panel = PanelPass::Instance()) panel->OnSeedVideoWatched();
    });
    SystemNotify::SetVideoRewardHandler(8, [] {
        if (PanelFail* panel = PanelFail::Instance()) panel->OnVideoWatched();
    });
}

}  // namespace app
