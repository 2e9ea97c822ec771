/*
 * Checks level progress as the game sees it: open levels, stars, losses, play counts, the current
 * level and the score. Calls go to LevelDataManager, while several results are looked up under CV
 * keys or through LevelDataManagerCV, so the two have to agree on one progress. A typical test
 * sets the count of open levels, reports a win with SetLevelStarCount or a loss with SaveFailed,
 * and reads back what changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "tests/foundation/data/player_data_fixture.h"

namespace {

using engine::PlayerPrefs;

class LevelProgressTest : public PlayerDataTest {
  protected:
    LevelDataManager& progress = LevelDataManager::Instance();
};

}  // namespace

TEST_F(LevelProgressTest, AFreshInstallHasLevelOneOpen) {
    EXPECT_EQ(progress.OpenLevelsCount(), 1);
    // Asking for the count answers 1 without writing it to the store.
    EXPECT_FALSE(store.HasKey("open_level_count_cv"));
    EXPECT_FALSE(progress.IsLevelPassed(1));
    EXPECT_TRUE(progress.IsLevelUnlock(1));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlockCV1"), 1);
    EXPECT_FALSE(progress.IsLevelUnlock(2));
    // The menu's star flight asks about level 0 while only level 1 is open.
    EXPECT_FALSE(LevelDataManagerCV::Instance().IsStarCollected(0));
    EXPECT_EQ(LevelDataManagerCV::Instance().GetLevelStarCount(0), 0);
}

TEST_F(LevelProgressTest, WinningTheFrontierLevelOpensTheNextOnce) {
    progress.SetOpenLevelsCount(5);
    // Connected after the count is set to 5, so just the win below is counted.
    RaiseCounter opened(LevelDataManagerCV::Instance().actionOpenLevelChanged);
    engine::log::Capture log;

    // Level 5 is the last open one, so winning it moves the count to 6 and writes the unlock flag
    // of level 6.
    progress.SetLevelStarCount(5, 2);
    EXPECT_EQ(progress.GetLevelStarCount(5), 2);
    EXPECT_TRUE(progress.IsLevelPassed(5));
    EXPECT_EQ(progress.OpenLevelsCount(), 6);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlockCV6"), 1);
    EXPECT_TRUE(log.Contains("SetLevelStarCount level5"));
    EXPECT_TRUE(log.Contains("SetLevelStarCount count2"));
}

TEST_F(LevelProgressTest, ReplayingAnEarlierLevelKeepsTheBestStarsAndTheCount) {
    progress.SetOpenLevelsCount(6);
    progress.SetLevelStarCount(3, 2);
    RaiseCounter opened(LevelDataManagerCV::Instance().actionOpenLevelChanged);
    // With the flag removed, the check at the end shows that a replay of level 3 writes the flag
    // of level 4 again, even though that level was opened long before.
    store.DeleteKey("LevelUnlockCV4");

    // One star is less than the stored two, so the two stay. Level 3 lies below the count of 6, so
    // neither the count nor the event is touched.
    progress.SetLevelStarCount(3, 1);
    EXPECT_EQ(progress.GetLevelStarCount(3), 2);
    EXPECT_EQ(progress.OpenLevelsCount(), 6);
    EXPECT_EQ(opened.count, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlockCV4"), 1);
}

TEST_F(LevelProgressTest, AWinWithNoStarsStillOpensTheNextLevel) {
    // Passed depends on stored stars and opening does not: zero stars are not written, so level 1
    // stays unpassed while level 2 opens.
    progress.SetLevelStarCount(1, 0);
    EXPECT_FALSE(progress.IsLevelPassed(1));
    EXPECT_FALSE(store.HasKey("LevelStarCV1"));
    EXPECT_EQ(progress.OpenLevelsCount(), 2);
    EXPECT_TRUE(progress.IsLevelUnlock(2));
}

TEST_F(LevelProgressTest, ALoweredCountIsKeptAndRaisedAgainByOneWin) {
    progress.SetOpenLevelsCount(9);
    progress.SetOpenLevelsCount(4);
    EXPECT_EQ(progress.OpenLevelsCount(), 4);
    EXPECT_EQ(LevelDataManagerCV::Instance().openLevelsCount, 4);
    // The win counts from the lowered 4 and gives 5; the earlier 9 is not remembered.
    progress.SetLevelStarCount(4, 3);
    EXPECT_EQ(progress.OpenLevelsCount(), 5);
}

TEST_F(LevelProgressTest, LossesAreFiledUnderTheCountOfOpenLevels) {
    progress.SetOpenLevelsCount(7);
    progress.SaveFailed();  // whatever level was lost
    EXPECT_EQ(PlayerPrefs::GetInt("level_failed_timesCV7"), 1);
    // The sum runs from the given level up to, but not including, the count of open levels. With a
    // count of 7, nothing lies between 7 and 7, so the loss just filed is not seen yet.
    EXPECT_EQ(progress.GetFailedTimeFromLevel(7), 0);

    progress.SetOpenLevelsCount(8);
    progress.SaveFailed();
    progress.SaveFailed();
    EXPECT_EQ(progress.GetFailedTimeFromLevel(7), 1);
    progress.SetOpenLevelsCount(9);
    // With a count of 9 the sum covers levels 7 and 8: 1 + 2 = 3. Starting at 8 leaves 2, and
    // starting at 12, beyond the count, gives 0.
    EXPECT_EQ(progress.GetFailedTimeFromLevel(7), 3);
    EXPECT_EQ(progress.GetFailedTimeFromLevel(8), 2);
    EXPECT_EQ(progress.GetFailedTimeFromLevel(12), 0);
}

TEST_F(LevelProgressTest, LossesFromANegativeLevelAreCountedFromZeroNotForever) {
    progress.SetOpenLevelsCount(3);
    progress.SaveFailed();
    engine::log::Capture log;
    // The start is moved up to 0, as stepping through two billion levels would seem to hang. The
    // result is 0 because the loss is filed under 3, which is also the count; once the count is 4,
    // that loss is included.
    EXPECT_EQ(progress.GetFailedTimeFromLevel(-2'000'000'000), 0);
    progress.SetOpenLevelsCount(4);
    EXPECT_EQ(progress.GetFailedTimeFromLevel(-5), 1);
    EXPECT_TRUE(log.Contains("is not a level"));
}

TEST_F(LevelProgressTest, PlayAndWinCountsAreKeptPerLevel) {
    progress.AddOneLevelPlayTimes(4);
    progress.AddOneLevelPlayTimes(4);
    progress.AddOneLevelWinTimes(4);
    EXPECT_EQ(progress.GetLevelPlayTimes(4), 2);
    EXPECT_EQ(progress.GetLevelWinTimes(4), 1);
    EXPECT_EQ(progress.GetLevelPlayTimes(5), 0);
    progress.SetLevelUnlock(4, true);
    EXPECT_TRUE(progress.IsLevelUnlock(4));
    // The flag can be taken back, so an unlock is not permanent.
    progress.SetLevelUnlock(4, false);
    EXPECT_FALSE(progress.IsLevelUnlock(4));
}

TEST_F(LevelProgressTest, EverySetOfTheCurrentLevelIsAnnounced) {
    std::vector<int> levels;
    auto heard = LevelDataManager::currentLevelSet.Connect([&levels](int level) { levels.push_back(level); });
    EXPECT_EQ(progress.CurrentLevel(), 1);
    progress.SetCurrentLevel(7);
    // Setting the same level again is announced too, so a listener cannot take the event as proof
    // of a change.
    progress.SetCurrentLevel(7);
    progress.SetCurrentLevel(8);
    EXPECT_EQ(progress.CurrentLevel(), 8);
    EXPECT_EQ(levels, (std::vector<int>{7, 7, 8}));
}

TEST_F(LevelProgressTest, EverySetOfTheScoreIsAnnounced) {
    RaiseCounter scores(LevelDataManager::scoreChangeAction);
    EXPECT_EQ(progress.CurrentScore(), 0);
    progress.SetCurrentScore(120);
    progress.SetCurrentScore(120);
    EXPECT_EQ(progress.CurrentScore(), 120);
    EXPECT_EQ(scores.count, 2);
    EXPECT_TRUE(store.Size() == 0);  // never saved
}

TEST_F(LevelProgressTest, GameStartAndLossCountsLiveInTheStore) {
    EXPECT_EQ(LevelDataManager::GameStartTimes(), 0);
    // The setter stores the number it is given, so counting up is left to the caller: read, add
    // one, write.
    LevelDataManager::SetGameStartTimes(LevelDataManager::GameStartTimes() + 1);
    LevelDataManager::SetGameFailedTimes(3);
    EXPECT_EQ(LevelDataManager::GameStartTimes(), 1);
    EXPECT_EQ(LevelDataManager::GameFailedTimes(), 3);
}
