// The farm and the flowers as a player meets them: the tab bar slides to the farm page, animals are bought
// with gold cards, fed, collected a day later with their coins paid when the coin reaches the counter,
// sold for a third, and the farm expanded; the flowers page and the collection panel show the shelves.
// Set CORVANE_SHOTS to a folder to keep the farm's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/host/recording_host.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_manager.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/farm/panel_animal.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/support/headless_world.h"

namespace {

using engine::PlayerPrefs;
using testing_support::HeadlessWorld;

// Plays the farm, the flowers and the tab bar in the headless world, mostly by tapping objects by
// their scene path, and checks both the saved values and the texts on screen. Begin brings a
// player into the level scene, and OpenFarm then slides to the farm page and makes sure of the
// FeedController that farm() hands out. Running frames with world.Advance plays animations and
// ticks, while world.clock().Advance jumps the phone time that feeding depends on. Frames go to
// the test's temporary folder when none is named, so the drawing is checked either way.
std::filesystem::path ShotDir() {
    const char* dir = std::getenv("CORVANE_SHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

class FarmFlow : public ::testing::Test {
  protected:
    // A player with `open` open levels at the level scene, a video ready.
    void Begin(int open) {
        world.store().SetInt("IsTalk", 1);
        world.Start();
        world.Step();
        PlayerPrefs::SetInt("chicken_has_open", 1);
        PlayerPrefs::SetInt("new_piggy0", 1);
        // Set before the play button is tapped, so that the level scene comes up with this count
        // already in place.
        LevelDataManagerCV::Instance().SetOpenLevelsCount(open);
        world.Advance(1);
        ASSERT_TRUE(world.TapObject("/Canvas/MainScene/PlayButton"));
        world.Advance(1.5);
        // The host has no video of its own; the message a phone would send is injected, and the
        // step after it lets the game take it in.
        world.host().Inject("NotifyVideoReady", "1");
        world.Step();
        CloseFirstPanels();
    }
    // The popup chain's offers (the lucky spin) closed, as a player closes them.
    void CloseFirstPanels() {
        // The top panel is asked for again after each wait because closing one offer can bring up
        // the next.
        while (PanelManager::instance()->TopPanel()) {
            PanelManager::instance()->ExitPanel();
            world.Advance(0.7);
        }
    }
    // Closes the offers first so that none lies over the tab bar. The second after the tap covers
    // the slide.
    void OpenFarm() {
        CloseFirstPanels();
        ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Farm"));
        world.Advance(1);
        ASSERT_NE(FeedController::Instance(), nullptr);
    }
    // Dereferences the instance unchecked, so it is for use after OpenFarm, which asserts that
    // there is one.
    FeedController& farm() { return *FeedController::Instance(); }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = world.Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        // A missing object and one without a text both give a readable mismatch in the comparison
        // instead of a crash.
        return t ? t->text() : "<none>";
    }
    bool PanelOpen(const std::string& name) {
        const auto panels = world.ActivePanels();
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    void Shot(const std::string& name) {
        const auto file = ShotDir() / ("farm_" + name + ".png");
        EXPECT_TRUE(world.Screenshot(file)) << file;
    }

    HeadlessWorld world;
};

}  // namespace

TEST_F(FarmFlow, EachKindIsBoughtWithGoldCardsFromItsLevelOnThroughItsPanel) {
    // One tap on an animal in the menu: the open levels at that moment, the kind, and whether its
    // panel should come up.
    struct Case {
        int open;
        int type;
        bool opens;
    };
    // The kinds open at 0, 20, 30, 40, 60, 80 and 100 open levels.
    Begin(59);
    OpenFarm();
    // With 9 the farm ends up with ten places, as the counter's 7/10 below shows: room for the
    // first animal and the six bought here.
    DataManager::SetFarmCapacity(9);
    CardGold::SetCount(2000);
    // The cases sit on both sides of a limit: kind 4 is refused at 59 and sold at 79, kind 5
    // refused at 79 and sold at 99, kind 6 refused at 99 and sold at exactly 100.
    for (const Case c :
         {Case{59, 3, true}, Case{59, 4, false}, Case{79, 4, true}, Case{79, 5, false}, Case{99, 5, true},
          Case{99, 6, false}, Case{100, 6, true}, Case{100, 1, true}, Case{100, 2, true}}) {
        LevelDataManagerCV::Instance().SetOpenLevelsCount(c.open);
        // Read anew for every case, since the earlier purchases have already lowered the count.
        const int cards = CardGold::Count();
        ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Pages/FarmPage/Menu/AnimalMenu/Animal" +
                                    std::to_string(c.type)));
        world.Advance(0.6);
        EXPECT_EQ(PanelOpen("Animal"), c.opens) << c.type;
        // A refused kind has no panel, so there is nothing to buy or close.
        if (!c.opens) continue;
        ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Animal/Panel/BuyButton"));
        world.Advance(0.2);
        EXPECT_EQ(CardGold::Count(), cards - farm::kAnimalPrice[static_cast<std::size_t>(c.type)]);
        EXPECT_EQ(TextOf("/Canvas/PanelManager/Animal/Panel/Count"), "x1");
        ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Animal/Panel/ButtonClose"));
        world.Advance(1);
    }
    // Starts at 1 because kind 0 is the animal the farm came with, not one bought here.
    for (int type = 1; type < 7; ++type) {
        ASSERT_EQ(farm().PlacedAnimals(type).size(), 1u) << type;
        EXPECT_EQ(farm().PlacedAnimals(type)[0]->GetAnimalStatus(), AnimalStatus::Hungry);
    }
    // Six bought and the first one make seven.
    EXPECT_EQ(TextOf("/Canvas/objLevel/Pages/FarmPage/Capacity/Count"), "7/10");
}

