/*
 * Runs the start-up of the player data against stores in different states and checks what it
 * leaves behind. Two keys steer it: First marks a finished first run and old_data2 a finished
 * migration, so a test chooses a path by setting or omitting them. After that the stored dates are
 * compared with the test clock to decide which task counters go back to zero. Calls to the reward
 * hooks are recorded in lists, so both their arguments and their number can be checked.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/startup/application_version.h"
#include "foundation/startup/data_manager_startup.h"
#include "foundation/startup/reward_links.h"
#include "tests/foundation/data/player_data_fixture.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// These six are cleared together and follow TaskYear and TaskDay; the seven below follow
// DailyTaskYear and DailyTaskDay.
const char* const kTaskCounters[] = {"TaskLevel",      "TaskCombo",      "TaskFish",
                                     "TaskLevelBonus", "TaskComboBonus", "TaskFishBonus"};
const char* const kDailyTaskCounters[] = {"ThougthNewLevel", "CompleteCombo",   "FeedFish",
                                          "Bonus3Times",     "DailyTaskBonus0", "DailyTaskBonus1",
                                          "DailyTaskBonus2"};

class DataInitializeTest : public PlayerDataTest {
  protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // A fixed answer makes the stored language independent of the machine running the tests.
        DataManagerStartup::deviceLanguageName = [] { return std::string("German"); };
        // The hooks capture this fixture, so they have to be cleared in TearDown before it goes
        // away.
        RewardLinks::setSpinEndTime = [this](int minutes) { spinMinutes.push_back(minutes); };
        RewardLinks::changeJackpotFreeCount = [this](int count) { jackpotCounts.push_back(count); };
    }
    void TearDown() override {
        RewardLinks::Clear();
        DataManagerStartup::deviceLanguageName = nullptr;
        PlayerDataTest::TearDown();
    }
    // What a start on `day` left behind, for an installed player.
    void StartedBefore(DateTime day) {
        // With both marks set, neither the first run nor the migration takes part, and what
        // changes afterwards comes from the day comparison.
        store.SetInt("old_data2", 100);
        store.SetInt("First", 1);
        store.SetInt("TaskYear", day.year());
        store.SetInt("TaskDay", day.dayOfYear());
        store.SetInt("DailyTaskDay", day.dayOfYear());
        store.SetInt("DailyTaskYear", day.year());
        // The counters get values other than zero, so a later zero proves a reset.
        for (const char* key : kTaskCounters)
            store.SetInt(key, 3);
        for (const char* key : kDailyTaskCounters)
            store.SetInt(key, 1);
    }
    // The default of -1 makes a missing key count as not cleared: a reset has to write the zero.
    bool TaskCountersCleared() const {
        for (const char* key : kTaskCounters)
            if (store.GetInt(key, -1) != 0) return false;
        return true;
    }
    bool DailyTasksCleared() const {
        for (const char* key : kDailyTaskCounters)
            if (store.GetInt(key, -1) != 0) return false;
        return true;
    }

    std::vector<int> spinMinutes;
    std::vector<int> jackpotCounts;
};

}  // namespace

TEST_F(DataInitializeTest, ANewInstallGetsEveryFirstRunValue) {
    // A leap year: the first four months have 31 + 29 + 31 + 30 = 121 days, so 17 May is day 138,
    // as checked below.
    clock.SetNow(DateTime(2024, 5, 17, 10, 30, 15));
    // Listens from before the start, so it counts each raise during it. Handing out the first
    // tools must raise the event once.
    RaiseCounter tools(DataManager::OnToolChange);
    DataManagerStartup::DataInitialize();

    EXPECT_EQ(store.GetInt("old_data2", 0), 100);
    EXPECT_EQ(store.GetInt("First", 0), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(DataManager::GetToolCount(2), 2);
    EXPECT_EQ(tools.count, 1);
    EXPECT_EQ(DataManager::GetUnDoCount(), 2);
    EXPECT_EQ(DataManager::GetFlowerCount(), 1);
    // -1 stands apart from the valid index 0, and is written as such on the first run.
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), -1);
    EXPECT_EQ(DataManager::GetOpenLevelBoxFreeCount(), 1);
    EXPECT_FALSE(DataManager::GetStageStatus(1));
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 1);
    EXPECT_EQ(store.GetString("Version", ""), kApplicationVersion);
    EXPECT_EQ(store.GetFloat("MyVersion", 0), 5.0f);
    EXPECT_EQ(store.GetString("Language", ""), "German");
    EXPECT_EQ(store.GetInt("SaleOffPack", 0), 29);
    // Hour, minute and second are those of the clock set above, 10:30:15.
    EXPECT_EQ(store.GetInt("SaleHour", -1), 10);
    EXPECT_EQ(store.GetInt("SaleMinute", -1), 30);
    EXPECT_EQ(store.GetInt("SaleSecond", -1), 15);
    EXPECT_EQ(store.GetInt("SaleTimerHour", 0), 32);
    EXPECT_EQ(store.GetInt("FishPoolCapacity", 0), 1);
    EXPECT_EQ(store.GetInt("CanSpin", 0), 1);
    EXPECT_EQ(store.GetInt("TaskYear", 0), 2024);
    EXPECT_EQ(store.GetInt("TaskDay", 0), 138);
    EXPECT_EQ(store.GetInt("SpinDay", 0), 138);
    EXPECT_EQ(store.GetInt("JokerPackTimeHour", 0), 10);
    // Checks that the key exists, not what it holds.
    EXPECT_TRUE(store.HasKey("UnLimitLife_Second"));
    EXPECT_TRUE(store.HasKey("Sliver"));
    EXPECT_EQ(Utility::GetTime("ads_start_time"), clock.Now().ticks());
    // One entry in each list: the spin is set once with 0 minutes and the jackpot count is changed
    // once by 1.
    EXPECT_EQ(spinMinutes, std::vector<int>{0});
    EXPECT_EQ(jackpotCounts, std::vector<int>{1});
    EXPECT_TRUE(TaskCountersCleared());
    EXPECT_TRUE(DailyTasksCleared());
}

TEST_F(DataInitializeTest, WithoutTheRewardsTheFirstRunSaysSoAndWritesNoGuess) {
    // Takes away the hooks that SetUp installed, as in a build where nothing has filled them in.
    RewardLinks::Clear();
    DataManagerStartup::deviceLanguageName = nullptr;
    engine::log::Capture log;
    DataManagerStartup::DataInitialize();
    EXPECT_TRUE(log.Contains("the lucky spin is not in this build"));
    EXPECT_TRUE(log.Contains("the jackpot is not in this build"));
    EXPECT_TRUE(log.Contains("no language is stored"));
    // With no hook to supply a value the key stays absent, so a later reader can tell unknown from
    // a real value.
    EXPECT_FALSE(store.HasKey("spin_end"));
    EXPECT_FALSE(store.HasKey("Language"));
    // The run still counts as done, so the missing parts do not make it start over next time.
    EXPECT_EQ(store.GetInt("First", 0), 1);
}

TEST_F(DataInitializeTest, OlderDataIsMigratedOnceWithoutFirstRunValues) {
    // First is set and old_data2 is not: a known player whose data has yet to be migrated.
    store.SetInt("First", 1);
    store.SetInt("Gold", 120);
    // Stages 1 to 37 unlocked, which the migration turns into 37 open levels.
    for (int n = 1; n <= 37; ++n)
        store.SetInt("StageLock" + std::to_string(n), 1);
    DataManagerStartup::DataInitialize();
    // The migration multiplies the coins by ten, 120 to 1200.
    EXPECT_EQ(DataManager::GetGoldCount(), 1200);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 37);
    // A new install writes this key, so its absence shows that the first-run values were skipped.
    EXPECT_FALSE(store.HasKey("MyVersion"));
    EXPECT_TRUE(jackpotCounts.empty());
    // The first call left the migration mark, so this one must not multiply again; 12000 would
    // mean that it did.
    DataManagerStartup::DataInitialize();
    EXPECT_EQ(DataManager::GetGoldCount(), 1200);
}

TEST_F(DataInitializeTest, MigrationEdgeCases) {
    // Only stage 0 unlocked opens level 1.
    store.SetInt("First", 1);
    store.SetInt("StageLock0", 1);
    // A wrong count to begin with, so the 1 below has to be written by the migration.
    LevelDataManager::Instance().SetOpenLevelsCount(9);
    DataManagerStartup::DataInitialize();
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 1);

    // Coins too many to multiply stop at the top of the range instead of wrapping below zero.
    store.DeleteKey("old_data2");
    // Ten times this is 3,000,000,000, above the largest int of 2,147,483,647.
    store.SetInt("Gold", 300'000'000);
    DataManagerStartup::DataInitialize();
    EXPECT_EQ(DataManager::GetGoldCount(), INT_MAX);
}

TEST_F(DataInitializeTest, DayChangeResets) {
    struct Case {
        const char* name;
        DateTime before;
        DateTime now;
        // Whether each set of counters is expected to be cleared. They differ when the clock goes
        // back: the task counters need a later day, while the daily tasks are cleared by any other
        // day.
        bool taskCounters;
        bool dailyTasks;
    };
    // The year matters as well as the day. 3 June is day 154 in both 2025 and 2026, so the day
    // alone would miss a whole year, and at new year the day falls from 365 to 1 although time
    // moved on.
    const Case cases[] = {
        {"same day", DateTime(2026, 6, 3, 8), DateTime(2026, 6, 3, 22), false, false},
        {"next day", DateTime(2026, 6, 3, 22), DateTime(2026, 6, 4, 8), true, true},
        {"new year", DateTime(2026, 12, 31, 23), DateTime(2027, 1, 1, 0, 5), true, true},
        {"a year later", DateTime(2025, 6, 3), DateTime(2026, 6, 3), true, true},
        {"clock set back a day", DateTime(2026, 6, 4), DateTime(2026, 6, 3), false, true},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store, so dates and zeros written by the one before
        // cannot decide this one.
        store.DeleteAll();
        StartedBefore(c.before);
        clock.SetNow(c.now);
        DataManagerStartup::DataInitialize();
        EXPECT_EQ(TaskCountersCleared(), c.taskCounters) << c.name;
        EXPECT_EQ(DailyTasksCleared(), c.dailyTasks) << c.name;
        // The stored year is expected to match the new date when the counters were reset; other
        // cases make no claim about it.
        if (c.taskCounters) {
            EXPECT_EQ(store.GetInt("TaskYear", 0), c.now.year()) << c.name;
        }
        // The daily date is brought up to the present in each case, also after the clock was set
        // back, so the next start compares with this one.
        EXPECT_EQ(store.GetInt("DailyTaskDay", 0), c.now.dayOfYear()) << c.name;
        EXPECT_EQ(store.GetInt("DailyTaskYear", 0), c.now.year()) << c.name;
    }
}

TEST_F(DataInitializeTest, DataFromBeforeTheDailyYearWasKeptComparesTheDayOnce) {
    StartedBefore(DateTime(2026, 6, 3));
    // Leaves a day without a year, as older data has it.
    store.DeleteKey("DailyTaskYear");
    clock.SetNow(DateTime(2026, 6, 3, 20));
    DataManagerStartup::DataInitialize();
    // The day is still 154, so the missing year alone must not clear the tasks. It is written now,
    // and the next start can compare both.
    EXPECT_FALSE(DailyTasksCleared());
    EXPECT_EQ(store.GetInt("DailyTaskYear", 0), 2026);
}
