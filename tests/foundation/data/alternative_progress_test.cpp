/*
 * Runs the SP level progress on a fresh in-memory store, next to the CV manager working on the
 * same store. Unlock flags and the count of open levels are kept apart, while the collected-star
 * and first-pass flags written through one manager are read through the other.
 */
#include <gtest/gtest.h>

#include "foundation/data/level_data_manager_cv.h"
#include "foundation/data/level_data_manager_sp.h"
#include "tests/foundation/data/player_data_fixture.h"

namespace {

using engine::PlayerPrefs;

class AlternativeProgressTest : public PlayerDataTest {
  protected:
    // Bound while the fixture is constructed, before SetUp installs the store, so progress is
    // first read in the test bodies.
    LevelDataManagerSP& sp = LevelDataManagerSP::Instance();
};

}  // namespace

TEST_F(AlternativeProgressTest, AFreshInstallHasLevelOneOpenUnderItsOwnKeys) {
    EXPECT_EQ(sp.OpenLevelsCount(), 1);
    EXPECT_FALSE(sp.IsLevelPassed(1));
    EXPECT_TRUE(sp.IsLevelUnlock(1));
    // The store began empty, so the queries above have written this flag themselves.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlock1"), 1);
    EXPECT_FALSE(store.HasKey("LevelUnlockCV1"));

    sp.SetOpenLevelsCount(6);
    EXPECT_EQ(sp.OpenLevelsCount(), 6);
    EXPECT_EQ(LevelDataManagerCV::Instance().OpenLevelsCount(), 1);
    // A stored star count is enough to make a level passed; no separate flag is set here.
    PlayerPrefs::SetInt("LevelStar3", 2);
    EXPECT_TRUE(sp.IsLevelPassed(3));
    EXPECT_EQ(sp.GetLevelStarCount(3), 2);
}

TEST_F(AlternativeProgressTest, SharesTheStarCollectedAndPassedFirstFlags) {
    LevelDataManagerCV& cv = LevelDataManagerCV::Instance();
    sp.SetStarCollected(4);
    EXPECT_TRUE(cv.IsStarCollected(4));
    cv.SetStarCollected(5);
    EXPECT_TRUE(sp.IsStarCollected(5));
    cv.SetPassedFirst(6);
    EXPECT_TRUE(sp.IsPassedFirst(6));
    EXPECT_FALSE(sp.IsPassedFirst(7));
}

TEST_F(AlternativeProgressTest, CountersEventsAndFixedParameters) {
    int moves = 0, points = 0;
    // The connections are kept in locals so that the listeners stay attached to the end of the
    // test.
    auto m = LevelDataManagerSP::movesChangeAction.Connect([&] { ++moves; });
    auto p = LevelDataManagerSP::pointsChangeAction.Connect([&] { ++points; });
    sp.SetCurrentMoves(3);
    sp.SetCurrentPoints(40);
    sp.SetCurrentPoints(50);
    EXPECT_EQ(sp.CurrentMoves(), 3);
    EXPECT_EQ(sp.CurrentPoints(), 50);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(points, 2);

    sp.AddOneLevelPlayTimes(2);
    sp.AddOneLevelWinTimes(2);
    EXPECT_EQ(sp.GetLevelPlayTimes(2), 1);
    EXPECT_EQ(sp.GetLevelWinTimes(2), 1);

    // The stored 17 wins over whichever level is asked for, and the fixed parameters hold even for
    // 99 and -4. A passed score of 500 is not kept and reads back as 0.
    PlayerPrefs::SetInt("TextLevel", 17);
    for (int level : {1, 99, -4}) {
        EXPECT_EQ(sp.GetTestLevel(level), 17);
        EXPECT_EQ(sp.GetLevelMoves(level), 5);
        EXPECT_EQ(sp.GetLevelTargetScore(level, 3), 1000);
        EXPECT_EQ(sp.GetLevelDifficulty(level), LevelDifficulty::normal);
        EXPECT_EQ(sp.GetLevelLimitedTime(level), 120);
        sp.SetLevelPassedScore(level, 500);
        EXPECT_EQ(sp.GetLevelPassedScore(level), 0);
    }
}