TEST_F(FarmFlow, FedADayAgoTheAnimalsAreCollectedAndPaidWhenTheirCoinsArrive) {
    Begin(40);
    OpenFarm();
    // The first-visit chicken can be collected at once: five coins, paid on arrival.
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Pages/FarmPage/CollectButton"));
    // A single step: the tap has been handled, but the coin is still on its way, so the count must
    // not have moved.
    world.Step();
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    world.Advance(1.5);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 5);
    EXPECT_EQ(TextOf("/Canvas/objLevel/Pages/FarmPage/GoldFarm/Count"), std::to_string(coins + 5));

    // Fed through the food menu; a day of phone time later its coins are due.
    CardGold::SetCount(80);
    // Makes room for a second animal beside the chicken; a full farm would ask for an expansion
    // instead of selling.
    DataManager::SetFarmCapacity(1);
    farm().BuyAnimal(3);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Pages/FarmPage/Menu/FoodTab"));
    world.Advance(0.2);
    // The chicken is hungry again after its collection, so both animals are fed and both fall due
    // a day later.
    for (const int type : {0, 3}) {
        ASSERT_TRUE(
            world.TapObject("/Canvas/objLevel/Pages/FarmPage/Menu/FoodMenu/Food" + std::to_string(type)));
        world.Advance(0.2);
    }
    EXPECT_FALSE(farm().IsAnimalHungry(0));
    EXPECT_FALSE(farm().IsAnimalHungry(3));
    EXPECT_EQ(PlayerPrefs::GetInt("feed_times3"), 1);
    world.Advance(2);
    // Nothing is due yet, so the button is away.
    EXPECT_EQ(world.Find("/Canvas/objLevel/Pages/FarmPage/CollectButton"), nullptr);

    // The wait is checked from both sides: 86340 seconds are too few for a day of 86400, and the
    // 61 added below make 86401. Each time 1.1 seconds of frames let the page notice.
    world.clock().Advance(86400 - 60);
    world.Advance(1.1);
    EXPECT_EQ(world.Find("/Canvas/objLevel/Pages/FarmPage/CollectButton"), nullptr);
    world.clock().Advance(61);
    world.Advance(1.1);
    ASSERT_NE(world.Find("/Canvas/objLevel/Pages/FarmPage/CollectButton"), nullptr);
    const int before = DataManager::GetGoldCount();
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Pages/FarmPage/CollectButton"));
    world.Advance(1.5);
    // Five coins for the chicken and twelve for kind 3, paid by one tap.
    EXPECT_EQ(DataManager::GetGoldCount(), before + 5 + 12);
    // Collecting makes an animal hungry again, and the round starts over with its next feeding.
    EXPECT_TRUE(farm().IsAnimalHungry(0));
    EXPECT_TRUE(farm().IsAnimalHungry(3));
}

