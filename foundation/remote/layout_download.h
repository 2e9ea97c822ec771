#pragma once
// The pyramid mode's level layouts fetched from the game's server into memory. The pyramid controller
// uses a cached text in place of the packaged layout of that level; the start-up fetches the layout of
// the highest open level and the level-start panel the one after the level about to be played. An entry
// is added once and never replaced or removed; the cache starts empty at every run. The text is kept as
// received: only the pyramid controller decrypts and reads it.
#include <map>
#include <string>

#include "engine/time/routine.h"

class LayoutDownload {
  public:
    LayoutDownload() = delete;

    // Level number → the downloaded layout text (DataManager.mapData).
    static inline std::map<int, std::string> mapData;

    // "/game_data/119/maps/Level007.txt": the level with at least three digits.
    static std::string LayoutPath(int level);
    // Fetches the layout of `level` into mapData. Ends at once for a level outside 1 to stageMax or one
    // already cached; a failed download stores nothing and is not tried again.
    static engine::Routine LoadMap(int level);
};
