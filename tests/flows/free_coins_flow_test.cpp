// The free coins and boosters panel in the running game: the daily video ladder, the random-coin videos,
// the booster videos and a video that is not ready, from the level scene's entry to the host's answer.
#include <vector>

#include "engine/host/recording_host.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"
#include "rewards/free_coins/free_coins_and_boosters.h"
#include "store/host_protocol.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/flows/daily_rewards_world.h"

namespace {

using daily_rewards_test::DailyRewardsFlow;

// Plays the free coins panel as a player would, with taps on its rows and injected host messages
// standing for the video. Open enters the level scene, reports whether a video is ready and opens
// the panel; Watch taps a row and answers its request; Settle closes the popups so the row labels
// can be read again. The tests compare coins, tools and popup contents before and after each
// video, so the counts are read just ahead of the tap.
constexpr const char* kPanel = "/Canvas/PanelManager/FreeCoinsAndBoosters/Panel/";

class FreeCoinsFlow : public DailyRewardsFlow {
  protected:
    // Readiness goes in as "1" or "0" before the panel opens. A failed ASSERT here leaves only
    // this helper, and the calling test runs on.
    void Open(bool videoReady = true) {
        Enter(12);
        world.host().Inject(std::string(GameHostCallback::kVideoReady), videoReady ? "1" : "0");
        world.Advance(0.1);
        ASSERT_TRUE(world.TapObject("FreeCoinsButton"));
        world.Advance(0.6);
        ASSERT_TRUE(PanelOpen("FreeCoinsAndBoosters"));
    }
    // Taps a row's watch button and lets the host answer that the video was watched.
    void Watch(const std::string& row) {
        // The log is emptied first because the check below wants exactly one request; one left
        // from an earlier video would fail it.
        world.host().Clear();
        ASSERT_TRUE(world.TapObject(std::string(kPanel) + row + "/ButtonWatch")) << row;
        ASSERT_EQ(world.host().codes(), std::vector<std::int32_t>{SystemPorting::kOpenVideoAd}) << row;
        // The answer has an empty payload and names no row, so the reward rests on what the tap
        // recorded.
        world.host().Inject(std::string(GameHostCallback::kVideoWatched), "");
        world.Advance(0.1);
    }
    // Back to the free coins panel: the popups a grant opened close.
    void Settle() {
        world.Advance(2.5);
        // Popups close one at a time from the top. The null check ends the loop when no panel is
        // left, should the free coins panel itself be gone.
        while (PanelManager::instance()->TopPanel() &&
               PanelManager::instance()->TopPanel()->gameObject().name() != "FreeCoinsAndBoosters") {
            PanelManager::instance()->ExitPanel();
            world.Advance(0.7);
        }
        world.Advance(1.1);  // the panel's refresh, once a second
    }
};

TEST_F(FreeCoinsFlow, FourDailyVideosPayFiveCoinsEachAndTheFifthAJoker) {
    Open();
    Picture("free_coins");
    auto* panel = dynamic_cast<FreeCoinsAndBoosters*>(PanelManager::instance()->TopPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->skeletonJoker.Get(), nullptr);
    // Reads track 0 afresh at each call through the raw panel pointer, so the panel must stay open
    // throughout the test.
    const auto joker = [panel] { return panel->skeletonJoker->animation().GetCurrent(0)->animationName(); };
    EXPECT_EQ(joker(), "idle");
    for (int video = 1; video <= 4; ++video) {
        const int coins = DataManager::GetGoldCount();
        Watch("DailyVideo");
        EXPECT_EQ(DataManager::GetGoldCount(), coins + 5) << video;
        EXPECT_TRUE(PanelOpen("VideoAgain")) << video;
        Settle();
        EXPECT_EQ(TextOf(std::string(kPanel) + "DailyVideo/Current"), std::to_string(video) + "/5");
        // The Joker glows once the next video pays it.
        EXPECT_EQ(joker(), video == 4 ? "ready" : "idle") << video;
    }
    Picture("free_coins_joker_ready");
    EXPECT_NE(world.Find(std::string(kPanel) + "DailyVideo/Joker"), nullptr);
    // Only paid daily videos count: four so far, which makes the next one the fifth.
    EXPECT_EQ(world.store().GetInt("NormalVideoCount", 0), 4);
    const int jokers = DataManager::GetToolCount(0);
    Watch("DailyVideo");
    EXPECT_TRUE(PanelOpen("BonusGet"));
    EXPECT_EQ(DataManager::GetToolCount(0), jokers + 1);
    Settle();
    EXPECT_EQ(TextOf(std::string(kPanel) + "DailyVideo/Current"), "5/5");
    EXPECT_EQ(world.Find(std::string(kPanel) + "DailyVideo/Joker"), nullptr);
}

TEST_F(FreeCoinsFlow, RandomCoinVideosPayTheirLadderThenEightToTwentyFour) {
    Open();
    const int ladder[7] = {25, 18, 22, 16, 10, 9, 15};
    // Nine rounds: videos 0 to 6 have fixed amounts, 7 and 8 fall in the random range, so only its
    // inclusive bounds can be checked.
    for (int video = 0; video < 9; ++video) {
        const int coins = DataManager::GetGoldCount();
        Watch("RandomCoins");
        const int paid = DataManager::GetGoldCount() - coins;
        if (video < 7) {
            EXPECT_EQ(paid, ladder[video]) << video;
        } else {
            EXPECT_GE(paid, 8) << video;
            EXPECT_LE(paid, 24) << video;
        }
        EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coins);
        EXPECT_EQ(UISuccessful::content, "You have got " + std::to_string(paid) + " Coins");
        EXPECT_EQ(FreeCoinsAndBoosters::WatchRandomCount(), video + 1);
        world.Advance(2.5);
    }
}