TEST_F(FarmFlow, AWatchedFeedingVideoFeedsTheHungryAnimalOfItsKind) {
    Begin(40);
    OpenFarm();
    CardGold::SetCount(30);
    DataManager::SetFarmCapacity(1);
    farm().BuyAnimal(1);
    // Without a hungry animal the video would have nothing to feed and the check below would prove
    // nothing.
    ASSERT_TRUE(farm().IsAnimalHungry(1));

    // Type 11 stands for the food of kind 1. It is set before the video opens, and the feeding
    // follows once the watched message has come in.
    SystemNotify::videoBonusType = 11;
    SystemPorting::OpenVideoAd();
    world.host().Inject("NotifyVideoWatched", "");
    world.Advance(0.5);
    EXPECT_FALSE(farm().IsAnimalHungry(1));
    EXPECT_EQ(PlayerPrefs::GetInt("feed_times1"), 1);

    // A kind with no hungry animal, or a type that names no food, feeds nothing.
    for (const int type : {11, 19}) {
        SystemNotify::videoBonusType = type;
        SystemPorting::OpenVideoAd();
        world.host().Inject("NotifyVideoWatched", "");
        world.Advance(0.5);
    }
    // Three videos watched, one feeding counted: the second found the animal already fed and the
    // third named no food.
    EXPECT_EQ(PlayerPrefs::GetInt("feed_times1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FeedFish"), 1);
}

TEST_F(FarmFlow, SellingPaysAThirdAndTheFarmExpandsToTenFromAFreeFirstPlace) {
    Begin(100);
    OpenFarm();
    // The farm is full with its first animal: buying asks for the free first expansion.
    CardGold::SetCount(130);
    PanelAnimal::animalType = 4;
    farm().ShowAnimalPanel(4);
    world.Advance(0.6);
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Animal/Panel/BuyButton"));
    world.Advance(0.6);
    // With no place free, the buy button leads here and the cards stay unspent.
    ASSERT_TRUE(PanelOpen("ExpandFarm"));
    EXPECT_EQ(TextOf("/Canvas/PanelManager/ExpandFarm/Panel/ExpandButton/Price"), "Free");
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/ExpandFarm/Panel/ExpandButton"));
    world.Advance(0.2);
    // One place has become two, and the button now names the price of the next.
    EXPECT_EQ(DataManager::GetFarmCapacity(), 2);
    EXPECT_EQ(TextOf("/Canvas/PanelManager/ExpandFarm/Panel/ExpandButton/Price"), "120");
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/ExpandFarm/Panel/ButtonClose"));
    world.Advance(1);
    // The animal's panel was still open under the expansion, so the purchase is simply tried
    // again.
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Animal/Panel/BuyButton"));
    world.Advance(0.2);
    EXPECT_EQ(CardGold::Count(), 0);
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Animal/Panel/SellButton"));
    world.Advance(0.2);
    // A third of 130 is 43.33, paid as 43.
    EXPECT_EQ(CardGold::Count(), 43);
    EXPECT_EQ(DataManager::GetAniCount(4), 0);
    // The sale takes the animal off the field as well as out of the saved count.
    EXPECT_TRUE(farm().PlacedAnimals(4).empty());
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/Animal/Panel/ButtonClose"));
    world.Advance(1);

    // Eight more expansions, paid in coins, take the farm to ten; then there is no more.
    DataManager::ChangeGoldCount(120 + 250 + 500 + 1000 + 1500 + 2000 + 3000 + 5000 -
                                 DataManager::GetGoldCount());
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Pages/FarmPage/Capacity/AddButton"));
    world.Advance(0.6);
    // Nine taps for eight expansions: two places grow to ten, and the ninth tap finds nothing to
    // buy. The coins were set to the sum of the prices, 13370, so a wrong price or a ninth payment
    // would not leave exactly 0.
    for (int k = 0; k < 9; ++k) {
        ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/ExpandFarm/Panel/ExpandButton"));
        world.Advance(0.2);
    }
    EXPECT_EQ(DataManager::GetFarmCapacity(), 10);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(TextOf("/Canvas/PanelManager/ExpandFarm/Panel/ExpandButton/Price"), "????");
    // Only the first animal is left, since the one bought was sold.
    EXPECT_EQ(TextOf("/Canvas/objLevel/Pages/FarmPage/Capacity/Count"), "1/10");
}

