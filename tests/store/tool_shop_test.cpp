/*
 * Runs the tool shop in the headless world: prices and pack sizes, the limit of 99 and the tap on
 * a buy button. A test sets coins and tools first and then opens the shop for one tool; Buy is
 * called directly with a pack index, where 0, 1 and 2 stand for 1, 3 and 10 tools.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/recording_host.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "foundation/data/data_manager.h"
#include "store/shops/panel_tool_shop.h"
#include "tests/store/store_test_world.h"

namespace {

using engine::HostCall;

class ToolShopTest : public ::testing::Test {
  protected:
    void Open(int tool) {
        PanelToolShop2::toolIndex = tool;
        store.panels().EnterPanel(PanelType::ToolShop2);
        store.world.Step();
        shop = dynamic_cast<PanelToolShop2*>(store.panels().GetPanel(PanelType::ToolShop2));
        ASSERT_NE(shop, nullptr);
    }
    // ChangeGoldCount takes a difference: to reach 1000 from 300 it is given 700.
    void SetCoins(int coins) { DataManager::ChangeGoldCount(coins - DataManager::GetGoldCount()); }
    void SetTools(int tool, int count) {
        DataManager::ChangeToolCount(tool, count - DataManager::GetToolCount(tool));
    }

    store_test::StoreWorld store;
    PanelToolShop2* shop = nullptr;
};

TEST_F(ToolShopTest, PacksOfOneThreeAndTenAtTheirPrices) {
    SetCoins(1000);
    SetTools(5, 0);
    Open(5);
    EXPECT_EQ(shop->priceText[0].Get()->text(), "200");
    EXPECT_EQ(shop->priceText[1].Get()->text(), "500");
    EXPECT_EQ(shop->priceText[2].Get()->text(), "1600");

    shop->Buy(2);  // 1600 coins: the coin shop
    EXPECT_EQ(store.TopPanel(), "GoldShop");
    EXPECT_EQ(DataManager::GetToolCount(5), 0);
    store.CloseAll();

    Open(5);
    store.world.host().Clear();
    shop->Buy(1);
    EXPECT_EQ(DataManager::GetToolCount(5), 3);
    EXPECT_EQ(DataManager::GetGoldCount(), 500);
    EXPECT_EQ(store.world.host().calls(),
              (std::vector<HostCall>{{"sendStatistics", "BuyTool6_3", 0}, {"onExchange", "tool6", 3}}));
    // Leaves the shop time to close after the purchase.
    store.world.Advance(0.7);
    EXPECT_TRUE(store.world.ActivePanels().empty());
}

TEST_F(ToolShopTest, APackThatWouldPassNinetyNineIsNotSold) {
    SetCoins(5000);
    SetTools(0, 92);
    Open(0);
    // From 92 a pack of 3 makes 95 and fits; a pack of 10 would make 102.
    EXPECT_TRUE(shop->buyButton[1].Get()->interactable());
    EXPECT_FALSE(shop->buyButton[2].Get()->interactable());
    // Called past the disabled button, so Buy has to refuse by itself.
    shop->Buy(2);
    EXPECT_EQ(DataManager::GetToolCount(0), 92);
    EXPECT_EQ(DataManager::GetGoldCount(), 5000);

    SetTools(0, 99);
    // The count changed while the shop was open, so it is drawn again.
    shop->ShowTool();
    shop->Buy(0);
    EXPECT_FALSE(shop->buyButton[0].Get()->interactable());
    EXPECT_EQ(DataManager::GetGoldCount(), 5000);
}

TEST_F(ToolShopTest, ATapBuysOnceHoweverOftenTheShopWasOpened) {
    SetCoins(5000);
    SetTools(4, 0);
    // The shop is left in both ways, by its closing animation and at once. If each opening added
    // another tap listener, the tap after the fifth opening would buy five tools for 250 coins
    // instead of one for 50.
    for (int opening = 0; opening < 4; ++opening) {
        Open(4);
        if (opening % 2 == 0) {
            store.panels().ExitPanel();
            store.world.Advance(0.7);
        } else {
            store.CloseAll();  // hidden at once, as a scene switch does
        }
    }
    Open(4);
    store.world.TapScreen(engine::UiQuery::ScreenPointOf(shop->buyButton[0].Get()->gameObject()));
    EXPECT_EQ(DataManager::GetToolCount(4), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), 5000 - 50);
}

}  // namespace
