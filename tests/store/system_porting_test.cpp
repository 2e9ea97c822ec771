/*
 * Checks what the store sends to the host and how it keeps track of purchases and videos not yet
 * answered. The fixture puts a recording host and an in-memory preference store in place without a
 * game world, so no frame runs and an answer arrives only when a test calls DeliverPending.
 * Requests go out as a single number, reports as a named call with a text and a number. The
 * switches and outstanding requests are static and outlast a fixture, so tests that change them
 * put them back or clear them first.
 */
#include "store/system_porting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "store/host_protocol.h"

namespace {

using engine::HostCall;

class SystemPortingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Host::Reset();
        auto recording = std::make_unique<engine::RecordingHost>();
        // Taken before ownership moves to Host; it must not be read once a test has installed
        // another host or none.
        host = recording.get();
        engine::Host::Install(std::move(recording));
        engine::PlayerPrefs::Install(&store);
    }
    void TearDown() override {
        // PlayerPrefs was given a pointer to the store member, so it has to let go before the
        // fixture is destroyed.
        engine::PlayerPrefs::Install(nullptr);
        engine::Host::Reset();
    }

    engine::MemoryStore store;
    engine::RecordingHost* host = nullptr;
};

}  // namespace

TEST_F(SystemPortingTest, EachRequestSendsItsMessageCode) {
    struct Case {
        const char* request;
        std::function<void()> send;
        int code;
    };
    // Both ad requests share code 3. OpenBigAd gets through here because the fresh store has a
    // level open, no ad removal and no purchase.
    const std::vector<Case> cases = {
        {"OpenGood", [] { SystemPorting::OpenGood(); }, 0},
        {"OpenShare", [] { SystemPorting::OpenShare(); }, 1},
        {"OpenExitDialog", [] { SystemPorting::OpenExitDialog(); }, 2},
        {"OpenFullScreenAd", [] { SystemPorting::OpenFullScreenAd(); }, 3},
        {"OpenBigAd", [] { SystemPorting::OpenBigAd(); }, 3},
        {"OpenRateDialog", [] { SystemPorting::OpenRateDialog(); }, 6},
        {"OpenMore", [] { SystemPorting::OpenMore(); }, 7},
        {"OpenVideoAd", [] { SystemPorting::OpenVideoAd(); }, 8},
        {"Open5Star", [] { SystemPorting::Open5Star(); }, 30},
        {"OpenRank", [] { SystemPorting::OpenRank(); }, 101},
        // The level is added to the base, not written after it.
        {"EnterStage(7)", [] { SystemPorting::EnterStage(7); }, 20007},
        {"WinStage(7)", [] { SystemPorting::WinStage(7); }, 30007},
        {"LoseStage(7)", [] { SystemPorting::LoseStage(7); }, 40007},
        {"LoseStage(500)", [] { SystemPorting::LoseStage(500); }, 40500},
        {"SendMesseageToAndroid(9)", [] { SystemPorting::SendMesseageToAndroid(9); }, 9},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the recorded list must hold this one code and nothing
        // else.
        host->Clear();
        c.send();
        EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{c.code})) << c.request;
    }
}

TEST_F(SystemPortingTest, ReportsCarryTheirArgumentsInOrder) {
    int opened = 0;
    auto more = SystemPorting::onOpenMore.Connect([&] { ++opened; });
    // Tools count from 0 in the game but from 1 in reports: tool 5 bought in a pack of 3 becomes
    // "BuyTool6_3", and its item name "tool6".
    SystemPorting::SendStatisticsToAndroid(StatisticsEvent::BuyTool(5, 3));
    SystemPorting::OnExchange(SystemPorting::ToolItemName(5), 3);
    SystemPorting::OnUse(SystemPorting::ToolItemName(7), 1);
    SystemPorting::OnReward(SystemPorting::ToolItemName(0), 2);
    SystemPorting::SetCurrentLevel(12);
    SystemPorting::OpenMore();
    EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"sendStatistics", "BuyTool6_3", 0},
                                                    {"onExchange", "tool6", 3},
                                                    {"onUse", "tool8", 1},
                                                    {"onReward", "tool1", 2},
                                                    {"setCurrentLevel", "", 12},
                                                    {"saveParam", "", 7}}));
    // OpenMore does two things: it raises the event inside the game and sends code 7 to the host.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(StatisticsEvent::VideoWatched(21), "video_watched_21");
}

