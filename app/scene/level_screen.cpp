#include "app/scene/screen_parts.h"
#include "app/scene/screens.h"
#include "engine/ui/image.h"
#include "levelscene/prefabs/level_scene_prefab.h"

namespace app {

using engine::GameObject;

// The level scene: the backdrop, then the menu with its level map, chests, icons, play button and tab
// bar. The scenery and the coin and gold-card counters are added by the scene assembly.
GameObject& BuildLevelScreen(GameObject& canvas) {
    GameObject& level = FullScreen(canvas, "objLevel");
    Picture(FullScreen(level, "Background"), "bg/level").raycastTarget = false;
    BuildLevelSceneContent(level);
    return level;
}

}  // namespace app
