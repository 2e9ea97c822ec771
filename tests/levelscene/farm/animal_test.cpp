/*
 * Drives animals on a real farm page through a FarmWorld and checks what they play, where they
 * walk and when they pay. Place opens the farm on first use, buys an animal and hands back the
 * newest one of its kind. The tests then feed it, move the test clock for the day-long production,
 * and run frames for animations, walks and coin flights. The plan of a step or meal is also
 * checked as plain data through PlanStep and PlanEat, apart from its playback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/core/utility.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "levelscene/farm/animal_gold_ani.h"
#include "levelscene/farm/gold_farm.h"
#include "levelscene/farm/move_target.h"
#include "levelscene/farm/panel_animal.h"
#include "tests/levelscene/farm/farm_world.h"

namespace {

using farm_test::FarmWorld;

class AnimalTest : public testing::Test {
  protected:
    void SetUp() override {
        // These two settings mark a returning player, so no gift chicken joins the animals a test
        // places. They have to be stored before Place opens the farm.
        engine::PlayerPrefs::SetInt("EnterFarm", 1);
        engine::PlayerPrefs::SetInt("AutoFeed", 1);
        engine::PlayerPrefs::SetInt("open_level_count_cv", 120);
        // The argument is added to the capacity: the one starting place becomes ten, enough for
        // one animal of each kind.
        DataManager::SetFarmCapacity(9);
        world.Boot();
    }
    // One animal of the type on the farm, as bought.
    Animal& Place(int type) {
        // The controller exists only once the farm page has been shown, so the first call opens it
        // and later calls reuse it.
        if (!FeedController::Instance()) world.OpenFarm();
        // Adding exactly the price keeps the purchase affordable whatever earlier purchases left.
        // Without it BuyAnimal would refuse, and back() would have no new animal to return.
        CardGold::SetCount(CardGold::Count() + farm::kAnimalPrice[static_cast<std::size_t>(type)]);
        world.farm().BuyAnimal(type);
        return *world.farm().PlacedAnimals(type).back();
    }
    // Reads track 0 and gives an empty string when nothing plays there, so a comparison fails
    // cleanly instead of following a null entry.
    std::string Playing(const Animal& animal) const {
        auto entry = animal.skeleton->animation().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    FarmWorld world;
};

TEST(MoveTarget, AlwaysEndsAndStepsAtLeastTwoHundredUnitsWhereTheAreaAllowsIt) {
    engine::Random random(3);
    // From a corner every draw that is far enough is taken.
    for (int i = 0; i < 50; ++i) {
        const engine::Vec3 from{-180, -30, 0};
        EXPECT_GE(engine::Vec3::Distance(farm::MoveTarget(from, random), from), farm::kMinStep);
    }
    // From the centre no point lies 200 away: the farthest corner, at once.
    const engine::Vec3 centre{-15.5f, 74.5f, 0};
    // The corner (-180, -30) is 164.5 across and 104.5 down from the centre, about 194.9 away.
    // That is short of 200 but above the 190 checked below, so repeated draws could never succeed
    // here.
    const engine::Vec3 target = farm::MoveTarget(centre, random);
    EXPECT_EQ(target, farm::FarthestCorner(centre));
    EXPECT_GT(engine::Vec3::Distance(target, centre), 190);
    EXPECT_EQ(farm::FarthestCorner({100, 150, 0}), (engine::Vec3{-180, -30, 0}));
}

// One expected plan. The draw stands for the random number, which the tests run from 1 to 4. An
// empty set or queued means that nothing is played at once or nothing is queued.
struct StepCase {
    int type;
    AnimalStatus status;
    int draw;
    float factor;
    const char* set;
    const char* queued;
    bool walks;
};

class AnimalStepTest : public AnimalTest, public testing::WithParamInterface<StepCase> {};

TEST_P(AnimalStepTest, EachKindPlaysItsStepForItsStatus) {
    const StepCase c = GetParam();
    const AnimalStep step = Place(c.type).PlanStep(c.status, c.draw);
    EXPECT_FLOAT_EQ(step.timeFactor, c.factor);
    EXPECT_EQ(step.set, c.set);
    // Only the last queued name is compared. An empty queue becomes an empty string, so a row with
    // "" also checks that nothing was queued.
    EXPECT_EQ(step.queued.empty() ? std::string() : step.queued.back().first, c.queued);
    EXPECT_EQ(step.walks, c.walks);
}

using S = AnimalStatus;
// The cases are named by position because kinds and statuses repeat between rows. Inserting a row
// therefore renames the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimalStepTest,
    testing::Values(StepCase{0, S::Hungry, 1, 0.5f, "chicken_setting", "", false},
                    StepCase{0, S::Collect, 2, 0.5f, "chicken_stand", "", false},
                    StepCase{0, S::Collect, 3, 0.5f, "chicken_hand_ani", "", false},
                    StepCase{0, S::Producing, 1, 1, "chicken_fly", "chicken_stand", false},
                    StepCase{0, S::Producing, 2, 0.25f, "chicken_stand", "", false},
                    StepCase{0, S::Producing, 4, 1, "chicken_walk", "", true},
                    StepCase{1, S::Collect, 1, 1, "alpaca_walk", "", true},
                    StepCase{1, S::Hungry, 1, 0.25f, "", "alpaca_come_back", false},
                    StepCase{2, S::Collect, 1, 0.2f, "", "cowsStand", false},
                    StepCase{2, S::Producing, 1, 1, "cowsWalk", "", true},
                    StepCase{3, S::Collect, 1, 1.0f / 6, "dog_happy", "", false},
                    StepCase{4, S::Hungry, 1, 0.25f, "", "horse_hungry", false},
                    StepCase{5, S::Collect, 1, 0.25f, "", "panda_hungry2", false},
                    StepCase{6, S::Hungry, 1, 0.25f, "sheepHangry", "", false}),
    [](const testing::TestParamInfo<StepCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(AnimalTest, EveryKindsSkeletonHasTheAnimationsItsStepsAndEatingPlay) {
    for (int type = 0; type < farm::kTypeCount; ++type) {
        Animal& animal = Place(type);
        const engine::SkeletonAnimation& figure = animal.skeleton->animation();
        for (AnimalStatus status : {S::Hungry, S::Collect, S::Producing})
            for (int draw = 1; draw <= 4; ++draw) {
                const AnimalStep step = animal.PlanStep(status, draw);
                // A step may leave set empty and only queue animations, as the hungry horse does,
                // so an empty name is not looked up.
                if (!step.set.empty()) {
                    EXPECT_TRUE(figure.HasAnimation(step.set)) << step.set;
                }
                for (const auto& [name, loops] : step.queued)
                    EXPECT_TRUE(figure.HasAnimation(name)) << name;
            }
        const AnimalEat eat = animal.PlanEat();
        EXPECT_TRUE(figure.HasAnimation(eat.set)) << eat.set;
        if (!eat.queued.empty()) {
            EXPECT_TRUE(figure.HasAnimation(eat.queued)) << eat.queued;
        }
    }
    // The log also covers the animations the placed animals really started, beyond the plans
    // checked above.
    EXPECT_FALSE(world.log.Contains("no animation"));
}

TEST_F(AnimalTest, AWalkingAnimalFacesItsTargetAndItsBarIsNeverMirrored) {
    Animal& cow = Place(2);
    cow.Feed();
    world.Run(3);  // the eating ends and a producing cow walks
    ASSERT_TRUE(cow.stepWalks());
    const engine::Vec3 start = cow.transform().localPosition();
    world.Run(0.5f);
    // The direction is taken from the distance really walked, since the target itself is not read.
    // A positive x scale faces left.
    const bool left = cow.transform().localPosition().x < start.x;
    EXPECT_EQ(cow.transform().localScale().x > 0, left);
    world.Step();
    const engine::Vec3 animal = cow.transform().localScale();
    const engine::Vec3 bar = cow.hungerSlider->transform().localScale();
    // The bar is a child of the animal and inherits its mirroring, so it has to carry the same
    // sign: -1 times -1 gives 1 again.
    EXPECT_FLOAT_EQ(animal.x * bar.x, 1);
    EXPECT_EQ(Playing(cow), "cowsWalk");
}

TEST_F(AnimalTest, FeedingStopsTheWalkEatsAndWandersAgain) {
    Animal& chicken = Place(0);
    ASSERT_EQ(chicken.GetAnimalStatus(), S::Hungry);
    world.farm().DoFeed(0);
    EXPECT_TRUE(chicken.feedGo->activeSelf());
    EXPECT_EQ(Playing(chicken), "chicken_stand_up");
    EXPECT_FLOAT_EQ(chicken.skeleton->animation().timeScale, 0.75f);
    EXPECT_TRUE(chicken.hungerSlider->activeSelf());
    // The run goes just past the end of the meal, when the food disappears and the speed returns
    // from 0.75 to 1.
    world.Run(5.6f);
    EXPECT_FALSE(chicken.feedGo->activeSelf());
    EXPECT_FLOAT_EQ(chicken.skeleton->animation().timeScale, 1);

    // The sheep eats for 2.5 s only.
    Animal& sheep = Place(6);
    sheep.Feed();
    EXPECT_EQ(Playing(sheep), "sheepStandEat");
    world.Run(2.6f);
    EXPECT_FALSE(sheep.feedGo->activeSelf());
}

TEST_F(AnimalTest, TheCountdownReadsAMinuteLeftAndGoesWhenTheCoinsAreDue) {
    Animal& dog = Place(3);
    dog.Feed();
    // 23 h 59 min is 86340 s of the 86400 s production, which leaves the 60 s the text must show.
    world.clock.Advance(23 * 3600 + 59 * 60);
    world.Step();
    EXPECT_TRUE(dog.textCountDown->gameObject().activeSelf());
    EXPECT_EQ(dog.textCountDown->text(), Utility::GetTimeSting(60));
    world.clock.Advance(60);
    // The clock alone does not redraw the animal. Running a little over a second lets it notice
    // that the coins are due.
    world.Run(1.1f);
    EXPECT_EQ(dog.GetAnimalStatus(), S::Collect);
    EXPECT_TRUE(dog.collectTip->activeSelf());
    EXPECT_FALSE(dog.hungerSlider->activeSelf());
    world.clock.Advance(1);
    world.Step();
    EXPECT_FALSE(dog.textCountDown->gameObject().activeSelf());
}

TEST_F(AnimalTest, ACollectedAnimalsCoinsArePaidWhenItsCoinReachesTheCounter) {
    Animal& horse = Place(4);
    horse.Feed();
    world.clock.Advance(86400);
    world.Run(1.1f);
    const int coins = DataManager::GetGoldCount();

    world.farm().Collect();
    EXPECT_EQ(horse.GetAnimalStatus(), S::Hungry);
    auto* coin = world.farm().gameObject().FindPath("Farm/FarmCoin")->GetComponent<AnimalGoldAni>();
    ASSERT_NE(coin, nullptr);
    // Measured before any frame runs, while the coin is still at its starting point.
    const float distance = engine::Vec3::Distance(coin->goldImage->transform().position(),
                                                  GoldFarm::instance()->icon->transform().position());
    EXPECT_NEAR(coin->flightSeconds(), distance / 15, 0.05f);
    EXPECT_EQ(coin->value->text(), "15");
    // Halfway through the flight nothing is paid yet. The second run covers the other half plus
    // 0.2 s of slack, and only then do the 15 coins arrive.
    world.Run(coin->flightSeconds() * 0.5f);
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    world.Run(coin->flightSeconds() * 0.5f + 0.2f);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 15);
    EXPECT_EQ(world.Plays("gold_coin_collect"), 1u);
    EXPECT_TRUE(horse.hungryTip->activeSelf());
}

TEST_F(AnimalTest, TappingAnAnimalOpensTheAnimalPanelForItsKind) {
    Animal& panda = Place(5);
    world.Step();
    world.Tap(panda.gameObject());
    world.Run(0.5f);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"Animal"}));
    EXPECT_EQ(PanelAnimal::animalType, 5);
}

}  // namespace
