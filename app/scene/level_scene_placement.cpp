#include "app/scene/screens.h"
#include "engine/core/game_object.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/level_scene_links.h"
#include "levelscene/menu/menu.h"
#include "levelscene/prefabs/level_panels.h"
#include "levelscene/prefabs/title_prefab.h"
#include "levelscene/settings/panel_pause.h"

namespace app {

// The title comes first: the level group waits, hidden, until the title's Play switches to it (or the
// intro dialogue goes straight into the first level).
void PlaceLevelScene(engine::GameObject& level, engine::GameObject& /*managers*/) {
    RegisterLevelScenePanels();
    RegisterRewardPanels();

    // Both slots are static state, so they work before the hidden menu has been created.
    PanelLinks::setSettingsType = [](bool inGame) {
        PanelPause::type = inGame ? SettingType::Game : SettingType::Level;
    };
    LevelSceneLinks::setNextActionPopUpPlayPanel = [] { Menu::nextAction = LevelNextAction::PopUpPlayPanel; };

    engine::GameObject* canvas = level.parent();
    if (!canvas) return;
    engine::GameObject* game = canvas->FindChild("objGame");
    BuildTitleScreen(*canvas, {&level, game});
    level.SetActive(false);
}

}  // namespace app
