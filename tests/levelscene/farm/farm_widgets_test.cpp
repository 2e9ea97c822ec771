/*
 * Checks the small farm widgets that sit outside the panels: the capacity counter, the farm item
 * with its countdown, the food guide, the tab badge and the coin counter. The fixture does not
 * boot the world itself. Each test first adds its widget to the canvas, fills the widget's handles
 * and stores any settings, and only then calls Boot, so the widget starts fully wired. After that
 * the farm is changed through its controller, and the widgets either follow by themselves or are
 * refreshed by a direct call.
 */
#include <gtest/gtest.h>

#include "engine/core/prefabs.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/utility.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "levelscene/farm/capacity.h"
#include "levelscene/farm/farm_item.h"
#include "levelscene/farm/farm_tip.h"
#include "levelscene/farm/feed_button.h"
#include "levelscene/farm/gold_farm.h"
#include "tests/levelscene/farm/farm_world.h"

namespace {

using engine::PlayerPrefs;
using farm_test::FarmWorld;

class FarmWidgetsTest : public testing::Test {
  protected:
    // Creates a bare text object on the canvas for a widget to write to. The canvas owns it, and
    // the tests keep only a reference.
    engine::Text& AddText(const char* name) {
        return *engine::CreateUiObject(*world.canvas, name)->AddComponent<engine::Text>();
    }

    FarmWorld world;
};

TEST_F(FarmWidgetsTest, TheCapacityCounterFollowsPurchasesAndExpansions) {
    engine::Text& text = AddText("CapacityText");
    auto* capacity = world.canvas->AddComponent<Capacity>();
    capacity->capacityText = engine::Handle<engine::Text>(&text);
    world.Boot();
    // The text reads animals owned, then places: no animal yet, and the single place a new farm
    // has.
    EXPECT_EQ(text.text(), "0/1");

    world.OpenFarm();  // the first-visit gift
    EXPECT_EQ(text.text(), "1/1");

    // Adds a place rather than setting the total, so the capacity becomes 2. The 20 cards are the
    // exact price of a chicken.
    DataManager::SetFarmCapacity(1);
    CardGold::SetCount(20);
    world.farm().BuyAnimal(0);
    // No frame runs between the purchase and this check, so the counter has to be updated by the
    // purchase itself.
    EXPECT_EQ(text.text(), "2/2");

    capacity->Add();
    world.Step();
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"ExpandFarm"}));
}

TEST_F(FarmWidgetsTest, TheFarmItemCountsDownToTheSoonestCollectionAndWaitsForTheFarm) {
    engine::Text& countdown = AddText("CountDown");
    auto* tip = world.scene.CreateObject("Tip");
    auto* guide = world.scene.CreateObject("Guide");
    auto* item = world.canvas->AddComponent<FarmItem>();
    item->textCountDown = engine::Handle<engine::Text>(&countdown);
    item->sgTip = engine::Handle<engine::GameObject>(tip);
    item->sgGuide = engine::Handle<engine::GameObject>(guide);
    PlayerPrefs::SetInt("chicken_has_open", 1);
    world.Boot();

    // Before the farm page was ever shown, the item touches nothing.
    EXPECT_TRUE(countdown.gameObject().activeSelf());
    EXPECT_TRUE(guide->activeSelf());

    world.OpenFarm();
    // Without this the gift would still be waiting for collection and could not be fed below.
    world.farm().Collect();  // the gift is collected and hungry again, stamped a day ago
    item->RefreshContent();
    // A hungry animal has no collection time to count down to, so the text gives way to the tip.
    EXPECT_FALSE(countdown.gameObject().activeSelf());
    EXPECT_TRUE(tip->activeSelf());

    world.farm().BuyFood(0);
    world.clock.Advance(65);
    item->RefreshContent();
    EXPECT_TRUE(countdown.gameObject().activeSelf());
    // The chicken was fed 65 s ago, which leaves 86335 s of its day.
    EXPECT_EQ(countdown.text(), Utility::GetTimeSting(86400 - 65));
    EXPECT_FALSE(tip->activeSelf());

    item->OnButtonFarmTaped();
    // The tap is stored as well as hiding the guide.
    EXPECT_EQ(PlayerPrefs::GetInt("farm_guide"), 1);
    EXPECT_FALSE(guide->activeSelf());
}

}  // namespace

namespace {

TEST_F(FarmWidgetsTest, TheFoodGuideAndTheTabBadgeShowWhileAnAnimalIsHungry) {
    auto* guide = world.scene.CreateObject("Guide");
    auto* badge = world.scene.CreateObject("Badge");
    auto* button = world.canvas->AddComponent<FeedButton>();
    button->sgGuide = engine::Handle<engine::GameObject>(guide);
    world.canvas->AddComponent<FarmTip>()->objTips = engine::Handle<engine::GameObject>(badge);
    world.Boot();
    EXPECT_FALSE(guide->activeSelf());  // no farm yet
    // The badge does not depend on the farm page having been opened, unlike the guide.
    EXPECT_TRUE(badge->activeSelf());

    world.OpenFarm();
    world.farm().Collect();
    button->RefreshContent();
    // The button is refreshed by hand, while the badge gets a frame in which to update itself.
    world.Step();
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_TRUE(badge->activeSelf());

    world.farm().BuyFood(0);
    button->RefreshContent();
    world.Step();
    EXPECT_FALSE(guide->activeSelf());
    EXPECT_FALSE(badge->activeSelf());

    // Hungry again, but this food was given once: the guide stays away.
    world.clock.Advance(86400);
    world.farm().Collect();
    button->RefreshContent();
    EXPECT_FALSE(guide->activeSelf());
}

}  // namespace

TEST_F(FarmWidgetsTest, TheFarmCoinCounterFollowsTheCoinsAndBurstsOnlyOnTheFarmScreen) {
    int bursts = 0;
    // Registers a prefab that counts how often it is built, so a burst can be detected without the
    // real effect. The counter finds it by the name stored in goldEffect.
    engine::Prefabs::Register("GoldBurst", [&bursts](engine::Scene&, engine::GameObject* parent) {
        ++bursts;
        return engine::CreateUiObject(*parent, "GoldBurst");
    });
    engine::Text& text = AddText("GoldText");
    engine::GameObject* icon = engine::CreateUiObject(*world.canvas, "Icon");
    auto* counter = world.canvas->AddComponent<GoldFarm>();
    counter->goldText = engine::Handle<engine::Text>(&text);
    counter->goldEffect = "GoldBurst";
    counter->icon = engine::Handle<engine::GameObject>(icon);
    // Stored before Boot so that the counter has 40 to show when it starts.
    PlayerPrefs::SetInt("Gold", 40);
    world.Boot();
    EXPECT_EQ(text.text(), "40");

    // Not on the farm screen: the number follows, no burst.
    DataManager::ChangeGoldCount(5);
    EXPECT_EQ(text.text(), "45");
    EXPECT_EQ(bursts, 0);
}
