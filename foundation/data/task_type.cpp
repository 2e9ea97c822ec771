/*
 * Converts between a TaskType and its stored text through one array, so both directions share the
 * same spelling.
 */
#include "foundation/data/task_type.h"

#include <array>

namespace {

// The position is the enumerator's value: WinCount is 9 and "WinCount" sits at index 9. Reordering
// either side alone would change what stored names mean.
constexpr std::array<std::string_view, 11> kNames = {"CardJ",     "CardQ",     "CardK",    "CardA",
                                                     "CardSpade", "CardHeart", "CardClub", "CardDiamond",
                                                     "PlayCount", "WinCount",  "SeedCount"};

}  // namespace

std::string_view TaskTypeName(TaskType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<TaskType> ParseTaskType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TaskType>(i);
    return std::nullopt;
}
