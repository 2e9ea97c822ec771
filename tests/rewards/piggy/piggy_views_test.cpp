/*
 * Runs the piggy's views in a test world with a real scene, store and panel managers. Coins
 * started by stars fly first and are saved when they land; crossing the buying limit or filling
 * the piggy opens its panel. A confirmed purchase or the bonus panel then turns the saved coins
 * into gold and empties the piggy. The last test covers a separate coin piggy, whose count and
 * visibility go through DataManager.
 */
#include <gtest/gtest.h>

#include "engine/core/prefabs.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_successful.h"
#include "rewards/piggy/panel_piggy_bank_bonus.h"
#include "rewards/piggy/piggy_bank_content.h"
#include "rewards/piggy/piggy_bank_icon.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/piggy/piggy_figure.h"
#include "rewards/piggy/piggy_prefabs.h"
#include "rewards/piggy/ui_piggy_bank.h"
#include "rewards/popup/reward_popup_prefab.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

class PiggyViews : public ::testing::Test {
  protected:
    // Twenty open levels are enough for piggy 0, which needs 10, but not for piggy 1, which needs
    // 39. Marking piggy 0 as presented lets it take coins; without that mark the views treat it as
    // new and collect nothing.
    PiggyViews() {
        RegisterPiggyPrefabs();
        LevelDataManager::Instance().SetOpenLevelsCount(20);
        world.store.SetInt("new_piggy0", 1);
    }

    // The won panel's piggy with three star anchors, shown.
    PiggyBankContent& Content() {
        PiggyBankContent& content = BuildPiggyBankContent(*world.canvas, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            auto* start = engine::CreateUiObject(*world.canvas, "Star" + std::to_string(k));
            auto* end = engine::CreateUiObject(*start, "End");
            // The end is a child of its star, so this puts it 300 units below the star and gives
            // the coin a path to travel.
            end->transform().SetLocalPosition({0, -300, 0});
            content.transformGoldStarts[k] = engine::Handle<engine::GameObject>(start);
            content.transformGoldEnds[k] = engine::Handle<engine::GameObject>(end);
        }
        // Boot comes last, so the content and its anchors are complete before the scene starts
        // running.
        world.Boot();
        return content;
    }
    int Gems() { return world.store.GetInt("piggy_gems", 0); }

    panels_test::PanelTestWorld world;
};

TEST_F(PiggyViews, StarCoinsLandOneByOneAndTheCrossingOpensThePiggyPanel) {
    // The three stars are worth 10, 20 and 40 coins, so 240 ends at 310. The first landing gives
    // exactly 250, which is not yet enough to buy; the second gives 270 and crosses the limit.
    world.store.SetInt("piggy_gems", 240);
    PiggyBankContent& content = Content();
    EXPECT_EQ(content.textCount->text(), "240");
    for (int k = 0; k < 3; ++k)
        content.TryAddCoinsToPiggy(k);
    EXPECT_EQ(Gems(), 240);  // nothing until the coins land
    world.Run(0.7f);
    EXPECT_EQ(Gems(), 310);
    EXPECT_EQ(content.textCount->text(), "310");
    // The third coin lands after the crossing, yet the panel is listed once.
    EXPECT_EQ(world.ui().OpenPanelNames(), std::vector<std::string>{"UIPiggyBank"});
    EXPECT_EQ(content.sgPiggy->current(), "animation2");
}

TEST_F(PiggyViews, AFullPiggyTakesNoCoinAndNoPiggyCollectsBeforeItIsPresented) {
    world.store.SetInt("piggy_gems", 480);
    PiggyBankContent& content = Content();
    content.TryAddCoinsToPiggy(2);
    world.Run(0.7f);
    EXPECT_EQ(Gems(), 500);  // 20 coins lost at the cap
    // 480 was already above the buying limit, so here it is reaching 500 that opens the panel.
    EXPECT_EQ(world.ui().OpenPanelNames(), std::vector<std::string>{"UIPiggyBank"});
    content.TryAddCoinsToPiggy(0);
    // Anchors exist for stars 0 to 2, so index 3 must be turned away without reading past them.
    content.TryAddCoinsToPiggy(3);  // no fourth star
    world.Run(1.2f);
    EXPECT_EQ(Gems(), 500);

    world.store.SetInt("piggy_gems", 0);
    world.store.SetInt("new_piggy0", 0);  // piggy 0 available but not yet presented
    // The store was changed directly, not through the model, so the view is told to read it again.
    content.Refresh();
    EXPECT_FALSE(content.objPiggy->activeSelf());
    EXPECT_TRUE(content.objOther->activeSelf());
    content.TryAddCoinsToPiggy(0);
    world.Run(0.7f);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PiggyViews, TheConfirmedPurchasePaysOutAndMovesOn) {
    world.store.SetInt("piggy_gems", 310);
    world.store.SetInt("Gold", 5);
    world.Boot();
    world.ui().OpenPanel(UIPanelType::UIPiggyBank);
    world.Step();
    auto* panel = UIPiggyBank::Instance();
    ASSERT_NE(panel, nullptr);
    // 310 coins are above the limit of 250, so collecting is allowed.
    EXPECT_TRUE(panel->buttonCollect->interactable());
    EXPECT_EQ(panel->textBold->text(), "Good work!");

    UIPiggyBank::NotifyUserHaveBought();
    // 5 coins owned plus 310 from the piggy.
    EXPECT_EQ(world.store.GetInt("Gold", 0), 315);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(world.store.GetInt("piggy_Index", 0), 1);
    // The message names the amount paid out although the piggy is already empty, so the amount has
    // to be taken before the count is reset.
    EXPECT_EQ(UISuccessful::content, "You have got 310 Coins");
    EXPECT_FALSE(panel->buttonCollect->interactable());  // piggy 1 waits for 39 open levels
}

