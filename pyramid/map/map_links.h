#pragma once
// What the level map asks of the map boxes it opens (the level box, its information panel and the star
// bonus box live with the rewards), and of the rating prompt above it.
#include <functional>

#include "engine/core/signal.h"

namespace MapLinks {

// Raised when a level box has been opened; the map's chests redraw.
engine::Signal<>& OnOpenBox();
// Opens the level box panel for the current chest; `onDone` runs once its road is over (closed unopened,
// or its reward paid out).
void OpenLevelBox(std::function<void()> onDone);
// Opens the chest information panel naming `level`.
void OpenBoxInfo(int level);
// The star-bonus meter's tap: with a full meter the star bonus box (its stars are spent once the box pays
// out), else the box shown as information.
void OpenStarBonus();

// Filled by the scene: the rating prompt's "open the level start panel once you close" flag.
inline std::function<void()> rateThenPlay;

}  // namespace MapLinks
