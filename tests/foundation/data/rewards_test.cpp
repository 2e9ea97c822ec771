/*
 * Drives the static DataManager through the star bonus, watched videos, level task, level chest
 * and piggy bank. A typical test puts a raw value into the store or calls a setter, moves the
 * clock or the level progress by hand, and compares the getter with what is expected or stored.
 * The change calls add to the stored value, and each value has its own rule for its bounds.
 * Listeners and counters are attached before the changes they observe.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "tests/foundation/data/player_data_fixture.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// Records the amounts passed by the star event in order, so a test can tell the change asked for
// from the change applied. The handler captures this, so a listener must stay where it was built.
// The vector is declared before the connection, so it exists before the handler is connected and
// is destroyed after it.
class StarBonusListener {
  public:
    StarBonusListener()
        : connection_(
              DataManager::OnStarBonusStarCountChange.Connect([this](int v) { passed.push_back(v); })) {}
    std::vector<int> passed;

  private:
    engine::Connection connection_;
};

}  // namespace

TEST_F(PlayerDataTest, StarBonusCountIsHeldWithinZeroAndTwentyAndPassesTheChangeAskedFor) {
    StarBonusListener listener;
    PlayerPrefs::SetInt("StarBonusStarCount", 18);
    // 18 + 5 = 23 is held at 20, yet the event passes 5 and not the 2 really added.
    DataManager::ChangeStarBonusStarCount(5);
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), 20);

    PlayerPrefs::SetInt("StarBonusStarCount", 10);
    // 10 - 30 = -20 is held at 0. The raw write just before adds nothing to the listener's list,
    // which ends as 5 and -30.
    DataManager::ChangeStarBonusStarCount(-30);
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), 0);
    EXPECT_EQ(listener.passed, (std::vector<int>{5, -30}));
}

TEST_F(PlayerDataTest, StarBonusIndexWrapsAfterTheLastBoxWithoutALowerBound) {
    PlayerPrefs::SetInt("StarBonusIndex", 41);
    // Index 42 is the last one kept: 41 + 1 stays 42, while 42 + 1 = 43 starts again at 0. Going
    // down there is no wrap, so 0 - 1 is stored and read back as -1.
    DataManager::ChangeStarBonusIndex(1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 42);
    DataManager::ChangeStarBonusIndex(1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 0);
    DataManager::ChangeStarBonusIndex(-1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), -1);
}

TEST_F(PlayerDataTest, VideoCountIsAtMostFiveAndHasNoLowerBound) {
    RaiseCounter changes(DataManager::OnVideoCountChange);
    DataManager::ChangeVideoCount(4);
    // 4 + 3 = 7 is cut to 5, and the next change starts from the cut value: 5 - 7 = -2. The event
    // is raised for the cut change too, which makes three.
    DataManager::ChangeVideoCount(3);
    EXPECT_EQ(DataManager::GetVideoCount(), 5);
    DataManager::ChangeVideoCount(-7);
    EXPECT_EQ(DataManager::GetVideoCount(), -2);
    EXPECT_EQ(changes.count, 3);
}

// The count belongs to the date stored beside it, and on another date it reads 0. The date is one
// number made of year, month and day, so 17 May 2024 is 20240517. Comparing only the day of the
// month would miss the June case, and comparing only month and day would miss the one a year
// later.
TEST_F(PlayerDataTest, VideoCountStartsAgainOnEveryNewLocalDate) {
    struct Case {
        DateTime next;
        int expected;
    };
    const Case cases[] = {
        {DateTime(2024, 5, 17, 23, 59), 4},  // later the same day
        {DateTime(2024, 5, 18, 0, 1), 0},    // the next day
        {DateTime(2024, 6, 17, 10, 30), 0},  // the same day of the next month
        {DateTime(2025, 5, 17, 10, 30), 0},  // the same date a year later
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        clock.SetNow(DateTime(2024, 5, 17, 10, 30));
        DataManager::ChangeVideoCount(4);
        clock.SetNow(c.next);
        EXPECT_EQ(DataManager::GetVideoCount(), c.expected) << c.next.ToString();
    }
    // The last case only reads on its second date, so finding that date here shows that
    // GetVideoCount itself stores the new day.
    EXPECT_EQ(PlayerPrefs::GetInt("WatchVideoDay"), 20250517);
}

TEST_F(PlayerDataTest, AVideoDayStoredAsADayOfTheMonthReadsAsAnotherDay) {
    // The clock stands at 17 May 2024, and 17 is not 20240517, so the five videos are dropped
    // although the day of the month agrees.
    PlayerPrefs::SetInt("WatchVideoDay", 17);
    PlayerPrefs::SetInt("WatchVideoCount", 5);
    EXPECT_EQ(DataManager::GetVideoCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("WatchVideoDay"), 20240517);
}

TEST_F(PlayerDataTest, TaskTypeIsStoredByNameAndReadsCardAForAnythingElse) {
    // A name must match in full and in its case. A number or a lower-case name is not taken, and
    // unknown text falls back to CardA instead of failing.
    const std::pair<const char*, TaskType> cases[] = {
        {"", TaskType::CardA},
        {"Bogus", TaskType::CardA},
        {"wincount", TaskType::CardA},
        {"9", TaskType::CardA},
        {"WinCount", TaskType::WinCount},
        {"CardJ", TaskType::CardJ},
        {"SeedCount", TaskType::SeedCount},
    };
    for (const auto& [text, expected] : cases) {
        PlayerPrefs::SetString("LevelTaskType", text);
        EXPECT_EQ(DataManager::GetTaskType(), expected) << '"' << text << '"';
    }
    DataManager::SetTaskType(TaskType::CardDiamond);
    EXPECT_EQ(PlayerPrefs::GetString("LevelTaskType"), "CardDiamond");
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::CardDiamond);
}

TEST_F(PlayerDataTest, TaskTimeCountsDownFromTheLimitAndGoesNegative) {
    EXPECT_EQ(DataManager::GetTaskTime(10), 600);  // no start stored: the full limit
    DataManager::SetTaskTime();
    clock.Advance(90);
    // The limit is given in minutes and the result in seconds: 10 * 60 - 90 = 510. With a limit of
    // one minute, 60 - 90 = -30, so a caller sees overtime as a negative number.
    EXPECT_EQ(DataManager::GetTaskTime(10), 510);
    EXPECT_EQ(DataManager::GetTaskTime(1), -30);
    DataManager::ChangetTaskCount(3);
    DataManager::ChangetTaskCount(2);
    EXPECT_EQ(DataManager::GetTaskCount(), 5);
}

TEST_F(PlayerDataTest, LevelChestTimeCountsDownAndMoves) {
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    // Minutes go in and seconds come out. From 3600, ten minutes of clock leave 3000 and the half
    // hour taken off leaves 1200. The next half hour would give -600, which is held at 0, unlike
    // the task time.
    DataManager::SetLevelBoxTime(60);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 3600);
    clock.Advance(600);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 3000);
    DataManager::ChangeLevelBoxTime(-30);  // a video takes half an hour off
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 1200);
    DataManager::ChangeLevelBoxTime(-30);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
}

TEST_F(PlayerDataTest, MovingAnUnsetChestTimeCountsFromTickZero) {
    // With nothing stored the base is tick 0 and not the present, so the moved time lies far in
    // the past and nothing is left to wait for.
    DataManager::ChangeLevelBoxTime(90);
    EXPECT_EQ(Utility::GetTime("map_level_chest_time"), 90 * engine::kTicksPerMinute);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    DataManager::ChangeLevelBoxTime(-600);  // before tick 0: held at the calendar's start
    EXPECT_EQ(Utility::GetTime("map_level_chest_time"), 0);
}

TEST_F(PlayerDataTest, AChestTimeThatIsNoTickCountReadsAsNoTime) {
    PlayerPrefs::SetString("map_level_chest_time", "soon");
    // The capture has to exist before the read, because the message is logged while the stored
    // text is being read.
    engine::log::Capture log;
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    EXPECT_TRUE(log.Contains("not a stored time"));
}

TEST_F(PlayerDataTest, LevelChestFlags) {
    EXPECT_FALSE(DataManager::GetLevelBoxCollected(3));
    DataManager::SetLevelBoxCollected(3, true);
    DataManager::SetLevelBoxInit(4, true);
    EXPECT_TRUE(DataManager::GetLevelBoxCollected(3));
    EXPECT_TRUE(DataManager::GetLevelBoxInit(4));
    EXPECT_FALSE(DataManager::GetLevelBoxInit(3));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelBoxCollected3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelBoxInit4"), 1);
}

TEST_F(PlayerDataTest, PiggyBankHoldsAtMostItsFullCount) {
    const auto& piggy = DataManager::FixedData().piggyBankData;
    // The set that is cut to the full count raises the event as well, hence three raises for three
    // calls.
    RaiseCounter changes(DataManager::OnPiggyBankGoldChange);

    DataManager::SetPiggyBankGoldCount(piggy.canBuyCount - 1);
    EXPECT_FALSE(DataManager::PiggyBankGoldCanBuy());
    // The bank can be bought from this count on, which lies below the full count, so buyable and
    // full are separate states.
    DataManager::SetPiggyBankGoldCount(piggy.canBuyCount);
    EXPECT_TRUE(DataManager::PiggyBankGoldCanBuy());
    EXPECT_FALSE(DataManager::PiggyBankGoldFull());
    DataManager::SetPiggyBankGoldCount(piggy.fullCount + 500);
    EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), piggy.fullCount);
    EXPECT_TRUE(DataManager::PiggyBankGoldFull());
    EXPECT_EQ(changes.count, 3);
}

// The bank comes out when it is not already on show, the open level count has reached a trigger,
// and that trigger's PiggyBankTip key is not set. A successful ShowPiggyBankPanel sets the show
// flag and the key and raises the event, so it is not a plain query: asking twice gives different
// answers.
TEST_F(PlayerDataTest, EachPiggyBankTriggerLevelBringsItOutOnce) {
    GiftData gifts = GiftData::BuiltIn();
    gifts.piggyBankData.trigger = {10, 25};
    DataManager::SetFixedData(gifts);
    LevelDataManager& progress = LevelDataManager::Instance();
    RaiseCounter changes(DataManager::OnPiggyBankGoldChange);

    progress.SetOpenLevelsCount(9);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());
    progress.SetOpenLevelsCount(10);
    EXPECT_TRUE(DataManager::ShowPiggyBankPanel());
    EXPECT_TRUE(DataManager::ShowPiggyBank());
    EXPECT_EQ(PlayerPrefs::GetInt("PiggyBankTip10"), 1);
    EXPECT_EQ(changes.count, 1);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());  // on show: nothing

    DataManager::SetShowPiggyBank(false);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());  // trigger 10 was used
    // 30 is past 25 and not equal to it, so a trigger that was jumped over still counts. After it
    // both triggers are used up.
    progress.SetOpenLevelsCount(30);
    EXPECT_TRUE(DataManager::ShowPiggyBankPanel());
    EXPECT_EQ(PlayerPrefs::GetInt("PiggyBankTip25"), 1);
    DataManager::SetShowPiggyBank(false);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());
}
