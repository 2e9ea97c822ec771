// The task list's reader: any text. What it accepts holds only usable tasks and complete texts, every
// one a format with its single "{0}".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rewards/task/task_data.h"

namespace {

// Searching again from one past the first match finds a second placeholder: "Play {0} of {0}"
// fails, and so does a text with only "{1}".
bool OnePlaceholder(const std::string& text) {
    const std::size_t at = text.find("{0}");
    return at != std::string::npos && text.find("{0}", at + 1) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto tasks = TaskData::Parse(text, &error);
    if (!tasks) {
        // A refusal must come with a reason: an empty result that leaves the error text empty
        // counts as a failure.
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& task : tasks->tasks)
        if (task.count < 1 || task.time < 1 || task.bonusValue < 1 || task.bonusType < 0 ||
            task.bonusType >= TaskData::kBonusTypes)
            __builtin_trap();
    // Both text tables are indexed by language row, so each row's task texts and bonus texts are
    // checked before one is formatted with the largest 32-bit int.
    for (int row = 0; row < TaskData::kLanguages; ++row) {
        for (const auto& format : tasks->taskText[static_cast<std::size_t>(row)])
            if (!OnePlaceholder(format)) __builtin_trap();
        for (const auto& format : tasks->bonusText[static_cast<std::size_t>(row)])
            if (!OnePlaceholder(format)) __builtin_trap();
    }
    (void)TaskData::Format(tasks->taskText[0][0], 2147483647);
    return 0;
}
