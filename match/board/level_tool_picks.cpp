/*
 * Picking only sets a flag in one static array shared by the whole program; the owned count falls
 * later, in SpendPicks. Spending leaves the flags set, so the level can still read what was picked
 * until Clear runs.
 */
#include "match/board/level_tool_picks.h"

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"

// (Registered here too: a program without the match board still gets the picks cleared between tests.)
CORVANE_RESET_AT_START(LevelToolPicks::isUseLevelTool);

namespace {

bool Valid(int pick) {
    if (pick >= 0 && pick < LevelToolPicks::kPicks) return true;
    engine::log::Error("LevelToolPicks: no pick {}", pick);
    return false;
}

}  // namespace

bool LevelToolPicks::Pick(int pick, bool on) {
    if (!Valid(pick)) return false;
    const int tool = pick + kFirstTool;
    // Only switching on is checked against the lock and the count; switching off works for any
    // valid pick.
    if (on && (DataManager::IsToolLocked(tool) || DataManager::GetToolCount(tool) < 1)) return false;
    isUseLevelTool[static_cast<std::size_t>(pick)] = on;
    return true;
}

bool LevelToolPicks::Picked(int pick) {
    // An index out of range is simply not picked, without the error that Pick logs.
    return pick >= 0 && pick < kPicks && isUseLevelTool[static_cast<std::size_t>(pick)];
}

void LevelToolPicks::DropUnowned() {
    for (int pick = 0; pick < kPicks; ++pick)
        if (DataManager::GetToolCount(pick + kFirstTool) < 1)
            isUseLevelTool[static_cast<std::size_t>(pick)] = false;
}

void LevelToolPicks::SpendPicks() {
    for (int pick = 0; pick < kPicks; ++pick) {
        if (!isUseLevelTool[static_cast<std::size_t>(pick)]) continue;
        // The count is not checked again here, so stale picks need DropUnowned first.
        DataManager::ChangeToolCount(pick + kFirstTool, -1);
        engine::PlayerPrefs::SetInt("ToolUseCount", engine::PlayerPrefs::GetInt("ToolUseCount", 0) + 1);
    }
}

void LevelToolPicks::Clear() {
    isUseLevelTool = {};
}
