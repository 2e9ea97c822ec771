// The timed task with the shipped task list in the running game: the first task set up at the first
// start, wins counted by the won panel up to the goal, the completion, one payout however often collect
// is tapped, the next task, the time-out and a stored task beyond the list.
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/task/level_task.h"
#include "tests/flows/daily_rewards_world.h"

namespace {

using daily_rewards_test::DailyRewardsFlow;

// A plain character pointer, so it has to become a std::string before a child's name can be added
// to it.
constexpr const char* kCard = "/Canvas/objLevel/LevelTask/";

class TimedTaskFlow : public DailyRewardsFlow {
  protected:
    // Finds the card even while it is hidden, and gives null when the scene has no card at all.
    LevelTask* Task() {
        engine::GameObject* card = world.scene().FindIncludingInactive("LevelTask");
        return card ? card->GetComponent<LevelTask>() : nullptr;
    }
    // Stores a task as an earlier run would have left it, so it must be called before Enter. Tasks
    // are numbered from 1, and the type has to suit the index: 1 is a PlayCount task, 2 a WinCount
    // task.
    void StartAtTask(int index, const std::string& type) {
        // Marks the first setup as done; otherwise the start could put the first task in place of
        // the one stored here.
        world.store().SetInt("FirstLevelTask", 1);
        world.store().SetInt("LevelTaskIndex", index);
        world.store().SetString("LevelTaskType", type);
        // Starting now leaves the task its whole time. A test that needs another start time
        // overwrites this key afterwards.
        world.store().SetString("quest_start_time", std::to_string(world.clock().Now().ticks()));
    }
};

TEST_F(TimedTaskFlow, TheFirstStartSetsUpTheFirstTask) {
    Enter(12);
    EXPECT_EQ(world.store().GetInt("FirstLevelTask", 0), 1);
    EXPECT_EQ(world.store().GetInt("LevelTaskIndex", 0), 1);
    EXPECT_EQ(world.store().GetString("LevelTaskType", ""), "PlayCount");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(world.store().GetInt("LevelTaskCount", -1), 0);
    EXPECT_FALSE(world.store().GetString("quest_start_time", "").empty());
    EXPECT_EQ(TextOf(std::string(kCard) + "Task"), "Play 3 games");
    EXPECT_EQ(TextOf(std::string(kCard) + "Count"), "0/3");
    EXPECT_EQ(TextOf(std::string(kCard) + "CollectSlot"), "30 Coins");
    EXPECT_TRUE(InLevel("LevelTask/BonusIcon/Icon0"));
}

TEST_F(TimedTaskFlow, ThreeWinsCompleteTheTaskAndADoubleTapOnCollectPaysOnce) {
    StartAtTask(2, "WinCount");  // win 3 games for a wild card
    Enter(12);
    Win();
    Win();
    // The card is read back in the level scene, so the wins are looked at only after returning
    // there.
    ReturnToLevelScene();
    EXPECT_EQ(TextOf(std::string(kCard) + "Count"), "2/3");
    Win();
    ReturnToLevelScene();
    world.Advance(2.5);  // the bar fills, then the completion plays
    EXPECT_TRUE(InLevel("LevelTask/CompletedSlot/CompletedMark"));
    // The two slots exclude each other: once the task is complete, the reward preview gives way to
    // the slot with the collect button.
    EXPECT_FALSE(InLevel("LevelTask/CollectSlot"));
    // The first completion ever lifts the card above the other screens.
    EXPECT_EQ(world.store().GetInt("LevelTaskTip", 0), 1);
    EXPECT_TRUE(Task()->taskCanvas.Get()->overrideSorting);
    Picture("timed_task_completed");

    const int jokers = DataManager::GetToolCount(0);
    ASSERT_TRUE(world.TapObject(std::string(kCard) + "CompletedSlot/ButtonCollect"));
    // Called directly and with no time passed since the tap, so the method itself has to refuse
    // the second run; no hidden or disabled button does it here.
    Task()->ButtonCollect();  // a second tap while the first one runs
    world.Advance(0.1);
    EXPECT_TRUE(PanelOpen("TaskBonus"));
    EXPECT_EQ(DataManager::GetToolCount(0), jokers + 1);
    world.Advance(2.5);
    // Checked again after the bonus panel has closed, in case a second payment arrives late.
    EXPECT_EQ(DataManager::GetToolCount(0), jokers + 1);
    EXPECT_FALSE(PanelOpen("TaskBonus"));
    // The task moves on by one step, from 2 to 3, and its count starts again at 0.
    EXPECT_EQ(world.store().GetInt("LevelTaskIndex", 0), 3);
    EXPECT_EQ(world.store().GetInt("LevelTaskCount", -1), 0);
    EXPECT_EQ(TextOf(std::string(kCard) + "Task"), "Play 5 games");
    EXPECT_EQ(TextOf(std::string(kCard) + "CollectSlot"), "1 Magic wand");
}

TEST_F(TimedTaskFlow, AFinishedTaskShinesUntilItsCollectBurstsWhereTheCardStood) {
    StartAtTask(2, "WinCount");
    // Three of three wins are stored already, so the card comes up completed without a game being
    // played.
    world.store().SetInt("LevelTaskCount", 3);  // reached before this start
    Enter(12);
    // Gives the name of the animation on track 0. A missing object, a missing figure and an empty
    // track all give the same "<hidden>", so the checks can ask for it without touching a null
    // pointer.
    const auto playing = [this](const std::string& path) {
        engine::GameObject* o = world.Find(path);
        auto* figure = o ? o->GetComponent<engine::SkeletonGraphic>() : nullptr;
        return figure && figure->animation().GetCurrent(0)
                   ? figure->animation().GetCurrent(0)->animationName()
                   : std::string("<hidden>");
    };
    EXPECT_EQ(playing(std::string(kCard) + "Light"), "shine");
    EXPECT_EQ(playing(std::string(kCard) + "CompletedSlot/Trail"), "trail");
    Picture("timed_task_shining");

    ASSERT_TRUE(world.TapObject(std::string(kCard) + "CompletedSlot/ButtonCollect"));
    world.Advance(0.3);  // the card shrinks away, the burst takes its place
    EXPECT_EQ(playing(std::string(kCard) + "Light"), "<hidden>");
    // The burst hangs beside the card under objLevel, not inside it, so the card's shrinking does
    // not shrink the burst as well.
    engine::GameObject* burst = world.Find("/Canvas/objLevel/TaskCollectBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(playing("/Canvas/objLevel/TaskCollectBurst"), "burst");
    // Shrinking changes the card's scale and not its position, so the place can still be compared
    // after the card has gone from view.
    const engine::Vec3 card = world.Find("/Canvas/objLevel/LevelTask")->transform().position();
    EXPECT_NEAR(burst->transform().position().x, card.x, 0.01f);
    EXPECT_NEAR(burst->transform().position().y, card.y, 0.01f);
    // That makes 1.4 s since the tap, by which time the burst object has been removed and not
    // merely hidden.
    world.Advance(1.1);
    EXPECT_EQ(world.Find("/Canvas/objLevel/TaskCollectBurst"), nullptr);
    // The next task is not finished: no shine.
    EXPECT_EQ(playing(std::string(kCard) + "Light"), "<hidden>");
}

TEST_F(TimedTaskFlow, ATaskPastItsLimitShowsTheTimeOutAndMovesOnByItsButton) {
    StartAtTask(1, "PlayCount");
    // Written after StartAtTask, which stores the present time under the same key. 61 minutes ago
    // puts the task one minute past its limit.
    world.store().SetString("quest_start_time",
                            std::to_string(world.clock().Now().AddMinutes(-61).ticks()));  // a 60-minute task
    Enter(12);
    EXPECT_TRUE(InLevel("LevelTask/TimeOutSlot"));
    EXPECT_FALSE(InLevel("LevelTask/CollectSlot"));
    // The time left stops at zero, although by subtraction it would be minus one minute.
    EXPECT_EQ(TextOf(std::string(kCard) + "Time"), "00:00:00");
    ASSERT_TRUE(world.TapObject(std::string(kCard) + "TimeOutSlot/ButtonNext"));
    world.Advance(1);
    EXPECT_EQ(world.store().GetInt("LevelTaskIndex", 0), 2);
    EXPECT_TRUE(InLevel("LevelTask/CollectSlot"));
    // The next task gets its own full limit of two hours; the minute overrun on the old one is not
    // taken from it.
    EXPECT_EQ(TextOf(std::string(kCard) + "Time"), "02:00:00");
}

TEST_F(TimedTaskFlow, AStoredTaskBeyondTheListStartsOverAtTheFirst) {
    // Index and type are both replaced at the start: keeping WinCount with index 1 would not fit
    // the first task, which counts games played.
    StartAtTask(40, "WinCount");
    Enter(12);
    EXPECT_EQ(world.store().GetInt("LevelTaskIndex", 0), 1);
    EXPECT_EQ(world.store().GetString("LevelTaskType", ""), "PlayCount");
    EXPECT_EQ(TextOf(std::string(kCard) + "Task"), "Play 3 games");
}

TEST_F(TimedTaskFlow, AListWithoutAUsableTaskHidesTheCard) {
    // Only the tasks are emptied; the rest of the shipped data stays as parsed. The list has to be
    // set before Enter, because the card is set up during the start.
    TaskData none = *TaskData::Parse(*engine::Resources::LoadText("TaskData"), nullptr);
    none.tasks.clear();
    TaskList::Set(none);
    Enter(12);
    EXPECT_FALSE(InLevel("LevelTask"));
}

}  // namespace
