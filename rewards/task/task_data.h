#pragma once
// The rotating level tasks, their texts in the twenty languages and the jackpot's invented winners, from
// the packaged XML resource "TaskData".
//
// Format: root element TaskData. Its children Task1, Task2, ... TaskN (the list ends at the first missing
// number) each hold TaskType (a TaskType member name), Time (minutes, at least 1), Count (the target, at
// least 1), BonusValue (the reward amount, at least 1) and BonusType (a reward-slot name: Gold, Life,
// Joker, Add5Card, Hammer, Rocket, CardsFaceup, SeeNextCard, RemoveAllBlockers, Undo). A task element that
// breaks any of these is skipped (and named in `skipped`); the others keep their order.
//
// Texts holds one Language element per language (attribute name, the stored language names), each with
// eleven Task elements (attribute type, by TaskType) and ten Bonus elements (attribute type, by reward
// slot): formats holding "{0}" once. English must be complete; an entry another language lacks, or
// writes without "{0}", reads as the English one. WinnerNames holds Name elements.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/task_type.h"

struct TaskData {
    static constexpr int kLanguages = 20;
    static constexpr int kTaskTypes = 11;
    static constexpr int kBonusTypes = 10;
    static constexpr std::array<std::string_view, kBonusTypes> kBonusTypeNames = {
        "Gold",   "Life",        "Joker",       "Add5Card",          "Hammer",
        "Rocket", "CardsFaceup", "SeeNextCard", "RemoveAllBlockers", "Undo"};

    struct Task {
        TaskType type = TaskType::PlayCount;
        int time = 0;        // minutes
        int count = 0;       // target, at least 1
        int bonusValue = 0;  // reward amount
        int bonusType = 0;   // reward slot, 0 to 9
    };

    std::vector<Task> tasks;
    // The element names of the task elements that were skipped, with why.
    std::vector<std::string> skipped;
    // [language][TaskType] and [language][reward slot]: formats with "{0}".
    std::array<std::array<std::string, kTaskTypes>, kLanguages> taskText;
    std::array<std::array<std::string, kBonusTypes>, kLanguages> bonusText;
    std::vector<std::string> winnerNames;

    // Nullopt (with the reason in `error`) for text that is no TaskData at all, or whose English texts
    // are incomplete.
    static std::optional<TaskData> Parse(std::string_view text, std::string* error);
    // The slot of a reward-slot name.
    static std::optional<int> ParseBonusType(std::string_view name);
    // The format with "{0}" replaced by the value.
    static std::string Format(std::string_view format, int value);
};
