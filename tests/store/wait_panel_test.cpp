/*
 * Follows the wait panel that a purchase opens, its five-second timer and the desktop host that
 * answers requests by itself. Time moves only through the world's frames, so the waits are exact
 * and take no real seconds. The timer belongs to the latest purchase: neither closing the panel
 * early nor asking for it again may let an older timer close it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "store/host_protocol.h"
#include "store/panel_wait.h"
#include "store/system_porting.h"
#include "tests/support/headless_world.h"

namespace {

using Panels = std::vector<std::string>;

class WaitPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Start();
        world.Step();
    }
    // What a confirmed purchase does first: the wait panel on top closes.
    void ConfirmPurchase() {
        auto* panels = PanelManager::instance();
        ASSERT_NE(panels, nullptr);
        ASSERT_NE(dynamic_cast<PanelWait*>(panels->TopPanel()), nullptr);
        panels->ExitPanel();
    }

    testing_support::HeadlessWorld world;
};

}  // namespace

TEST_F(WaitPanelTest, APurchaseOpensTheWaitPanelWhichClosesItselfAfterFiveSeconds) {
    SystemPorting::BuyItem(15);
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{65}));
    EXPECT_EQ(world.ActivePanels(), (Panels{"Wait"}));
    world.Advance(4.9);
    EXPECT_EQ(world.ActivePanels(), (Panels{"Wait"}));
    // 5.1 s in all, just past the limit; at 4.9 s the panel still stood.
    world.Advance(0.2);
    EXPECT_TRUE(world.ActivePanels().empty());
}

TEST_F(WaitPanelTest, UnderTheTestSwitchAPurchaseOpensNoWaitPanel) {
    DataManager::isTest = true;
    SystemPorting::BuyItem(15);
    // Set back before the checks, so a failing one cannot leave the switch on for later tests.
    DataManager::isTest = false;
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{65}));
    EXPECT_TRUE(world.ActivePanels().empty());
}

TEST_F(WaitPanelTest, AnEarlierPurchasesTimerNeverClosesTheWaitPanelOfALaterOne) {
    SystemPorting::BuyItem(3);
    world.Advance(2);
    ConfirmPurchase();
    SystemPorting::BuyItem(4);
    world.Advance(3.5);  // the first opening's 5 s have passed
    EXPECT_EQ(world.ActivePanels(), (Panels{"Wait"}));
    // 3.5 + 1.6 = 5.1 s after the second purchase, so now its own timer has run out.
    world.Advance(1.6);
    EXPECT_TRUE(world.ActivePanels().empty());
}

TEST_F(WaitPanelTest, AWaitPanelAskedForAgainStandsOnceAndWaitsFromTheLaterPurchase) {
    SystemPorting::BuyItem(3);
    world.Advance(1);
    SystemPorting::BuyItem(4);
    EXPECT_EQ(world.ActivePanels(), (Panels{"Wait"}));
    world.Advance(4.1);  // the first purchase's 5 s are over; the later one has a second left
    EXPECT_EQ(world.ActivePanels(), (Panels{"Wait"}));
    // 4.1 + 1.1 = 5.2 s after the later purchase.
    world.Advance(1.1);
    EXPECT_TRUE(world.ActivePanels().empty());
}

TEST_F(WaitPanelTest, EverySetOfTheCurrentLevelReachesTheHost) {
    // Drops what starting the world has sent, so the list below holds only the two sets.
    world.host().Clear();
    LevelDataManager::Instance().SetCurrentLevel(7);
    LevelDataManager::Instance().SetCurrentLevel(7);
    EXPECT_EQ(world.host().calls(),
              (std::vector<engine::HostCall>{{"setCurrentLevel", "", 7}, {"setCurrentLevel", "", 7}}));
}

TEST_F(WaitPanelTest, TheDesktopHostAnswersTheGamesRequestsWithTheGamesCallbacks) {
    using Delivered = std::vector<std::pair<std::string, std::string>>;
    Delivered delivered;
    auto receiver = engine::Host::SetReceiver(
        [&](const std::string& method, const std::string& text) { delivered.emplace_back(method, text); });
    // This replaces the recording host that world.host() refers to, so the rest of the test reads
    // the delivered list instead.
    engine::Host::Install(std::make_unique<engine::DesktopHost>(
        GameHostProtocol(), engine::DesktopHost::Options{true, 1.0f, 100}));
    world.Step();
    // The desktop host reports videos and the offerwall as ready in the first frame, before
    // anything is asked of it.
    EXPECT_EQ(delivered, (Delivered{{"NotifyVideoReady", "1"}, {"NotifyOfferwallStatus", "1"}}));
    delivered.clear();

    SystemPorting::BuyItem(3);
    SystemPorting::OpenVideoAd();
    SystemPorting::OpenShare();
    world.Advance(1.1);
    // The answers come in the order of the requests, and a watched video is followed by word that
    // the next one is ready.
    EXPECT_EQ(delivered, (Delivered{{"NotifyItemBought", "3"},
                                    {"NotifyVideoWatched", ""},
                                    {"NotifyVideoReady", "1"},
                                    {"NotifyShareCompleted", ""}}));
    EXPECT_FALSE(engine::Host::QuitRequested());
    SystemPorting::OpenExitDialog();
    // Quitting takes effect with the request; no frame has to pass.
    EXPECT_TRUE(engine::Host::QuitRequested());
}
