#pragma once
// The pyramid map's login calendar, built as the child "UIDailyLogin" of the first framework's root: the
// level scene's calendar of the second framework is the packaged object of that name, so this one lies
// where the first framework looks before it loads anything.
namespace engine {
class GameObject;
}
class PanelDaily;

PanelDaily& BuildPanelDaily(engine::GameObject& panelManager);
