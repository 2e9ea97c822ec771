#pragma once
// What the game's screens ask of the level scene, which is built above them: the level scene's menu fills
// these slots when it is created. An empty slot means the menu is not in the scene; the caller then logs
// that and goes on without it.
#include <functional>

#include "foundation/core/process_reset.h"

struct LevelSceneLinks {
    // Menu.nextAction = NextAction.PopUpPlayPanel: back in the level scene, the popup chain starts the
    // next play through the play gate.
    static inline std::function<void()> setNextActionPopUpPlayPanel;
    CORVANE_RESET_MEMBERS_AT_START(setNextActionPopUpPlayPanel);  // empty again on a process reset

    static void Clear() { setNextActionPopUpPlayPanel = nullptr; }
};
