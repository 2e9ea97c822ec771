// The daily tasks in the running game: wins counted by the won panel up to ten, the entry's tip, the
// collect with its ten coins, no more counting that day, the reset at a start on a new day, and the
// entry from seven open levels on.
#include "engine/anim/skeleton_graphic.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/daily_task/panel_daily_task.h"
#include "rewards/popup/panel_bonus_get.h"
#include "tests/flows/daily_rewards_world.h"

namespace {

using daily_rewards_test::DailyRewardsFlow;

// Seeds or plays up the stored task counters, then compares the store with what the level scene's
// entry and the panel's first row show. Values that stand for an earlier session go into the store
// before Enter, since Enter starts the game and the start is where the saved day is compared with
// today. After that, Win raises the count, Return brings the entry back into view, and OpenPanel
// has to run before Collect can find the row's button.
constexpr const char* kRow0 = "/Canvas/PanelManager/DailyTask/Panel/Task0/";

class DailyTasksFlow : public DailyRewardsFlow {
  protected:
    using DailyRewardsFlow::DailyRewardsFlow;
    // Popups that come up when the level scene is shown again are closed too, so that the entry
    // can be tapped next.
    void Return() {
        ReturnToLevelScene();
        CloseFirstFramework();
    }
    void OpenPanel() {
        ASSERT_TRUE(world.TapObject("DailyTaskButton"));
        world.Advance(0.6);
        ASSERT_TRUE(PanelOpen("DailyTask"));
    }
    // Needs the DailyTask panel in the scene, so OpenPanel comes first. The result is null when
    // the row has no collect button.
    engine::Button* Collect() {
        engine::GameObject* b =
            world.scene().FindIncludingInactive("DailyTask")->FindPath("Panel/Task0/ButtonCollect");
        return b ? b->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(DailyTasksFlow, TenWinsFillTheFirstTaskWhichPaysTenCoinsOnceADay) {
    // Today's day number makes this a same-day start, so the seeded 8 survives it: the wins below
    // give 9, then 10.
    world.store().SetInt("DailyTaskDay", world.clock().Now().dayOfYear());
    world.store().SetInt("ThougthNewLevel", 8);
    Enter(12);
    Win();
    Return();
    EXPECT_FALSE(InLevel("DailyTasks/DailyTaskButton/Badge"));
    Win();
    Return();
    EXPECT_EQ(world.store().GetInt("ThougthNewLevel", 0), 10);
    EXPECT_TRUE(InLevel("DailyTasks/DailyTaskButton/Badge"));
    Win();  // the eleventh stays at ten
    EXPECT_EQ(world.store().GetInt("ThougthNewLevel", 0), 10);

    OpenPanel();
    Picture("daily_tasks");
    EXPECT_EQ(TextOf(std::string(kRow0) + "Count"), "10/10");
    ASSERT_TRUE(Collect()->interactable());
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(world.TapObject(std::string(kRow0) + "ButtonCollect"));
    world.Advance(0.3);
    EXPECT_TRUE(PanelOpen("BonusGet"));
    EXPECT_EQ(PanelBonusGet::normalBonus[0], 10);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 10);
    EXPECT_NE(world.Find(std::string(kRow0) + "Done"), nullptr);
    EXPECT_EQ(world.store().GetInt("DailyTaskBonus0", 0), 1);
    // Collecting empties the counter, and DailyTaskBonus0 remembers the payout. The default of -1
    // tells a stored zero from a missing key.
    EXPECT_EQ(world.store().GetInt("ThougthNewLevel", -1), 0);
    // The done mark waits under the reward popup and is stamped on when the player sees the row again.
    auto* stamp = world.Find(std::string(kRow0) + "Done")->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->animation().GetCurrent(0)->animationName(), "stamp");
    // Still zero although 0.3 seconds have run, which shows that the stamp is held back.
    EXPECT_EQ(stamp->animation().GetCurrent(0)->trackTime(), 0);
    PanelManager::instance()->ExitPanel();  // the popup
    world.Advance(0.3);
    ASSERT_TRUE(PanelOpen("DailyTask"));
    EXPECT_EQ(stamp->animation().GetCurrent(0)->animationName(), "stamp");
    EXPECT_GT(stamp->animation().GetCurrent(0)->trackTime(), 0);
    Picture("daily_tasks_stamp");
    world.Advance(0.6);
    EXPECT_EQ(stamp->animation().GetCurrent(0)->animationName(), "done");
    CloseFirstFramework();

