// The names under which the player's values are kept: data of every earlier version is stored so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/data/level_data_manager_sp.h"
#include "tests/foundation/data/player_data_fixture.h"

// Runs each listed call alone on an empty store and checks that it wrote the named key and nothing
// else. The keys are spelled out here and not taken from the managers, so renaming one there fails
// the test instead of leaving values that players have already saved unread.
TEST_F(PlayerDataTest, EveryOperationWritesItsOwnKey) {
    struct Case {
        // Held as a function so that the call runs in the loop, after the store is emptied, and
        // not while the table is being built.
        std::function<void()> write;
        const char* key;
    };
    // The entries that capture by reference use these two names, so both have to be declared ahead
    // of the table and stay alive until the loop ends.
    LevelDataManager& progress = LevelDataManager::Instance();
    LevelDataManagerSP& other = LevelDataManagerSP::Instance();
    // Arguments that pick an item become part of the key: 2 and 0 give 2_animal_0 in one call and
    // 2Animal0Hungry in another. Both level managers get the same level 4, which shows that
    // LevelUnlockCV4 and LevelUnlock4 stay apart. StageLock12 is written with true because false
    // would also change the open level count and so touch a second key.
    const Case cases[] = {
        {[] { DataManager::ChangeGoldCount(5); }, "Gold"},
        {[] { DataManager::ChangeToolCount(3, 1); }, "Tool3"},
        {[] { DataManager::SetToolStatus(3, false); }, "ToolLock3"},
        {[] { DataManager::ChangeUnDoCount(1); }, "UnDo"},
        {[] { DataManager::SetStageStatus(12, true); }, "StageLock12"},
        {[] { DataManager::SetStageStars(12, 1); }, "Stage12Star"},
        {[] { DataManager::SetStageScore(12, 1); }, "Stage12Score"},
        {[] { DataManager::SetStarCollectState(12, 0, true); }, "CollectStar12Star0"},
        {[] { DataManager::ChangePassCount(7, 1); }, "PassCount7"},
        {[] { DataManager::ChangeStarBonusStarCount(1); }, "StarBonusStarCount"},
        {[] { DataManager::ChangeStarBonusIndex(1); }, "StarBonusIndex"},
        {[] { DataManager::SetTaskType(TaskType::CardK); }, "LevelTaskType"},
        {[] { DataManager::SetTaskIndex(1); }, "LevelTaskIndex"},
        {[] { DataManager::ChangetTaskCount(1); }, "LevelTaskCount"},
        {[] { DataManager::SetTaskTime(); }, "quest_start_time"},
        {[] { DataManager::SetOpenLevelBoxFreeCount(1); }, "OpenLevelBoxFreeCount"},
        {[] { DataManager::SetLevelBoxIndex(2); }, "LevelBoxIndex"},
        {[] { DataManager::SetLevelBoxTime(5); }, "map_level_chest_time"},
        {[] { DataManager::SetPiggyBankGoldCount(5); }, "PiggyBankGold"},
        {[] { DataManager::SetShowPiggyBank(true); }, "ShowPiggyBank"},
        {[] { DataManager::SetFarmCapacity(1); }, "FarmCapacity"},
        {[] { DataManager::SetFarmLevel(1); }, "FarmLevel"},
        {[] { DataManager::ChangeAniCount(2, 1); }, "Animal2Count"},
        {[] { DataManager::ResetAnimalTime(2, 0); }, "2_animal_0"},
        {[] { DataManager::SetAnimalHungry(2, 0, false); }, "2Animal0Hungry"},
        {[] { DataManager::ChangeFlowerCount(1); }, "FlowerCount"},
        {[] { DataManager::SetFlowerType(1, 1); }, "FlowerType1"},
        {[] { DataManager::SetFlowerAniType(1, 1); }, "FlowerAniType1"},
        {[] { DataManager::SetFlowerExp(1); }, "FlowerExp"},
        {[] { DataManager::SetFoodStatus(1, true); }, "Food1"},
        {[] { DataManager::ChangeMaterialCount(1, 1); }, "Material1"},
        {[] { DataManager::SetOrderStatus(1, true); }, "Order1"},
        {[] { DataManager::ChangeSliverCount(1); }, "Sliver"},
        {[] { DataManager::ChangeBuyGoldCount(1); }, "BuyGoldCount"},
        {[] { DataManager::ChangeExitGoldCount(1); }, "ExitGoldCount"},
        {[] { DataManager::SetAdsClose(true); }, "AdsClose"},
        {[&] { progress.SetOpenLevelsCount(4); }, "open_level_count_cv"},
        {[&] { progress.AddOneLevelWinTimes(4); }, "level_win_timesCV4"},
        {[&] { progress.AddOneLevelPlayTimes(4); }, "level_play_timesCV4"},
        {[&] { progress.SetLevelUnlock(4, true); }, "LevelUnlockCV4"},
        {[] { LevelDataManager::SetGameStartTimes(1); }, "game_start_times"},
        {[] { LevelDataManager::SetGameFailedTimes(1); }, "game_failed_times"},
        {[] { LevelDataManagerCV::Instance().SetStarCollected(4); }, "level_star_collected_4"},
        {[] { LevelDataManagerCV::Instance().SetPassedFirst(4); }, "level_passed_first4"},
        {[&] { other.SetOpenLevelsCount(4); }, "open_level_count"},
        {[&] { other.SetLevelUnlock(4, true); }, "LevelUnlock4"},
        {[&] { other.AddOneLevelPlayTimes(4); }, "level_play_times4"},
        {[&] { other.AddOneLevelWinTimes(4); }, "level_win_times4"},
    };
    for (const Case& c : cases) {
        // Keys left by earlier entries would otherwise stay, and the size check could pass for the
        // first entry only.
        store.DeleteAll();
        c.write();
        // The key is printed on failure to tell which entry broke, and the loop goes on to check
        // the others.
        EXPECT_TRUE(store.HasKey(c.key)) << c.key;
        // A call that stores two values cannot be in the table. The video count, for one, keeps a
        // day and a count.
        EXPECT_EQ(store.Size(), 1u) << c.key;
    }
}
