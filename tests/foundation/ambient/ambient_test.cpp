/*
 * Runs small looping scenery components in simulated time and checks the sprites, positions,
 * angles, alpha, scales and skeleton animations they produce at chosen moments. The tests place
 * objects in the fixture's world, fill in component fields, call Boot and only then advance with
 * Run or Step. Expected values follow from the fields, such as distance from speed times seconds.
 * Where a component picks values at random, the test accepts a range, and time-based checks leave
 * a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/ui/image.h"
#include "foundation/ambient/drifts.h"
#include "foundation/ambient/fades.h"
#include "foundation/ambient/frame_loops.h"
#include "foundation/ambient/skeleton_loops.h"
#include "foundation/ambient/turns.h"
#include "foundation/widgets/ambient_skeletons.h"
#include "foundation/widgets/widget_art.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

class Ambient : public ::testing::Test {
  protected:
    widgets_test::WidgetWorld world;
};

TEST_F(Ambient, FrameLoopCyclesAndStartsAgainAtTheFirstFrameOnEnable) {
    const auto frames = std::vector<engine::SpritePtr>{
        WidgetArt::Get("widget/digit/1"), WidgetArt::Get("widget/digit/2"), WidgetArt::Get("widget/digit/3")};
    engine::GameObject& object = world.Ui("Flag");
    auto* image = object.AddComponent<engine::Image>();
    // The object stays inactive while the loop gets its fields and the world boots, so the enable
    // below is the one that starts it with frames in place.
    object.SetActive(false);
    auto* loop = object.AddComponent<ImageAni>();
    loop->sprite = frames;
    loop->time = 0.2f;
    world.Boot();
    object.SetActive(true);
    EXPECT_EQ(image->sprite(), frames[0]);
    // Starting from index 0, one step of 0.2 s shows index 1, and the third step wraps from 2 back
    // to 0.
    const int expected[] = {1, 2, 0, 1, 2, 0};
    for (int frame : expected) {
        world.Run(0.2f);
        EXPECT_EQ(image->sprite(), frames[static_cast<std::size_t>(frame)]);
    }
    // The loop must be off its first frame here, or the check after the re-enable would pass
    // without a restart.
    world.Run(0.2f);  // on B
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(image->sprite(), frames[0]);
}

TEST_F(Ambient, FrameLoopWithoutFramesDoesNothing) {
    engine::GameObject& object = world.Ui("Flag");
    object.AddComponent<engine::Image>();
    object.AddComponent<ImageAni>();
    world.Boot();
    world.Run(0.5f);
    EXPECT_TRUE(world.log.Contains("no frames"));
}

TEST_F(Ambient, LeavesDriftDownToTheirDropAndStartOverFromTheLeft) {
    // The start height decides the drop: from 0 the end is picked between -999 and -700, while
    // from -500 it is fixed at -1100.
    for (float y0 : {0.0f, -500.0f}) {
        engine::GameObject& object = world.Ui("Leaf");
        object.transform().SetLocalPosition({-500, y0, 0});
        auto* leaf = object.AddComponent<LeafAni>();
        leaf->speed = 100;
        world.Boot();
        world.Step();
        // The speed of 100 is varied when the leaf starts, so only its range can be checked.
        EXPECT_GE(leaf->speed, 80);
        EXPECT_LE(leaf->speed, 119);
        if (y0 == 0) {
            EXPECT_GE(leaf->endPos.y, -999);
            EXPECT_LE(leaf->endPos.y, -700);
        } else {
            EXPECT_EQ(leaf->endPos.y, -1100);
        }
        EXPECT_EQ(leaf->startPos, (engine::Vec3{-500, y0, 0}));
    }
}

TEST_F(Ambient, LeafOrCarWithoutSpeedStaysAndIsLogged) {
    engine::GameObject& object = world.Ui("Car");
    object.AddComponent<CarAni>()->speed = 0;
    world.Boot();
    world.Run(1);
    EXPECT_EQ(object.transform().localPosition().x, 0);
    EXPECT_TRUE(world.log.Contains("CarAni"));
}

TEST_F(Ambient, CarDrivesFromWhereItStandsThenFullPasses) {
    engine::GameObject& object = world.Ui("Car");
    auto* car = object.AddComponent<CarAni>();
    car->speed = 400;
    car->isRight = true;
    world.Boot();
    // 400 units a second for 2.5 s gives x = 1000. The next 2.5 s reach 2000, where the car jumps
    // back to -2000, and 5 s more bring it to 0. The tolerance of 25 is about 0.06 s of driving.
    world.Run(2.5f);
    EXPECT_NEAR(object.transform().localPosition().x, 1000, 25);
    world.Run(2.5f);
    EXPECT_NEAR(object.transform().localPosition().x, -2000, 25);  // back at the start
    world.Run(5);
    EXPECT_NEAR(object.transform().localPosition().x, 0, 25);  // 10 s a pass
}

TEST_F(Ambient, RotateTurnsClockwiseAtAConstantRate) {
    engine::GameObject& object = world.Ui("Sun");
    object.AddComponent<Rotate>()->oneCircleTime = 4;
    world.Boot();
    world.Run(1);
    // One circle in 4 s is 90 degrees a second, and clockwise is negative z. The angle is read
    // back signed, as -90 and not 270.
    EXPECT_NEAR(object.transform().localEulerAngles().z, -90, 1);
    world.Run(1);
    EXPECT_NEAR(object.transform().localEulerAngles().z, -180, 1);
}

TEST_F(Ambient, EyeBlinksOutThenBackIn) {
    engine::GameObject& object = world.Ui("Eye");
    auto* image = object.AddComponent<engine::Image>();
    // An alpha other than 1 beforehand shows that the component itself sets full opacity at the
    // start.
    image->SetAlpha(0.4f);
    auto* eye = object.AddComponent<EyeAni>();
    eye->aniTime = 0.2f;
    eye->interval = 1.5f;
    world.Boot();
    EXPECT_FLOAT_EQ(image->alpha(), 1);
    world.Run(1.25f);  // at most 1 s of waiting and the fade
    EXPECT_FLOAT_EQ(image->alpha(), 0);
    // Even with the whole interval counted from the end of the first fade, 1.2 + 1.5 + 1 + 0.2 =
    // 3.9 s fits in the 4.05 s run by now.
    world.Run(2.8f);  // the rest of the interval, another wait and the fade back
    EXPECT_FLOAT_EQ(image->alpha(), 1);
}

TEST_F(Ambient, BeeHidesBetweenAppearancesOfFourPointFourSeconds) {
    engine::GameObject* bee = world.scene.CreateObject("Bee");
    auto* skeleton = bee->AddComponent<engine::SkeletonRenderer>();
    skeleton->SetSkeletonData(BeeSkeleton());
    auto* ani = world.scene.CreateObject("BeeAni")->AddComponent<MainBeeAni>();
    ani->sg = skeleton;
    world.Boot();
    std::vector<float> changes;  // the times the bee appears and disappears
    bool shown = false, animationBeforeShown = false;
    for (int i = 1; i <= 300 && changes.size() < 3; ++i) {
        world.Step();
        const bool nowShown = bee->transform().localScale().x > 0;
        // This must come before the push below: the list is empty only up to the first appearance,
        // so the animation is sampled on that very frame.
        if (nowShown && changes.empty())
            animationBeforeShown = skeleton->animation().GetCurrent(0) != nullptr;
        if (nowShown != shown) changes.push_back(static_cast<float>(i) * widgets_test::WidgetWorld::kFrame);
        shown = nowShown;
    }
    ASSERT_EQ(changes.size(), 3u);
    // Both hidden spells, before the first appearance and after it, last 1.1 to 3.1 s. The 0.06
    // allows for changes being noticed only on whole frames.
    EXPECT_GE(changes[0], 1.1f - 0.06f);
    EXPECT_LE(changes[0], 3.1f + 0.06f);
    EXPECT_TRUE(animationBeforeShown);
    EXPECT_NEAR(changes[1] - changes[0], 4.4f, 0.06f);
    EXPECT_GE(changes[2] - changes[1], 1.1f - 0.06f);
    EXPECT_LE(changes[2] - changes[1], 3.1f + 0.06f);
}

TEST_F(Ambient, CowComesInThenStandsByInALoop) {
    engine::GameObject& cow = world.Ui("Cow");
    auto* skeleton = cow.AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(CowSkeleton());
    cow.AddComponent<MainCowAni>()->sg = skeleton;
    world.Boot();
    world.Step();
    ASSERT_NE(skeleton->animation().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->animation().GetCurrent(0)->animationName(), "into");
    world.Run(1);
    EXPECT_EQ(skeleton->animation().GetCurrent(0)->animationName(), "standby");
    world.Run(5);
    EXPECT_EQ(skeleton->animation().GetCurrent(0)->animationName(), "standby");
}

TEST_F(Ambient, PulseStartsOverFromScaleOneOnEveryEnable) {
    engine::GameObject& object = world.Ui("Play");
    auto* pulse = object.AddComponent<ButtonAni>();
    pulse->targetScale = {1.2f, 1.2f, 1};
    pulse->time = 0.5f;
    // With a linear ease half the time is half the way: 1 + 0.2 * 0.25 / 0.5 = 1.1.
    pulse->ease = engine::Ease::Linear;
    world.Boot();
    world.Run(0.25f);
    EXPECT_NEAR(object.transform().localScale().x, 1.1f, 0.02f);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    world.Run(0.5f);
    EXPECT_NEAR(object.transform().localScale().x, 1.2f, 0.02f);
}

TEST_F(Ambient, FloatingUiCloudGlidesBetweenItsPlaceAndTheAnchor) {
    engine::GameObject& object = world.Ui("Cloud");
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchoredPosition({0, 0});
    object.AddComponent<ColudAni>();
    world.Boot();
    world.Run(2);
    // The cloud takes 2 s to rise 20 units above its place and another 2 s to return.
    EXPECT_NEAR(rect.anchoredPosition().y, 20, 0.01f);
    world.Run(2);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 0.01f);
}

}  // namespace
