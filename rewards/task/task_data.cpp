/*
 * Turns the task list's XML text into a TaskData. Parse reads the numbered tasks, then the texts
 * by language, then the winner names. A faulty task is left out with its reason recorded, but a
 * missing English text fails the whole parse, because English fills the gaps of the other
 * languages. Format later puts a number into such a text.
 */
#include "rewards/task/task_data.h"

#include <pugixml.hpp>

#include "engine/core/strings.h"

namespace {

// A name's position is its row in taskText and bonusText, which LevelTask picks by the stored
// language index. The order must therefore agree with that index, and English must stay first as
// the fallback.
constexpr std::array<std::string_view, TaskData::kLanguages> kLanguageNames{
    "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",   "German",
    "Korean",  "Chinese", "Indian",     "Russian", "Italian", "Indonesian", "Turkish",
    "Dutch",   "Swedish", "Romanian",   "Polish",  "Greek",   "Hungarian"};
constexpr std::string_view kPlaceholder = "{0}";

std::string_view Trim(std::string_view text) {
    return engine::TrimBlanks(text, " \t\r\n");
}

std::optional<int> ParseInt(std::string_view text) {
    return engine::ParseStrictInt(Trim(text), {.plus = false});
}

// A missing child gives an empty view, because pugixml's null nodes answer with an empty string.
// The view points into the document and must not outlive it.
std::string_view Inner(const pugi::xml_node& parent, const char* name) {
    return parent.child(name).text().get();
}

// Why the task element cannot be used, or "" when it can.
std::string ReadTask(const pugi::xml_node& node, TaskData::Task& task) {
    // Checks stop at the first fault, so a refused task may be half filled; Parse keeps it only
    // when the reason is empty.
    const auto type = ParseTaskType(Trim(Inner(node, "TaskType")));
    if (!type) return "no known TaskType";
    task.type = *type;
    const auto time = ParseInt(Inner(node, "Time"));
    if (!time || *time < 1) return "Time is not a whole number of minutes from 1";
    task.time = *time;
    // LevelTask divides by this count, so 0 must not get through.
    const auto count = ParseInt(Inner(node, "Count"));
    if (!count || *count < 1) return "Count is not a whole number from 1";
    task.count = *count;
    const auto value = ParseInt(Inner(node, "BonusValue"));
    if (!value || *value < 1) return "BonusValue is not a whole number from 1";
    task.bonusValue = *value;
    const auto bonus = TaskData::ParseBonusType(Trim(Inner(node, "BonusType")));
    if (!bonus) return "no known BonusType";
    task.bonusType = *bonus;
    return "";
}

// Format replaces only the first placeholder, so "{0} of {0}" is refused here rather than shown
// half filled.
bool HasOnePlaceholder(std::string_view format) {
    const std::size_t at = format.find(kPlaceholder);
    return at != std::string_view::npos && format.find(kPlaceholder, at + 1) == std::string_view::npos;
}

// Fills one language's row, with `parse` turning a type name into a column. Unknown types and
// unsuitable texts are passed over, leaving the column as it was; of several good entries for one
// type, the last wins.
template <std::size_t N, class Parse>
void ReadTexts(const pugi::xml_node& language, const char* element, Parse parse,
               std::array<std::string, N>& row) {
    for (const pugi::xml_node& entry : language.children(element)) {
        // The attribute is not trimmed, unlike the element's text, so blanks around the name count
        // as part of it.
        const auto index = parse(entry.attribute("type").value());
        if (!index) continue;
        std::string_view text = Trim(entry.text().get());
        if (HasOnePlaceholder(text)) row[static_cast<std::size_t>(*index)] = std::string(text);
    }
}

// Gives ParseTaskType the same result type as ParseBonusType, so ReadTexts can use either.
std::optional<int> TaskIndex(std::string_view name) {
    const auto type = ParseTaskType(name);
    if (!type) return std::nullopt;
    return static_cast<int>(*type);
}

}  // namespace

// The result is the reward slot that LevelTask uses for its icon and amount. The match is exact,
// including case.
std::optional<int> TaskData::ParseBonusType(std::string_view name) {
    for (std::size_t i = 0; i < kBonusTypeNames.size(); ++i)
        if (kBonusTypeNames[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// "Win {0} levels" with 5 gives "Win 5 levels"; a text without the placeholder comes back
// unchanged.
std::string TaskData::Format(std::string_view format, int value) {
    std::string out(format);
    const std::size_t at = out.find(kPlaceholder);
    if (at != std::string::npos) out.replace(at, kPlaceholder.size(), std::to_string(value));
    return out;
}

// On failure the reason goes to `error`, which may be null; on success `error` is left untouched.
std::optional<TaskData> TaskData::Parse(std::string_view text, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<TaskData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) return fail(std::string("not XML: ") + parsed.description());
    const pugi::xml_node root = document.child("TaskData");
    if (!root) return fail("no TaskData element");

    TaskData data;
    for (int n = 1;; ++n) {
        const std::string name = "Task" + std::to_string(n);
        const pugi::xml_node node = root.child(name.c_str());
        // The first missing number ends the list: with Task1, Task2 and Task4, the last is not
        // read.
        if (!node) break;
        Task task;
        const std::string why = ReadTask(node, task);
        if (why.empty()) {
            data.tasks.push_back(task);
        } else {
            // A skipped task leaves no gap: if Task2 is faulty, Task3 becomes the second task.
            data.skipped.push_back(name + ": " + why);
        }
    }

    // Without a Texts element these loops do nothing, and the English check below then fails the
    // parse.
    const pugi::xml_node texts = root.child("Texts");
    for (const pugi::xml_node& language : texts.children("Language")) {
        const std::string_view name = language.attribute("name").value();
        for (std::size_t row = 0; row < kLanguageNames.size(); ++row) {
            if (kLanguageNames[row] != name) continue;
            ReadTexts(language, "Task", TaskIndex, data.taskText[row]);
            ReadTexts(language, "Bonus", ParseBonusType, data.bonusText[row]);
        }
    }
    for (int i = 0; i < kTaskTypes; ++i)
        if (data.taskText[0][static_cast<std::size_t>(i)].empty())
            return fail("the English text of task type " +
                        std::string(TaskTypeName(static_cast<TaskType>(i))) +
                        " is missing or has no single {0}");
    for (int i = 0; i < kBonusTypes; ++i)
        if (data.bonusText[0][static_cast<std::size_t>(i)].empty())
            return fail("the English text of reward " +
                        std::string(kBonusTypeNames[static_cast<std::size_t>(i)]) +
                        " is missing or has no single {0}");
    // The fallback works text by text, so a language with one gap keeps its other texts. After
    // this, no text is empty.
    for (std::size_t row = 1; row < kLanguageNames.size(); ++row) {
        for (std::size_t i = 0; i < kTaskTypes; ++i)
            if (data.taskText[row][i].empty()) data.taskText[row][i] = data.taskText[0][i];
        for (std::size_t i = 0; i < kBonusTypes; ++i)
            if (data.bonusText[row][i].empty()) data.bonusText[row][i] = data.bonusText[0][i];
    }

    for (const pugi::xml_node& name : root.child("WinnerNames").children("Name")) {
        const std::string_view value = Trim(name.text().get());
        if (!value.empty()) data.winnerNames.emplace_back(value);
    }
    // A list with no usable task still counts as parsed; LevelTask then hides its widget.
    return data;
}
