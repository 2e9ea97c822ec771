/*
 * Opens the animal and farm expansion panels over a live farm and presses their buttons by calling
 * Buy, Sell and Expand directly. The fixture starts as a first visit, so the farm holds the gift
 * chicken in its single place and is already full. Tests that buy therefore have to add a place
 * first or expect the expansion panel. The results are read from the panels' texts and from the
 * stored gold cards, coins and capacity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "levelscene/farm/panel_animal.h"
#include "tests/levelscene/farm/farm_world.h"

namespace {

using farm_test::FarmWorld;

class FarmPanelsTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("open_level_count_cv", 120);
        world.Boot();
        world.OpenFarm();
    }
    // Enters the panel and runs half a second so that it is on top before it is read. Panel has to
    // be the class that type opens, because the result of the cast is dereferenced.
    template <class Panel>
    Panel& Open(PanelType type) {
        world.panels().EnterPanel(type);
        world.Run(0.5f);
        return *dynamic_cast<Panel*>(world.panels().TopPanel());
    }
    // Lists the open panels from bottom to top, so a panel opened over another comes after it.
    std::vector<std::string> Open() { return world.panels().OpenPanelNames(); }

    FarmWorld world;
};

TEST_F(FarmPanelsTest, TheAnimalPanelShowsItsKindsCountProductionAndPrices) {
    // The kind is a static that the panel reads when it opens, so it is set beforehand.
    PanelAnimal::animalType = 6;
    auto& panel = Open<PanelAnimal>(PanelType::Animal);
    EXPECT_EQ(panel.producingText->text(), "19/24H");
    EXPECT_EQ(panel.buyPrice->text(), "250");
    // A sale pays a third of the price, rounded down: 250 / 3 gives 83, and 130 / 3 gives 43 for
    // kind 4 below.
    EXPECT_EQ(panel.sellPrice->text(), "83");
    EXPECT_EQ(panel.animalCountText->text(), "x0");
    for (int t = 0; t < farm::kTypeCount; ++t)
        EXPECT_EQ(panel.objAnimals[static_cast<std::size_t>(t)]->activeSelf(), t == 6);

    // Selling with none owned does nothing; buying and selling follow the count.
    CardGold::SetCount(250);
    panel.Sell();
    EXPECT_EQ(CardGold::Count(), 250);
    // Adds one place to the one the gift chicken fills. Without it Buy would ask for an expansion
    // instead.
    DataManager::SetFarmCapacity(1);
    panel.Buy();
    EXPECT_EQ(panel.animalCountText->text(), "x1");
    EXPECT_EQ(CardGold::Count(), 0);
    panel.Sell();
    EXPECT_EQ(panel.animalCountText->text(), "x0");
    EXPECT_EQ(CardGold::Count(), 83);

    // Opened again for another kind, every text is fresh.
    panel.Exit();
    // Gives the closed panel time to leave before the same panel is entered again.
    world.Run(1);
    PanelAnimal::animalType = 4;
    auto& again = Open<PanelAnimal>(PanelType::Animal);
    EXPECT_EQ(again.sellPrice->text(), "43");
    EXPECT_EQ(again.producingText->text(), "15/24H");
}

TEST_F(FarmPanelsTest, BuyingOnAFullFarmOpensTheExpansionPanelOverTheAnimalPanel) {
    PanelAnimal::animalType = 0;
    auto& panel = Open<PanelAnimal>(PanelType::Animal);
    // 100 cards would pay for a 20-card chicken, so the refusal can only come from the full farm.
    CardGold::SetCount(100);
    panel.Buy();  // the first-visit chicken fills the one place
    world.Run(0.5f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Animal", "ExpandFarm"}));
    EXPECT_EQ(CardGold::Count(), 100);
}

TEST_F(FarmPanelsTest, TheFirstExpansionIsFreeAndNineTakeTheFarmToTen) {
    auto& panel = Open<PanelFarmCapacity>(PanelType::ExpandFarm);
    EXPECT_EQ(panel.priceText->text(), "Free");
    EXPECT_EQ(panel.capacityText[0]->text(), "1");
    EXPECT_EQ(panel.capacityText[1]->text(), "2");
    EXPECT_TRUE(panel.star[0]->activeSelf());
    EXPECT_FALSE(panel.star[1]->activeSelf());

    panel.Expand();
    EXPECT_EQ(DataManager::GetFarmCapacity(), 2);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(panel.priceText->text(), "120");
    EXPECT_EQ(panel.capacityText[0]->text(), "2");

    // 119 coins are not enough: the coin shop is asked for (the store builds it) and nothing changes.
    DataManager::ChangeGoldCount(119);
    panel.Expand();
    world.Run(0.5f);
    EXPECT_TRUE(world.log.Contains("GoldShop"));
    EXPECT_EQ(DataManager::GetFarmCapacity(), 2);
    EXPECT_EQ(DataManager::GetGoldCount(), 119);

    // One coin completes the 120 for the second expansion, and the rest are the prices of the
    // third to the ninth. Eight taps take the capacity from 2 to 10 and must end at exactly 0
    // coins.
    DataManager::ChangeGoldCount(1 + 250 + 500 + 1000 + 1500 + 2000 + 3000 + 5000);
    for (int k = 0; k < 8; ++k)
        panel.Expand();
    EXPECT_EQ(DataManager::GetFarmCapacity(), 10);
    EXPECT_EQ(DataManager::GetFarmLevel(), 9);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(panel.priceText->text(), "????");

    // The tenth tap only plays its sound.
    DataManager::ChangeGoldCount(9999);
    // Forgets the sounds of the earlier taps so that the count below covers the last tap alone.
    world.audio->Clear();
    panel.Expand();
    EXPECT_EQ(DataManager::GetFarmCapacity(), 10);
    EXPECT_EQ(DataManager::GetGoldCount(), 9999);
    EXPECT_EQ(world.Plays("button_taped"), 1u);
    panel.ShowStar();
    EXPECT_TRUE(panel.star[1]->activeSelf());
}

TEST_F(FarmPanelsTest, AnExpansionPlacesTheBonusAnimalsThatNowFit) {
    // Bonus entries count kinds from 1, so 2 means type 1, which is the list checked at the end.
    FeedController::bonus = {2};
    world.farm().AddAnimalBonus();  // one place, one chicken: no room
    world.Run(0.5f);
    auto& panel = *dynamic_cast<PanelFarmCapacity*>(world.panels().TopPanel());
    ASSERT_EQ(Open(), (std::vector<std::string>{"ExpandFarm"}));
    // The free expansion gives two places, just enough for the chicken and the waiting animal.
    panel.Expand();
    EXPECT_TRUE(FeedController::bonus.empty());
    ASSERT_EQ(world.farm().PlacedAnimals(1).size(), 1u);
    EXPECT_EQ(world.farm().PlacedAnimals(1)[0]->animalIndex, 0);
}

}  // namespace
