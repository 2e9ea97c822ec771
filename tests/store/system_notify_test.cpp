/*
 * Plays the host's side of the store: callbacks are injected as text, and the tests check the
 * coins, tools, panels and statistics that come of them. A video goes through WatchVideo, which
 * sets the reward type, asks for the ad and then reports it watched, since a report without a
 * request pays nothing. HostSays steps one frame to deliver the callback, so results can be read
 * straight after it, except where coins fly or a popup has to close. Reward type and readiness are
 * static state, which StoreWorld resets when it is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/ui_successful.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/lives/lives_model.h"
#include "tests/store/store_test_world.h"

namespace {

using engine::PlayerPrefs;
using store_test::StoreWorld;
using C = GameHostCallback;

class SystemNotifyTest : public ::testing::Test {
  protected:
    StoreWorld store;
};

TEST_F(SystemNotifyTest, TheCallbackObjectIsInTheSceneByTheNameTheHostUses) {
    EXPECT_NE(store.world.Find("SystemNotify"), nullptr);
    EXPECT_NE(SystemNotify::Instance(), nullptr);
}

TEST_F(SystemNotifyTest, CoinVideosPayFiveCoinsAndTheFifthOfTheDayAJoker) {
    const int coins = DataManager::GetGoldCount();
    for (int video = 1; video <= 4; ++video) {
        store.WatchVideo(0);
        EXPECT_EQ(DataManager::GetGoldCount(), coins + 5 * video);
        EXPECT_EQ(store.TopPanel(), "VideoAgain");
        // An offer left open would let the next round's check pass on the old panel.
        store.CloseAll();
    }
    const int joker = DataManager::GetToolCount(0);
    store.WatchVideo(0);
    EXPECT_EQ(store.TopPanel(), "BonusGet");
    EXPECT_EQ(DataManager::GetToolCount(0), joker + 1);
    EXPECT_EQ(DataManager::GetVideoCount(), 5);
    store.CloseAll();
    store.WatchVideo(0);  // the sixth: coins again, the count stays at 5
    // Videos 1 to 4 and the sixth pay coins, 5 * 5 = 25; the fifth paid a joker instead.
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 25);
    EXPECT_EQ(DataManager::GetVideoCount(), 5);

    store.world.clock().Advance(86400);  // the next day
    // No frame runs between the clock's jump and this read, so the read itself has to notice the
    // new day.
    EXPECT_EQ(DataManager::GetVideoCount(), 0);
    EXPECT_EQ(store.world.host().statistics().back(), "video_watched_0");
}

TEST_F(SystemNotifyTest, VideoRewardsOfTheStoresOwnKinds) {
    LivesModel::Instance().SetCurrentLives(2);
    store.WatchVideo(6);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3);
    store.CloseAll();

    DataManager::SetLevelBoxIndex(2);
    DataManager::SetLevelBoxTime(60);
    // Read back rather than assumed to be 60: what counts is the drop of 30 * 60 = 1800 s, with 2
    // s of tolerance for the time the callback's frame takes.
    const int before = DataManager::GetLevelBoxTime();
    store.WatchVideo(7);
    EXPECT_NEAR(DataManager::GetLevelBoxTime(), before - 30 * 60, 2);

    // One type number gives both the tool and the success popup: type 22 is tool 3 and popup type
    // 4, type 24 is tool 5 and popup type 6.
    for (int type = 22; type <= 24; ++type) {
        const int tool = type - 19;
        const int count = DataManager::GetToolCount(tool);
        store.WatchVideo(type);
        EXPECT_EQ(DataManager::GetToolCount(tool), count + 1) << type;
        EXPECT_EQ(BoosterModel::Instance().GetCount(static_cast<BoosterType>(tool)), 1) << type;
        EXPECT_EQ(UISuccessful::type, static_cast<UISuccessfullType>(type - 18)) << type;
        store.world.Advance(3);  // the success popup closes itself
    }
    EXPECT_EQ(store.world.host().statistics(),
              (std::vector<std::string>{"video_watched_6", "video_watched_7", "video_watched_22",
                                        "video_watched_23", "video_watched_24"}));
}

TEST_F(SystemNotifyTest, TheRandomCoinVideoPaysItsSequenceThenEightToTwentyFour) {
    const std::vector<int> sequence = {25, 18, 22, 16, 10, 9, 15};
    for (int expected : sequence) {
        const int coins = DataManager::GetGoldCount();
        store.WatchVideo(21);
        EXPECT_EQ(DataManager::GetGoldCount() - coins, expected);
        store.world.Advance(3);
    }
    // Past the seven fixed amounts the pay is only held to its range, both ends included.
    for (int i = 0; i < 5; ++i) {
        const int coins = DataManager::GetGoldCount();
        store.WatchVideo(21);
        const int paid = DataManager::GetGoldCount() - coins;
        EXPECT_GE(paid, 8);
        EXPECT_LE(paid, 24);
        store.world.Advance(3);
    }
    // 7 fixed and 5 ranged videos: the count goes on rising after the sequence has run out.
    EXPECT_EQ(PlayerPrefs::GetInt("watch_random_count"), 12);
}

TEST_F(SystemNotifyTest, RegisteredRewardsAreGrantedByTheirScreenAndTheEventIsSentEitherWay) {
    int addedCards = 0;
    store.WatchVideo(20);  // no more-cards panel has registered: nothing, but the event goes out
    SystemNotify::SetVideoRewardHandler(20, [&addedCards] { ++addedCards; });
    store.WatchVideo(20);
    EXPECT_EQ(addedCards, 1);
    // The handler holds a reference to the local addedCards, so it is taken back before that
    // variable goes out of scope.
    SystemNotify::SetVideoRewardHandler(20, nullptr);
    EXPECT_EQ(store.world.host().statistics(),
              (std::vector<std::string>{"video_watched_20", "video_watched_20"}));
}

TEST_F(SystemNotifyTest, AVideoNobodyAskedForOrReportedTwiceGrantsNothing) {
    const int coins = DataManager::GetGoldCount();
    // The reward type is 0 here, which would pay coins, so it is the lack of a request that stops
    // the payment.
    store.HostSays(C::kVideoWatched, "");
    EXPECT_EQ(DataManager::GetGoldCount(), coins);

    store.WatchVideo(0);
    // The first report used up the request, so this second one finds none.
    store.HostSays(C::kVideoWatched, "");
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 5);
    EXPECT_EQ(store.world.host().statistics(), (std::vector<std::string>{"video_watched_0"}));
    EXPECT_EQ(SystemNotify::videoBonusType, 0);  // kept for the video-again offer
}

TEST_F(SystemNotifyTest, TheToolUnlockAndChestVideoRewardsForTheirScreens) {
    SystemNotify::GrantToolUnlockVideo(4);
    EXPECT_FALSE(DataManager::IsToolLocked(4));
    // In the reward vector tools start at index 2, so tool 4 is entry 6; entry 0 holds the coins.
    EXPECT_EQ(store.Popup()[2 + 4], 2);
    store.CloseAll();

    // The star chest's first row never opened reads the last row of the table.
    EXPECT_EQ(SystemNotify::TwiceBonusRow(1), DataManager::starBoxTwiceBonus.back());
    DataManager::SetLevelBoxIndex(-1);
    EXPECT_EQ(SystemNotify::TwiceBonusRow(0), DataManager::levelBoxTwiceBonus.back());
    DataManager::SetLevelBoxIndex(3);
    const auto row = DataManager::levelBoxTwiceBonus[3];
    const int coins = DataManager::GetGoldCount();
    SystemNotify::Instance()->GrantTwiceBonus(0);
    store.world.Advance(0.5);
    EXPECT_LT(DataManager::GetGoldCount(), coins + row[0]);  // the coins are still flying
    store.world.Advance(4);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + row[0]);
    // Whether a popup is due is worked out from the table row: entries after the coins need one, a
    // row of coins alone does not.
    bool more = false;
    for (std::size_t i = 1; i < row.size(); ++i)
        more = more || row[i] > 0;
    EXPECT_EQ(store.TopPanel() == "BonusGet", more);
}

TEST_F(SystemNotifyTest, ShareAndOfferwall) {
    const int coins = DataManager::GetGoldCount();
    store.HostSays(C::kShareCompleted, "");  // no share asked for
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    SystemPorting::OpenShare();
    store.HostSays(C::kShareCompleted, "");
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 30);
    EXPECT_EQ(PlayerPrefs::GetInt("ShareGold"), 1);
    // The default of 7 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("ShareGoldAfter", 7), 0);

    int raised = 0;
    auto listening = SystemNotify::OnOfferWall.Connect([&raised] { ++raised; });
    store.HostSays(C::kOfferwallStatus, "1");
    EXPECT_TRUE(SystemNotify::isOfferwallsReady);
    store.HostSays(C::kOfferwallStatus, "0");
    EXPECT_FALSE(SystemNotify::isOfferwallsReady);
    // The event is raised for "0" as well as for "1", so listeners also hear when the offerwall
    // goes away.
    EXPECT_EQ(raised, 2);

    store.CloseAll();
    store.HostSays(C::kOfferwallCoinsGot, "250");
    EXPECT_EQ(store.Popup()[0], 250);
    // 30 for the share and 250 from the offerwall.
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 280);
    // Text, a negative amount, the largest int, a number just over a million and an empty message:
    // none may change the coins.
    for (const char* bad : {"abc", "-500", "2147483647", "1000001", ""}) {
        store.HostSays(C::kOfferwallCoinsGot, bad);
        EXPECT_EQ(DataManager::GetGoldCount(), coins + 280) << bad;
    }
}

TEST_F(SystemNotifyTest, VideoReadinessFollowsTheHost) {
    store.world.Advance(2);  // the ad configuration's fetch has ended (it raises the event too)
    int raised = 0;
    auto listening = SystemNotify::actionVideoStatusChanged.Connect([&raised] { ++raised; });
    store.HostSays(C::kVideoReady, "1");
    EXPECT_TRUE(SystemNotify::isVideoReady);
    store.HostSays(C::kVideoReady, "");
    EXPECT_TRUE(SystemNotify::isVideoReady);
    store.HostSays(C::kVideoReady, "x");
    // Three messages have raised the event twice; the "0" and the online data below bring it to 4.
    EXPECT_EQ(raised, 2);
    store.HostSays(C::kVideoReady, "0");
    EXPECT_FALSE(SystemNotify::isVideoReady);
    DataManager::OnOnlineDataGet();
    EXPECT_EQ(raised, 4);
}

}  // namespace
