#pragma once
// What the level map asks of the level boxes it opens (the level box, its information panel and the
// star bonus box live with the rewards).
#include <functional>

#include "engine/core/signal.h"

namespace MapLinks {

// Raised when a level box has been opened and claimed; the map's chests redraw and the next chest that
// waits for its turn becomes current.
engine::Signal<>& OnOpenBox();
// Opens the level box panel for the current chest.
void OpenLevelBox();
// Opens the chest information panel naming `level`.
void OpenBoxInfo(int level);

// Filled by the scene: the level boxes' own openers (the level box panel with what happens once its road
// is over, the information panel of a level), and the rating prompt's "open the level start panel once
// you close" flag. Empty: the map opens the panels by their type alone.
inline std::function<void(std::function<void()> onDone)> openLevelBox;
inline std::function<void(int level)> openBoxInfo;
inline std::function<void()> rateThenPlay;

}  // namespace MapLinks
