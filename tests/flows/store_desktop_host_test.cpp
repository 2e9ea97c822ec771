/*
 * Runs the coin shop against the engine's desktop host, once answering requests and once refusing
 * them. The fixture installs that host over the test world's own, opens the shop and keeps a
 * pointer to its panel. The tests then buy or ask for a video, advance the clock and read the top
 * panel and the coins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "store/shops/panel_gold_shop.h"
#include "tests/store/store_test_world.h"

namespace {

using store_test::StoreWorld;

class StoreDesktopHostTest : public ::testing::Test {
  protected:
    void UseDesktopHost(bool answer) {
        engine::Host::Install(std::make_unique<engine::DesktopHost>(
            GameHostProtocol(), engine::DesktopHost::Options{answer, 1.0f, 100}));
        store.world.Step();  // its start-up report
        // Five open levels are more than the two the shops' video buttons need before the ad
        // configuration is in.
        LevelDataManager::Instance().SetOpenLevelsCount(5);
        store.panels().EnterPanel(PanelType::GoldShop);
        store.world.Step();
        shop = dynamic_cast<PanelGoldShop*>(store.panels().TopPanel());
        ASSERT_NE(shop, nullptr);
    }

    StoreWorld store;
    // Not owned. The refusing test uses it again after closing and reopening the shop, so it
    // relies on the same panel object coming back.
    PanelGoldShop* shop = nullptr;
};

TEST_F(StoreDesktopHostTest, TheAnsweringHostSellsCoinsAndShowsVideos) {
    UseDesktopHost(true);
    EXPECT_TRUE(SystemNotify::isVideoReady);
    EXPECT_TRUE(SystemNotify::isOfferwallsReady);

    const int coins = DataManager::GetGoldCount();
    shop->Buy(2);
    EXPECT_EQ(store.TopPanel(), "Wait");
    store.world.Advance(1.2);
    EXPECT_EQ(store.TopPanel(), "BonusGet");
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 500);
    store.world.Advance(3);  // the coins line leaves by itself

    shop->VideoGold();
    store.world.Advance(1.2);
    // Counted from before the purchase: 500 bought coins plus 5 for the video.
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 505);
    EXPECT_EQ(store.TopPanel(), "VideoAgain");
}

TEST_F(StoreDesktopHostTest, TheRefusingHostHasNoVideoAndCancelsPurchases) {
    UseDesktopHost(false);
    EXPECT_FALSE(SystemNotify::isVideoReady);

    shop->VideoGold();
    EXPECT_EQ(store.TopPanel(), "PassVideoNotReady");
    store.CloseAll();

    store.panels().EnterPanel(PanelType::GoldShop);
    // Read again after the refused video, so the comparison covers the purchase alone.
    const int coins = DataManager::GetGoldCount();
    shop->Buy(2);
    store.world.Advance(5.1);
    EXPECT_EQ(store.TopPanel(), "GoldShop");
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveBoughtGold"), 0);
}

}  // namespace
