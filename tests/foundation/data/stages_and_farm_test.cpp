/*
 * Checks how DataManager turns calls about stages, farm, materials, flowers and volumes into
 * stored values. Setters that look alike follow different rules, and the expectations pin these
 * down: some replace the value, some add to it, and others keep the best or hold it within bounds.
 * Where an event matters, a RaiseCounter is attached before the calls it has to count.
 */
#include <gtest/gtest.h>

#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "tests/foundation/data/player_data_fixture.h"

using engine::PlayerPrefs;

// The boolean means locked: false unlocks the stage and stores 1 under StageLock3, and true stores
// 0. Unlocking stage 3 lowers an open level count of 10 to 3, while locking it again leaves the
// count alone.
TEST_F(PlayerDataTest, UnlockingAStageSetsTheOpenLevelCountToExactlyThatStage) {
    LevelDataManager& progress = LevelDataManager::Instance();
    progress.SetOpenLevelsCount(10);
    // Attached after the count was set to 10, so it sees only what SetStageStatus causes. The move
    // from 10 to 3 raises nothing, so listeners to this event do not hear of it.
    RaiseCounter opened(progress.actionOpenLevelChanged);

    DataManager::SetStageStatus(3, false);
    EXPECT_EQ(progress.OpenLevelsCount(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("StageLock3"), 1);
    EXPECT_FALSE(DataManager::GetStageStatus(3));

    DataManager::SetStageStatus(3, true);
    EXPECT_EQ(PlayerPrefs::GetInt("StageLock3"), 0);
    EXPECT_TRUE(DataManager::GetStageStatus(3));
    EXPECT_EQ(progress.OpenLevelsCount(), 3);
    EXPECT_EQ(opened.count, 0);
}

TEST_F(PlayerDataTest, StageStarsKeepTheBestAndScoresTheLast) {
    DataManager::SetStageStars(12, 2);
    // One star after two is dropped, and three then replaces the two.
    DataManager::SetStageStars(12, 1);
    EXPECT_EQ(DataManager::GetStageStars(12), 2);
    DataManager::SetStageStars(12, 3);
    EXPECT_EQ(DataManager::GetStageStars(12), 3);
    DataManager::SetStageScore(12, 900);
    // No best is kept for scores: 400 overwrites 900.
    DataManager::SetStageScore(12, 400);
    EXPECT_EQ(DataManager::GetStageScore(12), 400);
}

TEST_F(PlayerDataTest, PassCountsAndMapStars) {
    for (int j = 0; j <= 5; ++j)
        DataManager::ChangePassCount(j, 1);
    // The shorter second run brings counts 0 to 3 up to 2. Counts 4 and 5 stay at 1, and 6 was not
    // written and reads 0.
    for (int j = 0; j <= 3; ++j)
        DataManager::ChangePassCount(j, 1);
    EXPECT_EQ(DataManager::GetPassCount(0), 2);
    EXPECT_EQ(DataManager::GetPassCount(4), 1);
    EXPECT_EQ(DataManager::GetPassCount(6), 0);

    DataManager::SetStarCollectState(12, 0, true);
    EXPECT_TRUE(DataManager::GetStarCollectState(12, 0));
    EXPECT_FALSE(DataManager::GetStarCollectState(12, 1));
    DataManager::SetStarCollectState(12, 0, false);
    EXPECT_FALSE(DataManager::GetStarCollectState(12, 0));
}

TEST_F(PlayerDataTest, AnEmptyStoreReadsTheTableDefaults) {
    EXPECT_EQ(DataManager::GetFarmCapacity(), 1);
    EXPECT_TRUE(DataManager::GetAnimalHungry(2, 0));
    EXPECT_TRUE(DataManager::IsToolLocked(0));
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(DataManager::GetAnimalSeconds(0, 0), 0);
    // True means locked here too, so a stage without a key starts locked.
    EXPECT_TRUE(DataManager::GetStageStatus(1));
    // Reading must not save the default it returns: a getter that did would leave a key behind and
    // fail here.
    EXPECT_EQ(store.Size(), 0u);
}

TEST_F(PlayerDataTest, FarmCapacityAndAnimalCountsAdd) {
    RaiseCounter animals(DataManager::OnChangeAnimal);
    // The call adds in spite of its name: the default 1 + 2 = 3. SetFarmLevel works the same way,
    // so two calls with 1 give 2.
    DataManager::SetFarmCapacity(2);
    EXPECT_EQ(DataManager::GetFarmCapacity(), 3);
    DataManager::ChangeAniCount(0, 2);
    DataManager::ChangeAniCount(6, 1);
    DataManager::ChangeAniCount(7, 5);  // not one of the seven types
    EXPECT_EQ(DataManager::GetAnimalAllCount(), 3);
    // Four calls have been made by now and the event has been raised four times, though type 7
    // adds nothing to the total of 2 + 1.
    EXPECT_EQ(animals.count, 4);
    DataManager::SetFarmLevel(1);
    DataManager::SetFarmLevel(1);
    EXPECT_EQ(DataManager::GetFarmLevel(), 2);
}

TEST_F(PlayerDataTest, AnimalsCountTheTimeSinceTheirLastFeeding) {
    DataManager::ResetAnimalTime(2, 0);
    clock.Advance(150);
    EXPECT_EQ(DataManager::GetAnimalSeconds(2, 0), 150);
    // 150 seconds are two and a half minutes, and GetAnimalTime gives whole minutes, so 2.
    EXPECT_EQ(DataManager::GetAnimalTime(2, 0), 2);
    DataManager::SetAnimalHungry(2, 0, false);
    EXPECT_FALSE(DataManager::GetAnimalHungry(2, 0));
    DataManager::SetAnimalHungry(2, 0, true);
    EXPECT_TRUE(DataManager::GetAnimalHungry(2, 0));
}

TEST_F(PlayerDataTest, MaterialsStayWithinZeroAndNinetyNine) {
    DataManager::ChangeMaterialCount(1, 120);
    EXPECT_EQ(DataManager::GetMaterialCount(1), 99);
    // The cap was applied to the stored value, so this starts from 99: 99 - 200 = -101, held at 0.
    DataManager::ChangeMaterialCount(1, -200);
    EXPECT_EQ(DataManager::GetMaterialCount(1), 0);
}

TEST_F(PlayerDataTest, FlowersAndSoundSettings) {
    DataManager::ChangeFlowerCount(1);
    DataManager::SetFlowerType(0, 4);
    DataManager::ChangeFlowerExp(7);
    DataManager::ChangeFlowerExp(3);
    EXPECT_EQ(DataManager::GetFlowerCount(), 1);
    EXPECT_EQ(DataManager::GetFlowerType(0), 4);
    EXPECT_EQ(DataManager::GetFlowerExp(), 10);
    // Replaces the experience, where ChangeFlowerExp added 7 + 3 = 10.
    DataManager::SetFlowerExp(2);
    EXPECT_EQ(DataManager::GetFlowerExp(), 2);

    DataManager::ChangeMusicVolume(0);
    DataManager::ChangeSoundVolume(0.5f);
    // The fallback of 1 differs from both volumes, so a key that was not written would be noticed.
    // Silence has to be stored as a real 0.
    EXPECT_EQ(PlayerPrefs::GetFloat("Music", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Sound", 1), 0.5f);
}
