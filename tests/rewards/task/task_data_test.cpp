// The task list's reader: the shipped TaskData, tasks that break the rules skipped, and texts that fall
// back to English.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources.h"
#include "rewards/task/task_data.h"

namespace {

// The helper returns a string even when the resource cannot be loaded, which leaves the failure to
// the test's own assertion.
std::string Shipped() {
    return engine::Resources::LoadText("TaskData").value_or("");
}

// The English row, complete, and `rest` inside the root.
std::string WithEnglish(const std::string& rest) {
    // Names come from the reader's own tables, so the row stays complete when a type is added. A
    // complete English row is required, as without it the parse is refused and no task rule could
    // be tested.
    std::string xml = "<TaskData>" + rest + "<Texts><Language name=\"English\">";
    for (int t = 0; t < TaskData::kTaskTypes; ++t)
        xml += "<Task type=\"" + std::string(TaskTypeName(static_cast<TaskType>(t))) + "\">Do {0}</Task>";
    for (const auto name : TaskData::kBonusTypeNames)
        xml += "<Bonus type=\"" + std::string(name) + "\">{0} " + std::string(name) + "</Bonus>";
    return xml + "</Language></Texts></TaskData>";
}

// The number becomes part of the element name, which is how the reader finds tasks in order.
// Values are passed as text so that a test can write one that is not a number.
std::string Task(int n, const std::string& type, const std::string& time, const std::string& count,
                 const std::string& value, const std::string& bonus) {
    const std::string name = "Task" + std::to_string(n);
    return "<" + name + "><TaskType>" + type + "</TaskType><Time>" + time + "</Time><Count>" + count +
           "</Count><BonusValue>" + value + "</BonusValue><BonusType>" + bonus + "</BonusType></" + name +
           ">";
}

TEST(TaskData, TheShippedListParsesWithMatchTasksAndEveryTextInTwentyLanguages) {
    std::string error;
    const auto data = TaskData::Parse(Shipped(), &error);
    // The data is used right below, so a failed parse ends the test here and prints the reader's
    // message.
    ASSERT_TRUE(data) << error;
    // Broken tasks are skipped without failing the parse, so a mistake in the shipped list would
    // show up here.
    EXPECT_TRUE(data->skipped.empty());
    ASSERT_GE(data->tasks.size(), 5u);
    for (const auto& task : data->tasks) {
        EXPECT_TRUE(task.type == TaskType::PlayCount || task.type == TaskType::WinCount);
        EXPECT_GE(task.count, 1);
        EXPECT_GE(task.time, 1);
        EXPECT_GE(task.bonusValue, 1);
    }
    EXPECT_EQ(data->winnerNames.size(), 30u);
    // Row 0 is English, the row the others fall back to, so the comparison starts at 1. Column 8
    // is PlayCount and column 9 is WinCount.
    for (int row = 1; row < TaskData::kLanguages; ++row) {
        // Each language has its own task texts (no English fallback) with the placeholder.
        EXPECT_NE(data->taskText[row][8], data->taskText[0][8]) << row;
        // A translation without {0} would be replaced by English, and Format would have nowhere to
        // put the number.
        for (const auto& text : data->taskText[row])
            EXPECT_NE(text.find("{0}"), std::string::npos) << row;
    }
    // Format puts the number in place of {0}.
    EXPECT_EQ(TaskData::Format(data->taskText[0][9], 3), "Win 3 games");
    // The reward labels name what the slot grants: slot Rocket gives tool 3, the turnover.
    EXPECT_EQ(TaskData::Format(data->bonusText[0][5], 2), "2 Turnover");
    // The same offset as for Rocket: slot 3 gives tool 1.
    EXPECT_EQ(TaskData::Format(data->bonusText[0][3], 1), "1 Magic wand");
}

TEST(TaskData, BrokenTasksAreSkippedAndTheListEndsAtTheFirstGap) {
    // Tasks 1 and 7 are good and tasks 2 to 6 each break one rule. Task8 is absent, so reading
    // ends there, and the valid Task9 is neither kept nor counted as skipped.
    const std::string xml = WithEnglish(Task(1, "WinCount", "60", "3", "10", "Gold") +
                                        Task(2, "WinCount", "60", "0", "10", "Gold") +      // no target
                                        Task(3, "Nothing", "60", "3", "10", "Gold") +       // no type
                                        Task(4, "PlayCount", "x", "3", "10", "Gold") +      // no time
                                        Task(5, "PlayCount", "30", "2", "5", "Diamonds") +  // no reward
                                        Task(6, "PlayCount", "30", "2", "-5", "Gold") +     // no amount
                                        Task(7, "PlayCount", " 30 ", "2", "5", "Undo") +
                                        Task(9, "WinCount", "60", "3", "10", "Gold"));  // after the gap
    std::string error;
    const auto data = TaskData::Parse(xml, &error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->tasks.size(), 2u);
    EXPECT_EQ(data->tasks[1].type, TaskType::PlayCount);
    // The spaces around 30 are accepted, unlike the x in task 4.
    EXPECT_EQ(data->tasks[1].time, 30);
    // Undo is the last slot of the reward vector, number 9.
    EXPECT_EQ(data->tasks[1].bonusType, 9);
    EXPECT_EQ(data->skipped.size(), 5u);
    // Every other language reads the English texts.
    EXPECT_EQ(data->taskText[19][0], "Do {0}");
}

TEST(TaskData, ATextWithoutItsPlaceholderFallsBackAndAnIncompleteEnglishRowIsRefused) {
    std::string xml = WithEnglish("");
    // The German row goes in beside the English one. Its WinCount text is usable, but its
    // PlayCount text has no {0}, so just that one text must come from English.
    xml.insert(xml.find("</Texts>"),
               "<Language name=\"German\"><Task type=\"WinCount\">Gewinne {0}</Task>"
               "<Task type=\"PlayCount\">Spiele</Task></Language>");
    // The error pointer is optional, and null is accepted.
    const auto data = TaskData::Parse(xml, nullptr);
    ASSERT_TRUE(data);
    // A list without Task1 is empty but valid; the texts alone are enough for a successful parse.
    EXPECT_TRUE(data->tasks.empty());
    EXPECT_EQ(data->taskText[6][9], "Gewinne {0}");
    EXPECT_EQ(data->taskText[6][8], "Do {0}");

    std::string error;
    // The root is right but there are no English texts, so the whole parse is refused and the
    // message has to name the language.
    EXPECT_FALSE(TaskData::Parse("<TaskData><Task1/></TaskData>", &error));
    EXPECT_NE(error.find("English"), std::string::npos);
    // A wrong root element and text that is not XML are both reported as a failed parse.
    EXPECT_FALSE(TaskData::Parse("<Other/>", &error));
    EXPECT_FALSE(TaskData::Parse("not xml <", &error));
}

}  // namespace
