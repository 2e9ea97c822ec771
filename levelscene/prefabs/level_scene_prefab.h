#pragma once
// The level scene's own objects on the level group: the menu (on the group itself, so it runs each time
// the group is shown), the level map, the caption and the play button, the chests, the calendar and spin
// icons, the lives, the tab bar and the star-flight markers.
namespace engine {
class GameObject;
}

void BuildLevelSceneContent(engine::GameObject& level);
