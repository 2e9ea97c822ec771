// The jackpot in the running game: the icon from ten open levels, a drop that bounces into a slot and
// pays, and the gem store behind the panel's store button.
#include "engine/host/recording_host.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/gem_store/ui_store.h"
#include "rewards/jackpot/ui_jackpot.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "store/host_protocol.h"
#include "store/promotions/promo_views.h"
#include "store/system_porting.h"
#include "tests/flows/daily_rewards_world.h"

namespace {

using daily_rewards_test::DailyRewardsFlow;

// Plays the jackpot from its icon in the level scene to a paid slot, and the gem store reached
// from the same panel. Open starts each run at ten levels and leaves UIJackpot showing; from there
// the tests tap by full path and read the result from the jackpot model, the saved settings, the
// labels and the skeleton animations. Purchases go out as host codes and pay only on the host's
// injected answer.
constexpr const char* kPanel = "/Canvas/UIPanelViews/UIJackpot/";

class JackpotFlow : public DailyRewardsFlow {
  protected:
    void Open() {
        // Ten is the lowest count that shows the icon; the last test enters with nine and finds
        // none.
        Enter(10);
        ASSERT_TRUE(InLevel("Jackpot/JackpotButton/Badge"));
        ASSERT_TRUE(world.TapObject("JackpotButton"));
        world.Advance(0.8);
        ASSERT_TRUE(PanelOpen("UIJackpot"));
    }
};

TEST_F(JackpotFlow, ADropFromTheIconBouncesIntoASlotAndPaysIt) {
    Open();
    // The first run's drop and the first-play gift.
    EXPECT_EQ(JackpotModle::GetFreeCount(), 3);
    EXPECT_EQ(TextOf(std::string(kPanel) + "Panel/ButtonDrop/Free/Count"), "3");
    Picture("jackpot");
    ASSERT_TRUE(world.TapObject(std::string(kPanel) + "Panel/ButtonDrop"));
    // State and count are checked with no time advanced after the tap: the drop is spent at once,
    // 3 to 2, not when it lands.
    EXPECT_EQ(JackpotModle::Instance().GetJackpotType(), JackpotType::Playing);
    EXPECT_EQ(JackpotModle::GetFreeCount(), 2);
    world.Advance(1.5);
    Picture("jackpot_falling");
    // A bounce has no fixed length, so the wait is on the state, and the 60000 limit ends a drop
    // that never lands.
    ASSERT_TRUE(
        StepUntil([] { return JackpotModle::Instance().GetJackpotType() == JackpotType::End; }, 60000));
    // Kept now to compare with the saved bonus type once the model has gone back to Loading.
    const BonusType kind = JackpotModle::Instance().bonusType;
    EXPECT_NE(kind, BonusType::Null);
    // The pot of gold throws its coins up for the landing, then breathes again.
    auto* panel = dynamic_cast<UIJackpot*>(UIManager::Instance().GetPanel(UIPanelType::UIJackpot));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->skeletonPot.Get(), nullptr);
    EXPECT_EQ(panel->skeletonPot->animation().GetCurrent(0)->animationName(), "win");
    world.Advance(0.3);
    Picture("jackpot_landed");
    world.Advance(1.2);
    // By now 0.3 + 1.2 = 1.5 seconds have passed since the landing; the popup and the Loading
    // state are checked at 2.2.
    EXPECT_EQ(panel->skeletonPot->animation().GetCurrent(0)->animationName(), "idle");
    world.Advance(0.7);
    EXPECT_EQ(JackpotModle::Instance().GetJackpotType(), JackpotType::Loading);
    EXPECT_TRUE(PanelOpen("UISuccessful"));
    EXPECT_EQ(world.store().GetInt("JackpotBonusType", 0), static_cast<int>(kind));
}

TEST_F(JackpotFlow, TheStoreButtonOpensTheGemStoreWhichCountsItsEntries) {
    Open();
    ASSERT_TRUE(world.TapObject(std::string(kPanel) + "Panel/ButtonStore"));
    world.Advance(0.8);
    ASSERT_TRUE(PanelOpen("UIStore"));
    EXPECT_EQ(UIStore::EnterTimes(), 1);
    const std::string store = "/Canvas/UIPanelViews/UIStore/Panel/";
    EXPECT_NE(world.Find(store + "FirstBadge"), nullptr);
    EXPECT_EQ(world.Find(store + "Piggy"), nullptr);  // no piggy to buy yet
    EXPECT_EQ(TextOf(store + "Row0/Item0/Amount"), "150");
    // The store opens with its first row alone; the more button builds or shows the rest, and the
    // less button takes them away again.
    EXPECT_EQ(world.Find(store + "Row1"), nullptr);
    ASSERT_TRUE(world.TapObject(store + "ButtonMore"));
    for (int row = 0; row < UIStore::kRows; ++row)
        EXPECT_NE(world.Find(store + "Row" + std::to_string(row)), nullptr) << row;
    EXPECT_EQ(TextOf(store + "Row5/Item13/Amount"), "150");
    Picture("gem_store");
    ASSERT_TRUE(world.TapObject(store + "ButtonLess"));
    EXPECT_EQ(world.Find(store + "Row1"), nullptr);
    EXPECT_EQ(world.Find(store + "ButtonLess"), nullptr);
    EXPECT_NE(world.Find(store + "ButtonMore"), nullptr);
}

