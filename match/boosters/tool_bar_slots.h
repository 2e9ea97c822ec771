#pragma once
// The in-play tool bar's order: tools 0, 1, 2, 6, 3, 4, 5 sit in slots 0 to 6. A tool stays free to use
// ("booster_is_unlimited" + slot is 0 or missing) until the won panel marks its slot as limited.
#include <array>
#include <string>

#include "engine/storage/preference_store.h"

namespace tool_bar {

inline constexpr std::array<int, 7> kToolOfSlot{0, 1, 2, 6, 3, 4, 5};

// The slot of a tool; -1 for a tool that has none (the undo, 7).
inline int SlotOfTool(int toolIndex) {
    for (int slot = 0; slot < static_cast<int>(kToolOfSlot.size()); ++slot)
        if (kToolOfSlot[static_cast<std::size_t>(slot)] == toolIndex) return slot;
    return -1;
}

inline std::string UnlimitedKey(int slot) {
    return "booster_is_unlimited" + std::to_string(slot);
}

// A tool without a slot is never free.
inline bool IsToolStillFree(int toolIndex) {
    const int slot = SlotOfTool(toolIndex);
    return slot >= 0 && engine::PlayerPrefs::GetInt(UnlimitedKey(slot)) == 0;
}

}  // namespace tool_bar
