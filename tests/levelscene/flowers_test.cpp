/*
 * Drives the flower page, the flower icon and a garden field inside a panel test world, and checks
 * the flower tables without one. The fixture stores a flower count of 1, and ShowPage builds the
 * page on its first call and only shows it again on later ones. Showing an object is what makes it
 * read the stored preferences, so the tests write these first and then inspect shelves, slots and
 * animation names. A flower's stage is judged by the name of the animation it is playing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/pref_keys.h"
#include "levelscene/flowers/flower_data.h"
#include "levelscene/flowers/flowers.h"
#include "levelscene/prefabs/farm_prefab.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

using engine::PlayerPrefs;

class FlowersTest : public testing::Test {
  protected:
    void SetUp() override {
        RegisterFarmPrefabs();
        PlayerPrefs::SetInt("FlowerCount", 1);
    }
    // The flowers page shown: its shelves are built.
    PanelFlower& ShowPage() {
        // Building and booting happen once per test, so a second call shows the same object again.
        // A test that goes through ShowPage must not boot the world itself.
        if (!page) {
            page = BuildFlowerPage(*world.canvas);
            world.Boot();
        }
        page->SetActive(true);
        world.Step();
        return *page->GetComponent<PanelFlower>();
    }
    int FlowersOn(const UIFlowerSlot& shelf) const { return static_cast<int>(shelf.flowerAni.size()); }
    std::string StageOf(const UIFlowerSlot& shelf, std::size_t i) const {
        // Reads track 0 and dereferences its current entry, so the flower must already be playing
        // an animation there.
        return shelf.flowerAni[i]->animation().GetCurrent(0)->animationName();
    }

    panels_test::PanelTestWorld world;
    engine::GameObject* page = nullptr;
};

TEST_F(FlowersTest, OneFlowerStandsOnTheFirstOfFourShelvesUnderTheTopBoard) {
    PanelFlower& flowers = ShowPage();
    ASSERT_EQ(flowers.uIFlowerSlots.size(), 4u);
    // Each shelf adds 350 to the scrolled height and 200 is added once: 4 * 350 + 200 = 1600.
    EXPECT_FLOAT_EQ(flowers.scrollRect->sizeDelta().y, 4 * 350 + 200);
    const UIFlowerSlot& first = *flowers.uIFlowerSlots[0];
    ASSERT_EQ(FlowersOn(first), 1);
    EXPECT_EQ(StageOf(first, 0), "1_");
    EXPECT_EQ(first.flowerSlot[0]->childCount(), 1u);
    // rfind with position 0 is a "starts with" test, so whatever follows the prefix in the
    // object's name does not matter.
    EXPECT_EQ(first.flowerSlot[0]->child(0)->name().rfind("Flower0", 0), 0u);
    // Only the last shelf, index 3, carries the top board.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(flowers.uIFlowerSlots[k]->topWood->activeSelf(), k == 3);
    EXPECT_FALSE(world.log.Contains("no animation"));
}

// One row of the shelf table: the stored flower count, the shelves expected for it and the flowers
// standing on the last shelf.
struct ShelfCase {
    int flowers;
    std::size_t shelves;
    int onLast;
};

class ShelfCountTest : public FlowersTest, public testing::WithParamInterface<ShelfCase> {};

TEST_P(ShelfCountTest, ShelvesFollowTheFlowerCount) {
    const ShelfCase c = GetParam();
    // Replaces the count of 1 from SetUp, and has to come before ShowPage because the shelves are
    // built from the stored value.
    PlayerPrefs::SetInt("FlowerCount", c.flowers);
    PanelFlower& flowers = ShowPage();
    ASSERT_EQ(flowers.uIFlowerSlots.size(), c.shelves);
    // A shelf holds four flowers, so the first one shows the whole count up to 4 and stays at 4
    // beyond that.
    EXPECT_EQ(FlowersOn(*flowers.uIFlowerSlots[0]), std::min(c.flowers, 4));
    EXPECT_EQ(FlowersOn(*flowers.uIFlowerSlots.back()), c.onLast);
}

// There are never fewer than four shelves, and a full last shelf brings an empty one after it. 15
// flowers stand 4 + 4 + 4 + 3 on four shelves; 16 fill those four and add an empty fifth; 20 fill
// five and add an empty sixth.
INSTANTIATE_TEST_SUITE_P(Counts, ShelfCountTest,
                         testing::Values(ShelfCase{0, 4, 0}, ShelfCase{4, 4, 0}, ShelfCase{15, 4, 3},
                                         ShelfCase{16, 5, 0}, ShelfCase{20, 6, 0}));

TEST_F(FlowersTest, TheShelvesAreBuiltAgainFromTheStoreEachTimeThePageShows) {
    PlayerPrefs::SetInt("FlowerCount", 2);
    PlayerPrefs::SetInt(PrefKey("FlowerType", 1), 9);     // kind 9 shows kind 1
    PlayerPrefs::SetInt(PrefKey("FlowerAniType", 1), 7);  // beyond grown: happy
    // Stored stages count from 0 and animation names from 1, so 6 plays "7_standby".
    PlayerPrefs::SetInt(PrefKey("FlowerAniType", 0), 6);
    PanelFlower& flowers = ShowPage();
    const UIFlowerSlot& first = *flowers.uIFlowerSlots[0];
    EXPECT_EQ(StageOf(first, 0), "7_standby");
    EXPECT_EQ(StageOf(first, 1), "7_happy");
    EXPECT_EQ(first.flowerSlot[1]->child(0)->name().rfind("Flower1", 0), 0u);

    // Hiding the page drops its shelves but keeps the component, which is why the flowers
    // reference can still be used below.
    page->SetActive(false);
    world.Step();
    EXPECT_TRUE(flowers.uIFlowerSlots.empty());
    PlayerPrefs::SetInt(PrefKey("FlowerAniType", 0), 2);
    ShowPage();
    // The shelf is a new one here, so it must be fetched from the list again. Stored stage 2 gives
    // "3_".
    EXPECT_EQ(StageOf(*flowers.uIFlowerSlots[0], 0), "3_");
}

TEST_F(FlowersTest, TheIconsSlotShowsFromTwoFlowersAndItsButtonOpensTheCollection) {
    world.Boot();
    auto* object = engine::CreateUiObject(*world.canvas, "Icon");
    // Kept inactive until the slot is assigned, because the icon decides on activation whether to
    // show it.
    object->SetActive(false);
    auto* icon = object->AddComponent<IconFlower>();
    auto* slot = engine::CreateUiObject(*object, "Slot");
    icon->slot = slot;
    object->SetActive(true);
    EXPECT_FALSE(slot->activeSelf());
    // The icon has to be hidden and shown once more to take up the new count.
    object->SetActive(false);
    PlayerPrefs::SetInt("FlowerCount", 2);
    object->SetActive(true);
    EXPECT_TRUE(slot->activeSelf());

    icon->EnterFlowerPanel();
    world.Run(0.5f);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"UIFlowers"}));
    auto* collection = world.panels().TopPanel()->gameObject().GetComponent<PanelFlower>();
    ASSERT_NE(collection, nullptr);
    // Two flowers fit on one shelf, yet the collection still has the minimum of four.
    EXPECT_EQ(collection->uIFlowerSlots.size(), 4u);
    collection->Exit();
    world.Run(1);
    EXPECT_TRUE(world.panels().OpenPanelNames().empty());
    // One sound for opening the collection and one for leaving it.
    EXPECT_EQ(world.Plays("button_taped"), 2u);
}

TEST_F(FlowersTest, AGardenFieldGrowsItsFlowersThroughTheirStages) {
    world.Boot();
    auto* object = engine::CreateUiObject(*world.canvas, "Field");
    auto* field = object->AddComponent<FlowerSlot>();
    for (int i = 0; i < FlowerSlot::kPlaces; ++i) {
        // Places and particles are paired by index: the flower at place 0 lights particle 0.
        field->flowerSlot.emplace_back(engine::CreateUiObject(*object, "Place" + std::to_string(i)));
        field->flowerParticle.emplace_back(engine::CreateUiObject(*object, "Particle" + std::to_string(i)));
    }
    for (int k = 0; k < flowers::kKinds; ++k)
        field->flowerTemplates[static_cast<std::size_t>(k)] = flowers::FlowerPrefab(k);
    // Field 1 begins after the five flowers of field 0, so its first flower is number 1 * 5 + 0 =
    // 5 and is stored under that number.
    field->fieldIndex = 1;
    field->Init();
    EXPECT_FALSE(field->flowerParticle[0]->activeSelf());

    field->AddFlower();  // flower 5 of the game: kind flowerType[5]
    ASSERT_EQ(field->flowerAni.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey("FlowerType", 5)), FlowerData::flowerType[5]);
    engine::SkeletonGraphic& flower = *field->flowerAni[0];
    EXPECT_EQ(flower.animation().GetCurrent(0)->animationName(), "1_");

    // Growing to stage 3 first plays the transition "3_4" with the particle on. After 1.1 seconds
    // the particle is off and the flower rests in "4_". The last argument is the place whose
    // particle is used.
    field->SetFlowerAni(flower, 3, 0);
    EXPECT_EQ(flower.animation().GetCurrent(0)->animationName(), "3_4");
    EXPECT_TRUE(field->flowerParticle[0]->activeSelf());
    world.Run(1.1f);
    EXPECT_FALSE(field->flowerParticle[0]->activeSelf());
    EXPECT_EQ(flower.animation().GetCurrent(0)->animationName(), "4_");

    field->SetFlowerAni(flower, 6, 0);
    world.Run(1.5f);
    // At stage 6 the particle is still on after the change has finished, unlike at stage 3.
    EXPECT_TRUE(field->flowerParticle[0]->activeSelf());
    EXPECT_EQ(flower.animation().GetCurrent(0)->animationName(), "7_standby");

    // A full field takes no more.
    for (int i = 0; i < 5; ++i)
        field->AddFlower();
    // One flower was there already, so five more calls make six attempts: the field stops at 5 and
    // the sixth only logs.
    EXPECT_EQ(field->flowerCount, 5);
    EXPECT_TRUE(world.log.Contains("no free place"));
}

TEST(FlowerData, TablesGiveTheExperienceAndTheSeedBonuses) {
    EXPECT_EQ(FlowerData::GetFlowerExp(0, 0), 1000);
    EXPECT_EQ(FlowerData::GetFlowerExp(2, 6), 12000);
    EXPECT_EQ(FlowerData::GetFlowerExp(14, 3), 15000);
    EXPECT_EQ(FlowerData::GetFlowerExp(22, 5), 9000);
    EXPECT_EQ(FlowerData::GetFlowerExp(35 + 34, 5), 11000);
    const FlowerData first(0);
    EXPECT_EQ(first.cardBonus, 10);
    EXPECT_EQ(first.comboBonus, 1000);
    EXPECT_EQ(first.timeBonusTime, 147);
    EXPECT_EQ(first.timeBonus, 500);
    EXPECT_EQ(FlowerData(3).timeBonusTime, 163);
    // The combo bonus does not simply rise with the number: it is 1400 at 99, 1900 at 120 and 1600
    // at 150.
    EXPECT_EQ(FlowerData(99).comboBonus, 1400);
    EXPECT_EQ(FlowerData(120).comboBonus, 1900);
    EXPECT_EQ(FlowerData(150).comboBonus, 1600);
    EXPECT_EQ(FlowerData(600).comboBonus, 2000);
    EXPECT_EQ(FlowerData(600).timeBonus, 1000);
    int previous = 0;
    for (int row = 0; row < FlowerData::kSeedRows; ++row) {
        const auto seed = FlowerData::SeedRow(row);
        EXPECT_GE(seed[2], 1000);
        EXPECT_LE(seed[2], 2000);
        EXPECT_GE(seed[3], 42);
        EXPECT_LE(seed[3], 530);
        // Column 4 may repeat but must not fall from one row to the next. Starting from 0 also
        // rules out a negative first row.
        EXPECT_GE(seed[4], previous);
        previous = seed[4];
    }
}

}  // namespace
