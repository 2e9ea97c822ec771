/*
 * Checks how a coin reward is cut into tokens and how those tokens pay out over simulated time.
 * The split is tested as a plain function. The fly runs in a StoreWorld whose time the tests move
 * with Advance, reading the gold count from DataManager between steps. Expected values are
 * relative to the count taken before the start, so the opening balance does not matter.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "foundation/data/data_manager.h"
#include "rewards/boxes/coin_fly.h"
#include "store/shops/prefabs/shop_prefabs.h"
#include "tests/store/store_test_world.h"

namespace {

int Sum(const std::vector<int>& shares) {
    return std::accumulate(shares.begin(), shares.end(), 0);
}

TEST(CoinSplitTest, TenToNineteenTokensThatAddUpToTheTotal) {
    struct Case {
        int total;
        std::size_t tokens;
        int last;
    };
    // The last token carries what is left over: 109 goes out as ten tokens of 10 and one of 9, and
    // 121 as ten of 12 and one of 1. A total of 7 stays in one token, while 10 already makes ten.
    const std::vector<Case> cases = {{7, 1, 7},    {19, 19, 1},  {25, 13, 1},       {100, 10, 10},
                                     {109, 11, 9}, {121, 11, 1}, {10000, 10, 1000}, {10, 10, 1}};
    for (const Case& c : cases) {
        const std::vector<int> shares = SplitCoins(c.total);
        EXPECT_EQ(shares.size(), c.tokens) << c.total;
        EXPECT_EQ(Sum(shares), c.total) << c.total;
        EXPECT_EQ(shares.back(), c.last) << c.total;
    }
    EXPECT_TRUE(SplitCoins(0).empty());
    EXPECT_TRUE(SplitCoins(-5).empty());
}

class CoinFlyTest : public ::testing::Test {
  protected:
    CoinFlyArt art{kCoinTokenPrefab, kCoinFlyLabelPrefab, 0.2f};
    store_test::StoreWorld store;
};

TEST_F(CoinFlyTest, EachTokenPaysAsItArrivesAndTheLastWhenTheFlyEnds) {
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(StartCoinFly(25, art));  // 13 tokens: twelve of 2, one of 1
    store.world.Advance(1.15);
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    store.world.Advance(0.1);  // token 0 lands at 1.2 s
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 2);
    store.world.Advance(0.2);  // token 1 at 1.4 s
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 4);
    // The clock stands at 1.45 s, so this brings it to 3.5 s. The twelve tokens of 2 have landed
    // by 3.4 s and only the single coin is still in the air.
    store.world.Advance(13 * 0.2 + 1 - 1.45 - 0.1);  // just before the last lands at 3.6 s
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 24);
    store.world.Advance(0.2);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 25);
    store.world.Advance(2);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 25);
    EXPECT_EQ(store.world.Find("CoinToken"), nullptr);  // every token is gone
}

TEST_F(CoinFlyTest, OverlappingFliesEachPayTheirOwnTotal) {
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(StartCoinFly(100, art));
    store.world.Advance(1.3);  // the first fly has paid a token
    ASSERT_TRUE(StartCoinFly(7, art));
    store.world.Advance(5);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 107);
}

}  // namespace