TEST_F(PiggyViews, TheDeveloperKeyOneDropsAFirstStarCoinOnlyWhileDeveloperKeysAreOn) {
    world.store.SetInt("piggy_gems", 40);
    Content();
    // BeginFrame comes before KeyDown so that the press belongs to the frame run next. The 0.7
    // seconds afterwards give a dropped coin time to land, so the saved count can be compared
    // straight away.
    const auto press = [&] {
        engine::Input::BeginFrame();
        engine::Input::KeyDown(engine::Key::Alpha1);
        world.scene.Frame(1.0f / 60);
        engine::Input::KeyUp(engine::Key::Alpha1);
        world.Run(0.7f);
    };
    press();
    EXPECT_EQ(Gems(), 40);
    engine::Input::SetDeveloperKeys(true);
    press();
    // The switch is global, so it is turned off again before the check to keep it from reaching
    // later tests.
    engine::Input::SetDeveloperKeys(false);
    // One first-star coin: 40 + 10 = 50. The earlier press, with developer keys off, added
    // nothing.
    EXPECT_EQ(Gems(), 50);
}

TEST_F(PiggyViews, ThePiggyButtonsShowThePriceOfTheGiftSettings) {
    world.Boot();
    world.ui().OpenPanel(UIPanelType::UIPiggyBank);
    // The two piggy panels belong to different managers, so both can be opened here and their
    // labels compared with one price.
    world.panels().EnterPanel(PanelType::PiggyBank);
    const std::string price = "$" + DataManager::FixedData().piggyBankData.price;
    EXPECT_EQ(price, "$2.99");
    for (const char* path : {"/Canvas/UIPanelViews/UIPiggyBank/Panel/ButtonCollect/Text",
                             "/Canvas/PanelManager/PiggyBank/Panel/ButtonCollect/Text"}) {
        engine::GameObject* label = world.scene.FindPath(path);
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), price) << path;
    }
}

TEST_F(PiggyViews, TheBonusPanelHandsTheSavedCoinsOverAndEmptiesTheSamePiggy) {
    // The bonus panel passes its coins to the BonusGet popup, so that prefab must be registered as
    // well.
    RegisterRewardPopupPrefab();
    world.store.SetInt("piggy_gems", 310);
    world.store.SetInt("piggy_Index", 1);
    // The open mark starts at 1 and must be 0 after the bonus is taken. The final read uses -1 as
    // its default so that a missing key cannot pass for a cleared one.
    world.store.SetInt(PanelPiggyBankBonus::kOpenKey, 1);
    world.Boot();
    world.panels().EnterPanel(PanelType::PiggyBankBonus);
    auto* bonus = dynamic_cast<PanelPiggyBankBonus*>(world.panels().GetPanel(PanelType::PiggyBankBonus));
    ASSERT_NE(bonus, nullptr);
    const int coins = DataManager::GetGoldCount();
    bonus->GetBonus();
    EXPECT_EQ(world.panels().OpenPanelNames(), std::vector<std::string>{"BonusGet"});
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 310);
    EXPECT_EQ(Gems(), 0);
    // Unlike a confirmed purchase, the bonus leaves the index alone: piggy 1 is emptied and stays
    // the current one.
    EXPECT_EQ(world.store.GetInt("piggy_Index", 0), 1);
    EXPECT_EQ(world.store.GetInt(PanelPiggyBankBonus::kOpenKey, -1), 0);
}

TEST_F(PiggyViews, TheCoinPiggyIconShowsOnlyWhenSwitchedOnAndBadgesAFullPiggy) {
    PiggyBankIcon& icon = BuildPiggyBankIcon(*world.canvas);
    world.Boot();
    EXPECT_FALSE(icon.slot->activeSelf());
    DataManager::SetShowPiggyBank(true);
    EXPECT_TRUE(icon.slot->activeSelf());
    EXPECT_TRUE(icon.gold->activeSelf());
    EXPECT_FALSE(icon.collect->activeSelf());
    // Reaching the full count swaps the gold picture for the collect badge as soon as the count is
    // set, with no frame run in between.
    DataManager::SetPiggyBankGoldCount(DataManager::FixedData().piggyBankData.fullCount);
    EXPECT_EQ(icon.countText->text(), std::to_string(DataManager::FixedData().piggyBankData.fullCount));
    EXPECT_FALSE(icon.gold->activeSelf());
    EXPECT_TRUE(icon.collect->activeSelf());
    world.Run(1.3f);  // a second later the slot swells
    EXPECT_GT(icon.slot->transform().localScale().x, 1.0f);
    // Two more seconds take the slot past its swell, so its scale must be back at exactly 1.
    world.Run(2);
    EXPECT_FLOAT_EQ(icon.slot->transform().localScale().x, 1.0f);

    world.Tap(*icon.slot);
    // The tap opens PiggyBank in the panel manager, not the UIPiggyBank view used by the star
    // coins.
    EXPECT_EQ(world.panels().OpenPanelNames(), std::vector<std::string>{"PiggyBank"});
}

}  // namespace