TEST_F(SystemPortingTest, EveryCallGoesOnWithoutAHostOrWithAFailingOne) {
    engine::log::Capture log;
    host->SetFailing(true);
    SystemPorting::SendStatisticsToAndroid("RefillLife");
    SystemPorting::EnterStage(3);
    SystemPorting::OnUse("tool1", 1);
    EXPECT_EQ(host->calls().size(), 3u);  // each was tried
    // The event's name is logged even though the host failed to take it.
    EXPECT_TRUE(log.Contains("RefillLife"));

    engine::Host::Install(nullptr);
    log.Clear();
    SystemPorting::SendStatisticsToAndroid("jackpot_drop");
    SystemPorting::OpenVideoAd();
    SystemPorting::SetCurrentLevel(4);
    SystemPorting::OnExchange("tool3", 1);
    EXPECT_TRUE(log.Contains("jackpot_drop"));  // the log holds the event even with no host
}

TEST_F(SystemPortingTest, EverySetOfTheCurrentLevelReachesTheHostAndAFailingHostIsAWarning) {
    LevelDataManager& progress = LevelDataManager::Instance();
    progress.SetCurrentLevel(7);
    // Setting the same level again is no change, yet it is reported again: two calls, not one.
    progress.SetCurrentLevel(7);
    EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"setCurrentLevel", "", 7}, {"setCurrentLevel", "", 7}}));

    engine::log::Capture log;
    host->SetFailing(true);  // a failing host changes nothing for the game
    progress.SetCurrentLevel(8);
    EXPECT_EQ(progress.CurrentLevel(), 8);
    EXPECT_TRUE(log.ContainsAt(engine::log::Level::Warn, "SystemPorting: setCurrentLevel failed"));
    // Two calls from the successful sets and one from the failed one.
    EXPECT_EQ(host->calls().size(), 3u);  // it was tried
    engine::Host::Install(nullptr);
    progress.SetCurrentLevel(9);
    EXPECT_EQ(progress.CurrentLevel(), 9);
}

TEST_F(SystemPortingTest, TheFullScreenAdWaitsForAnOpenLevelAndStopsForAdRemovalOrAnyPurchase) {
    struct Case {
        const char* situation;
        std::function<void()> arrange;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"a fresh install with level 1 open", [] {}, true},
        {"ads removed", [] { DataManager::SetAdsClose(true); }, false},
        {"a purchase made", [] { engine::PlayerPrefs::SetInt("HaveBoughtGold", 1); }, false},
        {"no level open", [] { LevelDataManager::Instance().SetOpenLevelsCount(0); }, false},
        {"ads back", [] { DataManager::SetAdsClose(false); }, true},
    };
    for (const Case& c : cases) {
        // Back to a fresh install, or the removal or purchase of an earlier case would go on
        // blocking the ad in later ones.
        store.DeleteAll();
        host->Clear();
        c.arrange();
        SystemPorting::OpenBigAd();
        EXPECT_EQ(host->codes().size(), c.sent ? 1u : 0u) << c.situation;
    }
}

