/*
 * Pins down the constant tables in DataManager: hard levels, star boxes, chests and coin packs.
 * The tests need no fixture, as they read the tables directly. Rules about the shape of a table
 * are checked row by row, and a few single entries are then compared by value, so that a shifted
 * or mistyped row shows up.
 */
#include "foundation/data/game_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "foundation/data/data_manager.h"

TEST(GameTables, HardLevelsAreExactlyTheListedOnes) {
    // Sorted and without equal neighbours together mean strictly rising, so no level is listed
    // twice.
    EXPECT_TRUE(std::is_sorted(DataManager::hardLevel.begin(), DataManager::hardLevel.end()));
    EXPECT_EQ(std::adjacent_find(DataManager::hardLevel.begin(), DataManager::hardLevel.end()),
              DataManager::hardLevel.end());
    EXPECT_EQ(DataManager::hardLevel.front(), 16);
    EXPECT_EQ(DataManager::hardLevel.back(), 414);
    for (int level : {16, 62, 63, 100, 414})
        EXPECT_TRUE(DataManager::IsHardLevel(level)) << level;
    // Several of these sit right beside a listed level, such as 15 and 17 around 16, to catch a
    // check that is off by one.
    for (int level : {0, 15, 17, 64, 101, 415, 500})
        EXPECT_FALSE(DataManager::IsHardLevel(level)) << level;
}

TEST(GameTables, EveryStarBonusBoxPaysCoinsAPrizeAndCoins) {
    for (std::size_t r = 0; r < DataManager::starBonus.size(); ++r) {
        const auto& row = DataManager::starBonus[r];
        // row[0] holds the kinds and row[1] the amounts in the same order. The outer slots pay
        // kind 1, and the middle slot pays a single piece of a kind from 2 to 8.
        EXPECT_EQ(row[0][0], 1) << r;
        EXPECT_EQ(row[0][2], 1) << r;
        EXPECT_GE(row[0][1], 2) << r;
        EXPECT_LE(row[0][1], 8) << r;
        EXPECT_EQ(row[1][1], 1) << r;
        EXPECT_GT(row[1][0], 0) << r;
        EXPECT_GT(row[1][2], 0) << r;
    }
    EXPECT_EQ(DataManager::starBonus[0][1][0], 30);
    EXPECT_EQ(DataManager::starBonus[7][1][2], 26);
    EXPECT_EQ(DataManager::starBonus[42][0][1], 8);
}

TEST(GameTables, RewardVectorsHoldOneKindOfReward) {
    for (const auto& v : DataManager::starBoxTwiceBonus)
        EXPECT_EQ(std::count_if(v.begin(), v.end(), [](int n) { return n != 0; }), 1);
    EXPECT_EQ(DataManager::starBoxTwiceBonus[8][9], 1);   // one undo
    EXPECT_EQ(DataManager::starBoxTwiceBonus[11][1], 3);  // three lives
    for (std::size_t b = 0; b < DataManager::levelBoxData.size(); ++b) {
        const auto& chest = DataManager::levelBoxData[b];
        EXPECT_GT(chest[3], 0) << b;
        // In a chest the rewards begin at slot 3, so the rest is summed from slot 4; the second
        // table begins with its reward at slot 0.
        EXPECT_EQ(std::accumulate(chest.begin() + 4, chest.end(), 0), 0) << b;
        const auto& again = DataManager::levelBoxTwiceBonus[b];
        EXPECT_EQ(std::accumulate(again.begin() + 1, again.end(), 0), 0) << b;
    }
    EXPECT_EQ(DataManager::levelBoxData[9][0], 90);
    EXPECT_EQ(DataManager::levelBoxData[8][3], 121);
    // With 30 of 60 minutes left, chest 0 costs int(1800 / 3600 * 30) coins.
    EXPECT_EQ(
        static_cast<int>(1800.0 / (DataManager::levelBoxData[0][0] * 60) * DataManager::levelBoxData[0][2]),
        15);
}

TEST(GameTables, ProductSixPaysTheLargestPackNotTheSeventhEntry) {
    // The packs are not in order of size: entry 5 holds 10000 and the one after it 1000. Sorting
    // the table would change what a product pays.
    EXPECT_EQ(DataManager::coinsCount[5], 10000);
    EXPECT_EQ(DataManager::coinsCount[6], 1000);
    EXPECT_EQ(DataManager::toolUnlockLevel[0], 7);
    EXPECT_EQ(DataManager::stageMax, 500);
    EXPECT_EQ(DataManager::toolMax, 99);
}