TEST_F(JackpotFlow, TheGemStoresPiggyBadgeSwaysAndTakesACoinWhenItsSavingsGrow) {
    world.store().SetInt("piggy_gems", 300);  // enough to buy it
    Open();
    ASSERT_TRUE(world.TapObject(std::string(kPanel) + "Panel/ButtonStore"));
    world.Advance(0.8);
    ASSERT_TRUE(PanelOpen("UIStore"));
    auto* store = dynamic_cast<UIStore*>(UIManager::Instance().GetPanel(UIPanelType::UIStore));
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->skeletonPiggy.Get(), nullptr);
    ASSERT_NE(store->skeletonFirst.Get(), nullptr);
    // Asks for the current animation at each call, so the same lambda sees idle, fill and idle
    // again.
    const auto piggy = [store] { return store->skeletonPiggy->animation().GetCurrent(0)->animationName(); };
    EXPECT_TRUE(store->skeletonPiggy->gameObject().activeInHierarchy());
    EXPECT_EQ(piggy(), "idle");  // the entry itself drops no coin
    EXPECT_EQ(store->skeletonFirst->animation().GetCurrent(0)->animationName(), "idle");

    ASSERT_TRUE(PiggyBankModel::Instance().AddGems(20));
    // Read before any time passes: adding gems starts the fill at once while the store is open. It
    // has ended 0.85 seconds later.
    EXPECT_EQ(piggy(), "fill");
    world.Advance(0.35);
    Picture("gem_store_piggy_fill");
    world.Advance(0.5);
    EXPECT_EQ(piggy(), "idle");
    // The 300 saved before opening plus the 20 just added.
    EXPECT_EQ(TextOf("/Canvas/UIPanelViews/UIStore/Panel/Piggy/Count"), "320");
}

TEST_F(JackpotFlow, AGemStoreRowBuysItsCoinPackThroughTheHostWithThePromotionBarOutOfView) {
    Open();
    BottomAds* bar = BottomAds::Instance();
    ASSERT_NE(bar, nullptr);
    PanelLinks::showBottomAds();  // the bar in view, as a first-framework panel leaves it
    ASSERT_EQ(bar->status(), 1);
    const std::string store = "/Canvas/UIPanelViews/UIStore/Panel/";
    // Used twice, before and after the close, since the bar must be checked on the way back as
    // well. It needs UIJackpot in view for its store button.
    const auto openStore = [&] {
        ASSERT_TRUE(world.TapObject(std::string(kPanel) + "Panel/ButtonStore"));
        world.Advance(0.8);
        ASSERT_TRUE(PanelOpen("UIStore"));
    };
    openStore();
    // Status 1 is the bar in view and -1 the bar moved out of it.
    EXPECT_EQ(bar->status(), -1);
    // Closed, the store puts the bar back as it found it.
    ASSERT_TRUE(world.TapObject(store + "ButtonClose"));
    world.Advance(0.8);
    EXPECT_FALSE(PanelOpen("UIStore"));
    EXPECT_EQ(bar->status(), 1);

    openStore();
    EXPECT_EQ(TextOf(store + "Row0/Item1/Amount"), "500");
    EXPECT_EQ(TextOf(store + "Row0/Item1/ButtonBuy/Text"), "$5.99");
    // Every row sells the pack its amount reads, the larger rows too.
    ASSERT_TRUE(world.TapObject(store + "ButtonMore"));
    EXPECT_EQ(TextOf(store + "Row3/Item9/Amount"), "2500");
    EXPECT_EQ(TextOf(store + "Row3/Item9/ButtonBuy/Text"), "$22.99");
    const int coins = DataManager::GetGoldCount();
    // Drops earlier host requests so that the list below holds the purchase alone.
    world.host().Clear();
    ASSERT_TRUE(world.TapObject(store + "Row3/Item9/ButtonBuy"));
    world.Step();
    // Asked for product 4 (the 2500-coin pack); nothing is paid before the host confirms it.
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{SystemPorting::kBuyItemBase + 4}));
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    // The payload repeats the product number that was added to the base code in the request; the
    // coins follow from this message.
    world.host().Inject(std::string(GameHostCallback::kItemBought), "4");
    world.Advance(0.5);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 2500);
}

TEST_F(JackpotFlow, BelowTenOpenLevelsTheIconStaysAway) {
    Enter(9);
    EXPECT_FALSE(InLevel("Jackpot"));
    // One free drop here against three at ten levels: the first-play gift of two has not been
    // handed out.
    EXPECT_EQ(JackpotModle::GetFreeCount(), 1);
}

}  // namespace