TEST_F(SystemPortingTest, APurchaseOrVideoIsOutstandingUntilItIsTakenOnce) {
    // Static, so it is set back at the end of the test.
    DataManager::isTest = true;  // no wait panel here
    SystemPorting::ForgetRequests();
    EXPECT_FALSE(SystemPorting::TakePurchaseRequest(3));
    SystemPorting::BuyItem(3);
    SystemPorting::BuyItem(3);
    SystemPorting::BuyItem(15);
    // A purchase code is 50 plus the product: 3 gives 53 and 15 gives 65.
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{53, 53, 65}));
    EXPECT_EQ(SystemPorting::OutstandingPurchases(3), 2);
    // Requests are counted per product, not merely flagged: two purchases of 3 can be taken twice
    // and the third attempt fails. Product 4 was never asked for, and taking 3 leaves 15
    // outstanding.
    EXPECT_TRUE(SystemPorting::TakePurchaseRequest(3));
    EXPECT_TRUE(SystemPorting::TakePurchaseRequest(3));
    EXPECT_FALSE(SystemPorting::TakePurchaseRequest(3));
    EXPECT_FALSE(SystemPorting::TakePurchaseRequest(4));
    EXPECT_TRUE(SystemPorting::TakePurchaseRequest(15));

    EXPECT_FALSE(SystemPorting::TakeVideoRequest());
    SystemPorting::OpenVideoAd();
    // VideoRequested only looks, so the request is still there for TakeVideoRequest, which uses it
    // up.
    EXPECT_TRUE(SystemPorting::VideoRequested());
    EXPECT_TRUE(SystemPorting::TakeVideoRequest());
    EXPECT_FALSE(SystemPorting::TakeVideoRequest());
    DataManager::isTest = false;
}

TEST_F(SystemPortingTest, AProductOutsideOneToThirtyIsRefusedWithAnError) {
    engine::log::Capture log;
    // Both sides of the range just past its ends, a negative, and the largest int, to which the
    // base of 50 could not be added without overflow.
    for (int product : {0, -1, 31, 2147483647}) {
        log.Clear();
        SystemPorting::BuyItem(product);
        EXPECT_TRUE(log.Contains("no product " + std::to_string(product))) << product;
        EXPECT_FALSE(SystemPorting::TakePurchaseRequest(product)) << product;
    }
    // A refused product sends nothing to the host either.
    EXPECT_TRUE(host->codes().empty());
}

TEST_F(SystemPortingTest, AStageBeyondTheCodeRangeIsHeldAtItsEndNotWrapped) {
    engine::log::Capture log;
    SystemPorting::WinStage(2147483647);
    // 30000 + 2147483647 does not fit in an int, so the code stops at the largest value; it is
    // still sent, and the log tells of it.
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{2147483647}));
    EXPECT_TRUE(log.Contains("makes no host code"));
}

TEST_F(SystemPortingTest, UnderTheDeveloperSwitchPurchasesAndVideosAnswerThemselvesOnTheNextFrame) {
    using Delivered = std::vector<std::pair<std::string, std::string>>;
    Delivered delivered;
    auto receiver = engine::Host::SetReceiver(
        [&](const std::string& method, const std::string& text) { delivered.emplace_back(method, text); });
    DataManager::isTest = true;
    SystemPorting::isVideoAndStoreTest = true;
    SystemPorting::BuyItem(7);
    SystemPorting::OpenVideoAd();
    // Switched off before delivery: the answers are already queued by then and still arrive.
    SystemPorting::isVideoAndStoreTest = false;
    DataManager::isTest = false;
    // The real requests go out as well, 50 + 7 = 57 for the purchase and 8 for the video.
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{57, 8}));
    // Nothing may answer from inside the request itself; the callbacks wait for DeliverPending, as
    // a real host's would wait for the next frame.
    EXPECT_TRUE(delivered.empty());
    engine::Host::DeliverPending(0);
    EXPECT_EQ(delivered, (Delivered{{"NotifyItemBought", "7"}, {"NotifyVideoWatched", ""}}));
    // The receiver here only records, so both requests are still outstanding after their answers.
    EXPECT_TRUE(SystemPorting::TakePurchaseRequest(7));
    EXPECT_TRUE(SystemPorting::TakeVideoRequest());
}