TEST_F(FreeCoinsFlow, BoosterVideosPayOneOfTheirToolAsAJackpotBonus) {
    Open();
    // Row, tool and popup type run in step: Booster1 pays tool 4 and shows type 5.
    for (int i = 0; i < 3; ++i) {
        const int held = DataManager::GetToolCount(3 + i);
        Watch("Booster" + std::to_string(i));
        EXPECT_EQ(DataManager::GetToolCount(3 + i), held + JackpotModle::bonusCount[3]) << i;
        EXPECT_EQ(UISuccessful::type, static_cast<UISuccessfullType>(4 + i));
        world.Advance(2.5);
    }
}

TEST_F(FreeCoinsFlow, AVideoThatIsNotReadyShowsTheTipAndAsksNothing) {
    Open(false);
    world.host().Clear();
    // This static outlives a test, so it is zeroed to prove that this tap wrote the 23.
    SystemNotify::videoBonusType = 0;
    ASSERT_TRUE(world.TapObject(std::string(kPanel) + "Booster1/ButtonWatch"));
    EXPECT_TRUE(world.host().codes().empty());
    EXPECT_EQ(UITips::content, "Video is not ready, try again later");
    EXPECT_TRUE(PanelOpen("UITips"));
    // The choice is written all the same.
    EXPECT_EQ(SystemNotify::videoBonusType, 23);
}

TEST_F(FreeCoinsFlow, TheJackpotRowOpensThePinball) {
    Open();
    ASSERT_TRUE(world.TapObject(std::string(kPanel) + "Jackpot/ButtonJackpot"));
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("UIJackpot"));
}

TEST_F(FreeCoinsFlow, TheLivesShopsJackpotButtonOpensThePanelWhenNoBonusLifeCanBeUsed) {
    Enter(12);
    // The shop is opened directly, since only its jackpot button matters here.
    PanelManager::instance()->EnterPanel(PanelType::LivesShop);
    world.Advance(0.6);
    ASSERT_TRUE(world.TapObject("ButtonJackpot"));
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("FreeCoinsAndBoosters"));
}

}  // namespace