    // Opened again the same day: nothing counted, nothing to collect.
    Win();
    Return();
    // The task was paid today, so the win adds nothing; otherwise this would read 1.
    EXPECT_EQ(world.store().GetInt("ThougthNewLevel", -1), 0);
    OpenPanel();
    EXPECT_EQ(TextOf(std::string(kRow0) + "Count"), "0/10");
    EXPECT_FALSE(Collect()->interactable());
    EXPECT_EQ(Collect()->targetGraphic()->material(), engine::UiMaterial::Grey);
    EXPECT_EQ(world.Find(std::string(kRow0) + "Done"), nullptr);
}

TEST_F(DailyTasksFlow, BoostersUsedStopAtThreeAndACollectSetsThemBack) {
    Enter(12);
    // Counts to 3, then asks for 4, which the setter holds at 3.
    for (int i = 1; i <= 4; ++i)
        PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);
    EXPECT_EQ(PanelDailyTask::Bonus3Times(), 3);
    OpenPanel();
    auto* panel = dynamic_cast<PanelDailyTask*>(PanelManager::instance()->TopPanel());
    ASSERT_NE(panel, nullptr);
    // Index 2 is the third task, whose flag is DailyTaskBonus2. The direct call goes past the
    // button, so the repeat below reaches Collect itself.
    panel->Collect(2);
    EXPECT_EQ(PanelDailyTask::Bonus3Times(), 0);
    PanelDailyTask::SetBonus3Times(1);  // collected today: no more
    EXPECT_EQ(PanelDailyTask::Bonus3Times(), 0);
    panel->Collect(2);  // and no second payout
    EXPECT_EQ(world.store().GetInt("DailyTaskBonus2", 0), 1);
}

TEST_F(DailyTasksFlow, SixOpenLevelsHideTheEntryAndSevenShowIt) {
    Enter(6);
    EXPECT_FALSE(InLevel("DailyTasks/DailyTaskButton"));
    // The new count shows at the entry once Return has switched the level scene off and on.
    LevelDataManager::Instance().SetOpenLevelsCount(7);
    Return();
    EXPECT_TRUE(InLevel("DailyTasks/DailyTaskButton"));
}

class DailyTasksNextDay : public DailyTasksFlow {
  protected:
    DailyTasksNextDay() : DailyTasksFlow(StartingAt(engine::DateTime(2026, 12, 28, 9, 0, 0))) {}
};

TEST_F(DailyTasksNextDay, AStartOnANewDaySetsEveryTaskBackAndOneOnTheSameDayNothing) {
    // Day 361 against a start on day 362, so the saved day is over.
    world.store().SetInt("DailyTaskDay", engine::DateTime(2026, 12, 27).dayOfYear());
    world.store().SetInt("ThougthNewLevel", 10);
    world.store().SetInt("Bonus3Times", 3);
    world.store().SetInt("DailyTaskBonus1", 1);
    Enter(12);
    // With -1 as the default, the reset has to write every key, even CompleteCombo, which was not
    // seeded.
    for (const char* key : {"ThougthNewLevel", "CompleteCombo", "Bonus3Times", "DailyTaskBonus0",
                            "DailyTaskBonus1", "DailyTaskBonus2"})
        EXPECT_EQ(world.store().GetInt(key, -1), 0) << key;
    EXPECT_FALSE(InLevel("DailyTasks/DailyTaskButton/Badge"));
}

TEST_F(DailyTasksFlow, AStartOnTheSameDayKeepsTheCounters) {
    world.store().SetInt("DailyTaskDay", world.clock().Now().dayOfYear());
    world.store().SetInt("ThougthNewLevel", 7);
    Enter(12);
    EXPECT_EQ(world.store().GetInt("ThougthNewLevel", 0), 7);
    OpenPanel();
    EXPECT_EQ(TextOf(std::string(kRow0) + "Count"), "7/10");
}

}  // namespace