TEST_F(FarmFlow, TheTabBarSlidesBetweenThePagesAndComesBackHomeAfterALevel) {
    Begin(8);
    engine::GameObject* pages = world.Find("/Canvas/objLevel/Pages");
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Flowers"));
    world.Advance(1);
    // The pages share one parent that slides as a whole: 720 shows the flowers, 0 the map and -720
    // the farm.
    EXPECT_FLOAT_EQ(pages->transform().localPosition().x, 720);
    EXPECT_NE(world.Find("/Canvas/objLevel/Pages/FlowerPage"), nullptr);
    // A page that is out of view is switched off, so looking it up by path finds nothing.
    EXPECT_EQ(world.Find("/Canvas/objLevel/Pages/FarmPage"), nullptr);
    // The selected tab again: no slide, the bar is drawn again.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Flowers"));
    world.Advance(1);
    EXPECT_FLOAT_EQ(pages->transform().localPosition().x, 720);

    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Farm"));
    world.Advance(1);
    EXPECT_FLOAT_EQ(pages->transform().localPosition().x, -720);
    // The slide runs straight from one side to the other, and the page left behind is switched
    // off.
    EXPECT_EQ(world.Find("/Canvas/objLevel/Pages/FlowerPage"), nullptr);
    EXPECT_NE(world.Find("/Canvas/objLevel/Pages/FarmPage"), nullptr);
    EXPECT_NE(world.Find("/Canvas/objLevel/TabBar/Farm/Selected"), nullptr);

    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Home"));
    world.Advance(1);
    EXPECT_FLOAT_EQ(pages->transform().localPosition().x, 0);
    EXPECT_EQ(world.Find("/Canvas/objLevel/Pages/FarmPage"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("farm_icon_taped"), 1);

    // Off to a level from the farm page and back: home is selected, the map shows.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Farm"));
    world.Advance(1);
    // Taken while the scene is shown, because the pointer is needed to switch it on again after it
    // has been hidden.
    engine::GameObject* level = world.Find("/Canvas/objLevel");
    level->SetActive(false);
    // Lets the game run a frame with the scene off before it comes back.
    world.Step();
    level->SetActive(true);
    world.Advance(0.5);
    // The farm page was selected on leaving, so 0 here means the return itself moved the pages
    // home.
    EXPECT_FLOAT_EQ(pages->transform().localPosition().x, 0);
    EXPECT_EQ(world.Find("/Canvas/objLevel/Pages/FarmPage"), nullptr);
    EXPECT_NE(world.Find("/Canvas/objLevel/TabBar/Home/Selected"), nullptr);
    EXPECT_EQ(world.Find("/Canvas/objLevel/TabBar/Farm/Selected"), nullptr);
}

TEST_F(FarmFlow, TheMapsIconsLeadToTheFarmAndTheFlowerCollection) {
    Begin(9);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/FarmIcon/FarmButton"));
    world.Advance(1);
    EXPECT_NE(world.Find("/Canvas/objLevel/Pages/FarmPage"), nullptr);
    // The way through the map's icon also leaves its mark in the saved preferences.
    EXPECT_EQ(PlayerPrefs::GetInt("farm_guide"), 1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Home"));
    world.Advance(1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/FlowerIcon/FlowerButton"));
    world.Advance(1);
    // Unlike the farm's icon, this one opens a panel over the map and does not slide the pages.
    EXPECT_TRUE(PanelOpen("UIFlowers"));
    Shot("flowers_panel");
}

TEST_F(FarmFlow, TheFarmTabSlidesToTheFarmWithItsFirstVisitChicken) {
    Begin(120);
    OpenFarm();
    // Nothing has been bought yet: the first visit alone put this animal on the farm.
    EXPECT_EQ(DataManager::GetAniCount(0), 1);
    ASSERT_EQ(farm().PlacedAnimals(0).size(), 1u);
    // A player some way in: one of each kind.
    DataManager::SetFarmCapacity(9);
    CardGold::SetCount(2000);
    for (int type = 1; type < 7; ++type)
        farm().BuyAnimal(type);
    // A second animal of kind 0 makes eight in all, within the ten places.
    farm().BuyAnimal(0);
    // Feeds two kinds only, so the picture has fed and hungry animals side by side.
    farm().DoFeed(2);
    farm().DoFeed(4);
    world.Advance(6);
    Shot("animals");
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/Pages/FarmPage/Menu/FoodTab"));
    world.Advance(1);
    Shot("food");
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/Flowers"));
    world.Advance(1);
    Shot("flowers");
}
