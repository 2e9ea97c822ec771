/*
 * Plays the shops as a player would: opens a panel, taps a button where it stands on the screen,
 * and checks the coins, lives or boosters that result. The gift goes through the host, so its test
 * must answer with HostSays before anything is granted. The lives and booster packs are paid in
 * coins and take effect on the tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"
#include "foundation/data/data_manager.h"
#include "rewards/lives/lives_model.h"
#include "store/shops/panel_gold_shop.h"
#include "store/shops/panel_lives_shop.h"
#include "store/shops/panel_tool_shop.h"
#include "tests/store/store_test_world.h"

namespace {

using store_test::StoreWorld;

class StoreShopFlowTest : public ::testing::Test {
  protected:
    // Where CORVANE_SCREENSHOTS names a folder, each shop is also drawn there to be looked at.
    void Picture(const std::string& name) {
        const char* folder = std::getenv("CORVANE_SCREENSHOTS");
        // Returning here skips the 0.6 s below as well, so a run that draws pictures lets more
        // time pass. Checks after a picture must hold in both cases.
        if (folder == nullptr) return;
        store.world.Advance(0.6);
        EXPECT_TRUE(store.world.Screenshot(std::filesystem::path(folder) / (name + ".png")));
    }
    // The object must exist, since callers dereference what FindPath returns.
    void Tap(engine::GameObject& object) { store.world.TapScreen(engine::UiQuery::ScreenPointOf(object)); }

    StoreWorld store;
};

TEST_F(StoreShopFlowTest, ThePlayerBuysTheFirstGiftThroughTheHost) {
    const int coins = DataManager::GetGoldCount();
    store.panels().EnterPanel(PanelType::GoldShop);  // as the coin counter's plus does
    store.world.Step();
    ASSERT_EQ(store.TopPanel(), "GoldShop");
    Picture("coin_shop");

    // The cast gives null if another kind of panel is on top, so the check must come before shop
    // is used.
    auto* shop = dynamic_cast<PanelGoldShop*>(store.panels().TopPanel());
    ASSERT_NE(shop, nullptr);
    store.world.host().Clear();
    Tap(*shop->gameObject().FindPath("Panel/Scroll/Content/FirstGift/ButtonBuy"));
    // The first gift is product 14, sent as 50 + 14.
    EXPECT_EQ(store.world.host().codes(), (std::vector<std::int32_t>{64}));
    EXPECT_EQ(store.TopPanel(), "Wait");
    Picture("wait");

    store.HostSays(GameHostCallback::kItemBought, "14");
    EXPECT_EQ(store.TopPanel(), "BonusGet");
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 150);
    store.world.Advance(0.5);
    EXPECT_FALSE(shop->firstGo.Get()->activeSelf());  // the first gift is bought once
}

TEST_F(StoreShopFlowTest, TheLivesAndBoosterShopsSellForCoins) {
    DataManager::ChangeGoldCount(2000);
    // Two lives leave the refill something to do, and the coins added above pay for it.
    LivesModel::Instance().SetCurrentLives(2);
    store.panels().EnterPanel(PanelType::LivesShop);
    store.world.Step();
    Picture("lives_shop");
    Tap(*store.world.Find("LivesShop")->FindPath("Panel/Refill/ButtonBuy"));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), LivesModel::Instance().MaxLives());
    store.CloseAll();

    // The index is static and is set before the panel opens, to choose the booster on sale. The
    // count of the same tool 6 is compared below.
    PanelToolShop2::toolIndex = 6;
    store.panels().EnterPanel(PanelType::ToolShop2);
    store.world.Step();
    Picture("booster_shop");
    const int fireworks = DataManager::GetToolCount(6);
    Tap(*store.world.Find("ToolShop2")->FindPath("Panel/Pack1/ButtonBuy"));
    EXPECT_EQ(DataManager::GetToolCount(6), fireworks + 3);
    store.CloseAll();

    for (PanelType type : {PanelType::CloseAds, PanelType::SweetGift}) {
        store.panels().EnterPanel(type);
        store.world.Step();
        EXPECT_EQ(store.TopPanel(), PanelTypeName(type));
        Picture(std::string(PanelTypeName(type)));
        // Closed in each pass, so the next panel's check starts from an empty screen.
        store.CloseAll();
    }
}

}  // namespace
