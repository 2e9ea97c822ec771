#pragma once
// The kind of the rotating level task, stored by member name under LevelTaskType ("WinCount").
#include <optional>
#include <string_view>

enum class TaskType {
    CardJ = 0,
    CardQ = 1,
    CardK = 2,
    CardA = 3,
    CardSpade = 4,
    CardHeart = 5,
    CardClub = 6,
    CardDiamond = 7,
    PlayCount = 8,
    WinCount = 9,
    SeedCount = 10,
};

std::string_view TaskTypeName(TaskType type);
// The member of that exact name (case-sensitive); nullopt for any other text.
std::optional<TaskType> ParseTaskType(std::string_view name);
