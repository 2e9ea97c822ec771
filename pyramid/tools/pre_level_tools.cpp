/*
 * Keeps the player's choices for the coming level as flags in LevelToolPicks, which the level's
 * start reads and clears. A pick indexes the flags and, with kFirstTool added, gives the tool
 * whose lock and count apply, so pick 2 is tool 5.
 */
#include "pyramid/tools/pre_level_tools.h"

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "match/board/level_tool_picks.h"

namespace pyramid {
namespace {

bool Valid(int pick) {
    if (pick >= 0 && pick < PreLevelTools::kPicks) return true;
    engine::log::Error("PreLevelTools: no pick {}", pick);
    return false;
}

}  // namespace

bool PreLevelTools::Pick(int pick, bool on) {
    if (!Valid(pick)) return false;
    const int tool = pick + kFirstTool;
    if (on && (DataManager::IsToolLocked(tool) || DataManager::GetToolCount(tool) < 1)) return false;
    LevelToolPicks::isUseLevelTool[static_cast<std::size_t>(pick)] = on;
    return true;
}

bool PreLevelTools::Picked(int pick) {
    return Valid(pick) && LevelToolPicks::isUseLevelTool[static_cast<std::size_t>(pick)];
}

// The flags stay set, because GameManager::LevelTools still has to read them; a second call would
// therefore charge again.
void PreLevelTools::SpendPicks() {
    for (int pick = 0; pick < kPicks; ++pick) {
        if (!LevelToolPicks::isUseLevelTool[static_cast<std::size_t>(pick)]) continue;
        DataManager::ChangeToolCount(pick + kFirstTool, -1);
        engine::PlayerPrefs::SetInt("ToolUseCount", engine::PlayerPrefs::GetInt("ToolUseCount", 0) + 1);
    }
}

void PreLevelTools::Clear() {
    LevelToolPicks::isUseLevelTool = {};
}

}  // namespace pyramid
