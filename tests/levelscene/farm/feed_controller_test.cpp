/*
 * Tests the farm's rules through FeedController: gifts, buying, selling, feeding, collecting,
 * bonus animals and the tips. The fixture boots the world but leaves the farm closed, because
 * opening it creates the controller, which then places the stored animals. A test therefore stores
 * its settings, animals and feedings first and calls OpenFarm afterwards. Production lasts 86400 s
 * by the test clock, which starts at 10:00 on 14 March 2026 and is moved by hand. Results are read
 * from the stored counts and statuses as well as from the animals placed on the farm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/preference_store.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "levelscene/farm/panel_animal.h"
#include "localisation/multi_language.h"
#include "tests/levelscene/farm/farm_world.h"

namespace {

using engine::PlayerPrefs;
using farm_test::FarmWorld;

constexpr int kChicken = 0;

// Keeps the world and the readers the tests share. The helpers that store settings do not open the
// farm, so their order before OpenFarm is up to the test.
class FeedControllerTest : public testing::Test {
  protected:
    void SetUp() override { world.Boot(); }

    // A returning player: the first-visit gift was given and placed long ago, and sold, so the farm
    // starts empty unless the test stores animals.
    void StoreReturningPlayer() {
        PlayerPrefs::SetInt("EnterFarm", 1);
        PlayerPrefs::SetInt("AutoFeed", 1);
    }
    void SetOpenLevels(int count) { PlayerPrefs::SetInt("open_level_count_cv", count); }
    void SetCapacity(int capacity) {
        // SetFarmCapacity adds its argument, so the difference is passed: going from 1 to 10
        // passes 9.
        DataManager::SetFarmCapacity(capacity - DataManager::GetFarmCapacity());
    }
    // The status is found from type and index alone, without an animal object, so it can also be
    // asked for an animal that is not placed.
    AnimalStatus StatusOf(int type, int index) const { return PlacedAnimal{type, index}.GetAnimalStatus(); }
    // Keeps the order of the farm's list, so comparing with {0, 1} also checks that position k
    // holds index k.
    std::vector<int> PlacedIndices(int type) {
        std::vector<int> indices;
        for (const Animal* animal : world.farm().PlacedAnimals(type))
            indices.push_back(animal->animalIndex);
        return indices;
    }
    bool ToastShows(int textId) const {
        const auto open = UIManager::Instance().OpenPanelNames();
        // Both conditions are needed: content is static and can still hold the text of a toast
        // that is no longer open.
        return UITips::content == MultiLanguage::GetLanguageStringById(textId) &&
               std::find(open.begin(), open.end(), "UITips") != open.end();
    }
    // Reads the stored count of feedings for the kind, which is 0 before the first one.
    int FeedTimes(int type) const { return PlayerPrefs::GetInt("feed_times" + std::to_string(type)); }

    FarmWorld world;
};

TEST_F(FeedControllerTest, TheFirstVisitGivesAChickenThatCanBeCollectedAtOnceForFiveCoins) {
    EXPECT_EQ(FeedController::Instance(), nullptr);
    world.OpenFarm();

    EXPECT_EQ(DataManager::GetAniCount(kChicken), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EnterFarm"), 1);
    EXPECT_EQ(PlacedIndices(kChicken), (std::vector<int>{0}));
    // The gift skips the day of production, while a bought animal starts hungry.
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Collect);
    EXPECT_TRUE(world.farm().ShoudShowTips());

    const int coins = DataManager::GetGoldCount();
    world.farm().Collect();
    // Hungry at once; the five coins come when the coin reaches the farm's counter.
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Hungry);
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_EQ(world.Plays("button_taped"), 1u);
    // Two seconds are enough for the coin to fly to the counter, where it pays and plays its
    // sound.
    world.Run(2);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 5);
    EXPECT_EQ(world.Plays("gold_coin_collect"), 1u);

    // Closing and showing the page again gives nothing more.
    world.farmPage->SetActive(false);
    world.OpenFarm();
    EXPECT_EQ(DataManager::GetAniCount(kChicken), 1);
}

// One purchase attempt: the kind, the gold cards owned beforehand and whether they are enough.
struct Purchase {
    int type;
    int cards;
    bool bought;
};

class BuyAnimalTest : public FeedControllerTest, public testing::WithParamInterface<Purchase> {};

TEST_P(BuyAnimalTest, ABoughtAnimalCostsItsPriceInGoldCardsAndStartsHungry) {
    const Purchase c = GetParam();
    StoreReturningPlayer();
    // Open levels and capacity are set high so that the number of cards alone decides the outcome.
    SetOpenLevels(100);
    SetCapacity(10);
    CardGold::SetCount(c.cards);
    world.OpenFarm();

    world.farm().BuyAnimal(c.type);

    const int price = farm::kAnimalPrice[static_cast<std::size_t>(c.type)];
    EXPECT_EQ(CardGold::Count(), c.bought ? c.cards - price : c.cards);
    EXPECT_EQ(DataManager::GetAniCount(c.type), c.bought ? 1 : 0);
    EXPECT_EQ(PlacedIndices(c.type), c.bought ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(ToastShows(167), !c.bought);
    // The tap sounds whether or not the purchase goes through.
    EXPECT_EQ(world.Plays("button_taped"), 1u);
    if (c.bought) {
        EXPECT_EQ(StatusOf(c.type, 0), AnimalStatus::Hungry);
    }
}

// The rows sit on the edges of the prices: 20 cards just buy a chicken and 19 do not, 130 just buy
// type 4, and 249 are one short for type 6. The last row checks that 50 of 300 cards remain.
INSTANTIATE_TEST_SUITE_P(Prices, BuyAnimalTest,
                         testing::Values(Purchase{0, 20, true}, Purchase{0, 19, false},
                                         Purchase{4, 130, true}, Purchase{6, 249, false},
                                         Purchase{6, 300, true}),
                         [](const testing::TestParamInfo<Purchase>& info) {
                             return "Type" + std::to_string(info.param.type) + "With" +
                                    std::to_string(info.param.cards) + "Cards";
                         });

TEST_F(FeedControllerTest, AFullFarmAsksForAnExpansionAndBuysNothing) {
    StoreReturningPlayer();
    SetCapacity(10);
    DataManager::ChangeAniCount(kChicken, 10);
    // More than enough cards, so the full farm is the only reason to refuse.
    CardGold::SetCount(500);
    world.OpenFarm();
    ASSERT_EQ(PlacedIndices(kChicken).size(), 10u);

    world.farm().BuyAnimal(kChicken);

    EXPECT_EQ(CardGold::Count(), 500);
    EXPECT_EQ(DataManager::GetAniCount(kChicken), 10);
    EXPECT_EQ(PlacedIndices(kChicken).size(), 10u);
    world.Step();
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"ExpandFarm"}));
}

TEST_F(FeedControllerTest, SellingPaysAThirdAndFreesTheNewestIndexForAHungryPurchase) {
    StoreReturningPlayer();
    SetOpenLevels(100);
    SetCapacity(10);
    const int kPig = 4;
    DataManager::ChangeAniCount(kPig, 2);
    // Both are fed before the farm opens. A new animal that later takes index 1 must not inherit
    // the feeding stored for the old one.
    PlacedAnimal{kPig, 0}.Feed();
    PlacedAnimal{kPig, 1}.Feed();
    CardGold::SetCount(100);
    world.OpenFarm();

    world.farm().SellAnimal(kPig);
    // The price is 130 and a third rounds down to 43, so 100 becomes 143. Buying again leaves 143
    // - 130 = 13.
    EXPECT_EQ(CardGold::Count(), 143);
    EXPECT_EQ(DataManager::GetAniCount(kPig), 1);
    EXPECT_EQ(PlacedIndices(kPig), (std::vector<int>{0}));
    EXPECT_EQ(world.Plays("gold_coin_collect"), 1u);

    world.farm().BuyAnimal(kPig);
    EXPECT_EQ(CardGold::Count(), 13);
    EXPECT_EQ(PlacedIndices(kPig), (std::vector<int>{0, 1}));
    EXPECT_EQ(StatusOf(kPig, 1), AnimalStatus::Hungry);
    EXPECT_EQ(StatusOf(kPig, 0), AnimalStatus::Producing);
}

TEST_F(FeedControllerTest, SellingWithoutAnAnimalOrOfNoTypeChangesNothing) {
    StoreReturningPlayer();
    CardGold::SetCount(10);
    world.OpenFarm();

    // Type 2 exists but none is owned, while 7 and -1 lie just outside the valid range of 0 to 6.
    // Each call has to log its reason and leave the cards alone.
    world.farm().SellAnimal(2);
    world.farm().SellAnimal(7);
    world.farm().BuyAnimal(-1);

    EXPECT_EQ(CardGold::Count(), 10);
    EXPECT_EQ(DataManager::GetAniCount(2), 0);
    EXPECT_TRUE(world.log.Contains("no animal of type 2"));
    EXPECT_TRUE(world.log.Contains("no farm type 7"));
    EXPECT_TRUE(world.log.Contains("no farm type -1"));
}

TEST_F(FeedControllerTest, FeedingFeedsTheHungryAnimalPlacedLastAndCountsIt) {
    StoreReturningPlayer();
    DataManager::ChangeAniCount(kChicken, 3);
    // Index 2 is already producing, so the search from the newest animal down has to pass over it
    // and feed index 1, then index 0.
    PlacedAnimal{kChicken, 2}.Feed();
    world.OpenFarm();

    world.farm().BuyFood(kChicken);
    EXPECT_EQ(StatusOf(kChicken, 1), AnimalStatus::Producing);
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Hungry);
    EXPECT_EQ(FeedTimes(kChicken), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FeedFish"), 1);
    EXPECT_EQ(world.Plays("button_taped"), 1u);

    world.farm().BuyFood(kChicken);
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Producing);
    EXPECT_FALSE(world.farm().IsAnimalHungry(kChicken));

    // Nobody is hungry now: the player gets a toast, and the count of feedings stays at 2.
    world.farm().BuyFood(kChicken);
    EXPECT_TRUE(ToastShows(64));
    EXPECT_EQ(FeedTimes(kChicken), 2);
}

TEST_F(FeedControllerTest, FoodOfALockedKindOrWithoutAHungryAnimalFeedsAndCountsNothing) {
    StoreReturningPlayer();
    // One level short of the 20 that open the second food.
    SetOpenLevels(19);
    DataManager::ChangeAniCount(1, 1);
    world.OpenFarm();

    world.farm().BuyFood(1);  // the second food opens at 20 open levels
    EXPECT_EQ(StatusOf(1, 0), AnimalStatus::Hungry);
    EXPECT_TRUE(UIManager::Instance().OpenPanelNames().empty());

    // DoFeed skips the unlock check but still needs an existing kind and a hungry animal of it, so
    // neither call may count a feeding.
    world.farm().DoFeed(kChicken);  // no chicken on the farm
    world.farm().DoFeed(9);
    EXPECT_EQ(PlayerPrefs::GetInt("FeedFish"), 0);
    EXPECT_EQ(FeedTimes(kChicken), 0);

    // The rewarded-video path feeds regardless of the unlock, as the food button would once open.
    world.farm().DoFeed(1);
    EXPECT_EQ(StatusOf(1, 0), AnimalStatus::Producing);
    EXPECT_EQ(FeedTimes(1), 1);
}

TEST_F(FeedControllerTest, AFeedingAtTenCanBeCollectedAtTenTheNextDay) {
    StoreReturningPlayer();
    DataManager::ChangeAniCount(kChicken, 1);
    world.OpenFarm();
    world.farm().BuyFood(kChicken);
    EXPECT_EQ(world.farm().GetMiniHungryTime(), 86400);

    // One second before the full day the animal still produces, and Collect has to leave it as it
    // is.
    world.clock.SetNow(engine::DateTime(2026, 3, 15, 9, 59, 59));
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Producing);
    EXPECT_EQ(world.farm().GetMiniHungryTime(), 1);
    world.farm().Collect();
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Producing);

    // The limit is inclusive: at exactly 86400 s the coins are due and no time is left.
    world.clock.SetNow(engine::DateTime(2026, 3, 15, 10, 0, 0));
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Collect);
    EXPECT_EQ(world.farm().GetMiniHungryTime(), 0);
}

TEST_F(FeedControllerTest, AClockSetBackKeepsAFedAnimalProducingUntilADayAfterItsFeeding) {
    StoreReturningPlayer();
    DataManager::ChangeAniCount(kChicken, 1);
    world.OpenFarm();
    world.farm().BuyFood(kChicken);

    // The feeding now lies in the future: it counts as just done.
    world.clock.SetNow(engine::DateTime(2026, 3, 12, 10, 0));
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Producing);
    EXPECT_EQ(world.farm().GetMiniHungryTime(), 86400);
    EXPECT_FALSE(world.farm().IsAnimalHungry(kChicken));
    world.farm().Collect();
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Producing);

    // One day after the feeding by the calendar, the animal becomes collectable as usual.
    world.clock.SetNow(engine::DateTime(2026, 3, 15, 10, 0));
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Collect);
}

TEST_F(FeedControllerTest, TheCountdownShowsTheSoonestCollectionAmongAllAnimals) {
    StoreReturningPlayer();
    SetOpenLevels(100);
    DataManager::ChangeAniCount(kChicken, 1);
    DataManager::ChangeAniCount(3, 1);
    world.OpenFarm();
    world.farm().BuyFood(3);
    world.clock.Advance(3600);
    world.farm().BuyFood(kChicken);
    world.clock.Advance(600);

    // Type 3 was fed 3600 + 600 = 4200 s ago and has 82200 s left. The chicken, fed 600 s ago, has
    // 85800 s, so the smaller value wins.
    EXPECT_EQ(world.farm().GetMiniHungryTime(), 86400 - 4200);
}

TEST_F(FeedControllerTest, TheTipScanSkipsProducingAnimalsAndTheFeedTipHidesInTheFoodMenu) {
    StoreReturningPlayer();
    DataManager::ChangeAniCount(kChicken, 2);
    // The first chicken produces and the second is hungry, so a scan that stopped at the first
    // would report nothing.
    PlacedAnimal{kChicken, 0}.Feed();
    auto* collectTip = world.scene.CreateObject("CollectTip");
    auto* feedTip = world.scene.CreateObject("FeedTip");
    world.OpenFarm();
    // The controller exists only after OpenFarm, so its handles are filled here.
    world.farm().objCollectTip = engine::Handle<engine::GameObject>(collectTip);
    world.farm().objFeedTip = engine::Handle<engine::GameObject>(feedTip);

    // The call does two things: it returns whether an animal needs attention, and it switches the
    // two tip objects to match.
    EXPECT_TRUE(world.farm().ShoudShowTips());
    EXPECT_TRUE(feedTip->activeSelf());
    EXPECT_FALSE(collectTip->activeSelf());

    world.farm().ShowFoodMenu();
    // The hungry chicken still counts, so the answer stays true, but its tip would be in the way
    // of the open food menu.
    EXPECT_TRUE(world.farm().ShoudShowTips());
    EXPECT_FALSE(feedTip->activeSelf());

    world.farm().BuyFood(kChicken);
    EXPECT_FALSE(world.farm().ShoudShowTips());
    EXPECT_FALSE(feedTip->activeSelf());
}

TEST_F(FeedControllerTest, TheCollectButtonShowsWithinASecondOfAnAnimalBecomingCollectable) {
    StoreReturningPlayer();
    DataManager::ChangeAniCount(kChicken, 1);
    PlacedAnimal{kChicken, 0}.Feed();
    auto* button = world.scene.CreateObject("CollectAll");
    world.OpenFarm();
    world.farm().collectButton = engine::Handle<engine::GameObject>(button);
    world.Step();
    // Brings the button up to date at once, so the test starts from a hidden button.
    world.farm().SetCollet();
    EXPECT_FALSE(button->activeSelf());

    world.clock.Advance(86400);
    // SetCollet is not called here: the frames have to be enough for the farm to notice the
    // finished animal by itself.
    for (int i = 0; i < 21; ++i)
        world.Step();
    EXPECT_TRUE(button->activeSelf());

    world.farm().Collect();
    world.farm().SetCollet();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(FeedControllerTest, BonusAnimalsArePlacedAtOnceWhenTheFarmHasRoomForThemAll) {
    StoreReturningPlayer();
    SetCapacity(3);
    DataManager::ChangeAniCount(kChicken, 1);
    // Entries count kinds from 1, so this asks for one animal of type 2 and two chickens. With the
    // chicken already owned that makes four, and none is placed unless the whole list fits.
    FeedController::bonus = {3, 1, 1};
    world.OpenFarm();

    // Four animals do not fit in three places: the list waits for an expansion.
    EXPECT_EQ(FeedController::bonus.size(), 3u);
    EXPECT_EQ(DataManager::GetAnimalAllCount(), 1);
    world.Step();
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"ExpandFarm"}));

    // Replaces the waiting list. Entry 3 becomes type 2, and 9 names no kind, so it is logged and
    // dropped rather than left waiting.
    FeedController::bonus = {3, 9};
    world.farm().AddAnimalBonus();
    EXPECT_TRUE(FeedController::bonus.empty());
    EXPECT_EQ(DataManager::GetAniCount(2), 1);
    EXPECT_EQ(DataManager::GetAnimalAllCount(), 2);
    EXPECT_TRUE(world.log.Contains("bonus animal 9 names no farm type"));
    // Placed at once at the kind's next index, so list position k keeps holding index k.
    EXPECT_EQ(PlacedIndices(2), (std::vector<int>{0}));

    // Bonus animals waiting when the farm first starts are placed by the start, once each.
    world.farmPage->SetActive(false);
    world.OpenFarm();
    EXPECT_EQ(PlacedIndices(2), (std::vector<int>{0}));
}

TEST_F(FeedControllerTest, SellingAfterABonusAnimalRemovesTheNewestIndexAndItsObject) {
    StoreReturningPlayer();
    SetCapacity(5);
    DataManager::ChangeAniCount(kChicken, 1);
    PlacedAnimal{kChicken, 0}.Feed();
    world.OpenFarm();
    // Entry 1 is the chicken, which takes the next index, 1, beside the fed one at index 0.
    FeedController::bonus = {1};
    world.farm().AddAnimalBonus();
    ASSERT_EQ(DataManager::GetAniCount(kChicken), 2);
    ASSERT_EQ(PlacedIndices(kChicken), (std::vector<int>{0, 1}));
    engine::GameObject* bonusObject = &world.farm().PlacedAnimals(kChicken)[1]->gameObject();
    // The handle becomes empty once the object is destroyed, so it can still be tested after the
    // sale, when the raw pointer must not be used.
    const engine::Handle<engine::GameObject> bonusAnimal(bonusObject);

    world.farm().SellAnimal(kChicken);
    // Lets a frame pass so that the removed object is really gone before the handle is checked.
    world.Step();

    EXPECT_EQ(DataManager::GetAniCount(kChicken), 1);
    EXPECT_EQ(PlacedIndices(kChicken), (std::vector<int>{0}));
    EXPECT_FALSE(bonusAnimal);
    // Index 0 is still producing, which shows that the sale took the bonus animal and not the fed
    // one.
    EXPECT_EQ(StatusOf(kChicken, 0), AnimalStatus::Producing);
}

TEST_F(FeedControllerTest, SellingAStoredAnimalThatIsNotPlacedNeverIndexesAnEmptyList) {
    StoreReturningPlayer();
    world.OpenFarm();
    // Stored behind the farm's back (as an older version left a bonus animal unplaced).
    DataManager::ChangeAniCount(3, 1);
    CardGold::SetCount(0);

    world.farm().SellAnimal(3);

    EXPECT_EQ(DataManager::GetAniCount(3), 0);
    EXPECT_EQ(CardGold::Count(), 26);
    EXPECT_TRUE(PlacedIndices(3).empty());
}

TEST_F(FeedControllerTest, AnAnimalOfALockedKindOpensNoPanel) {
    StoreReturningPlayer();
    SetOpenLevels(19);
    world.OpenFarm();
    // Drops what opening the farm logged, so that a line found below can only come from the call
    // being tested.
    world.log.Clear();

    world.farm().ShowAnimalPanel(1);
    EXPECT_TRUE(world.log.Lines().empty());

    // The chicken is open at 19 levels, so the same call now opens the panel and passes the kind
    // on through the panel's static.
    world.farm().ShowAnimalPanel(kChicken);
    world.Step();
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"Animal"}));
    EXPECT_EQ(PanelAnimal::animalType, kChicken);
}

}  // namespace
