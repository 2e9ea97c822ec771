/*
 * Drives Animators through controllers built in code and checks states, written properties, events
 * and log messages after exact stretches of time. The fixture boots a scene with one panel; its
 * tests use the three-state panel controller or replace it with a small one of their own. Time
 * moves only when a test runs frames: Run splits a stretch into frames of 1/64 s by default, and
 * passing the whole stretch as the frame length makes it one long frame. An EventLog beside the
 * fixture's Animator records the events, and a log capture has to be open before the call whose
 * message is checked.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/anim/anim_world.h"

using namespace engine;
using anim_testing::AnimWorld;
using anim_testing::EventLog;
using anim_testing::kFrame;

namespace {

// The shape of the game's panels: "open" plays once into "idle"; "Close" from anywhere plays "close",
// whose last moment tells the panel it may go.
std::shared_ptr<const AnimatorController> PanelController(float openLength = 1) {
    // The event sits on the last key, at the same moment as the exit to "idle", so both fall into
    // one frame and the event must not be lost to the transition.
    auto open = AnimationClip::Builder("open")
                    .Track("", AnimatedProperty::Scale, {{0, 0.5f}, {openLength, 1}})
                    .Event(openLength, "OnOpened")
                    .Build();
    auto idle = AnimationClip::Builder("idle").Length(0.5f).Loop().Event(0.25f, "OnBeat").Build();
    auto close = AnimationClip::Builder("close")
                     .Track("", AnimatedProperty::Scale, {{0, 1}, {0.5f, 0}})
                     .Event(0.5f, "OnCloseAnimationFinshied")
                     .Build();
    // No default state is named, so the animator starts in "open", the first one listed. Exit time
    // counts in clip lengths: 1 is the end of "open" whatever openLength is.
    return AnimatorController::Builder()
        .Trigger("Close")
        .State("open", open)
        .State("idle", idle)
        .State("close", close)
        .Transition({.from = "open", .to = "idle", .hasExitTime = true, .exitTime = 1})
        .AnyStateTransition({.to = "close", .conditions = {Condition::Trigger("Close")}})
        .Build("panel");
}

class AnimatorTest : public ::testing::Test {
  protected:
    // The EventLog, the Animator and its controller are in place before Boot, so the animator is
    // already in "open" when a test body begins.
    void SetUp() override {
        panel = world.scene.CreateObject("Panel");
        events = panel->AddComponent<EventLog>();
        animator = panel->AddComponent<Animator>();
        animator->SetController(PanelController());
        world.scene.Boot();
    }

    AnimWorld world;
    GameObject* panel = nullptr;
    EventLog* events = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, OpensIntoIdleAtItsExitTimeAndCarriesTheRestOfTheFrame) {
    EXPECT_TRUE(animator->IsInState("open"));
    // The first pose is written as soon as the animator starts: a panel never shows unscaled first.
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.5f);
    world.Run(0.5f);
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    // Halfway between the keys: 0.5 + 0.5 * 0.5 = 0.75. The Scale property writes all three axes,
    // which is why this test reads x, y and z in turn.
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 0.75f);

    world.Run(0.625f, 0.625f);  // past the end by 0.125 s in one frame
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);  // 0.125 s of a 0.5 s clip
    EXPECT_FLOAT_EQ(panel->transform().localScale().z, 1);
    // The frame that crossed the end also left the state, yet the event at the end still came, and
    // came once.
    EXPECT_EQ(events->Count("OnOpened"), 1);
}

TEST_F(AnimatorTest, TriggersAreCaseSensitiveAndUnknownNamesAreLogged) {
    log::Capture capture;
    animator->SetTrigger("close");
    world.Run(0.25f);
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_TRUE(capture.Contains("'close'"));

    animator->SetTrigger("Close");
    world.Run(kFrame);
    EXPECT_TRUE(animator->IsInState("close"));
    EXPECT_FALSE(animator->IsTriggerSet("Close"));  // consumed by the transition
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnStateWhileTheTriggerIsSetAgain) {
    animator->SetTrigger("Close");
    world.Run(0.25f);
    ASSERT_TRUE(animator->IsInState("close"));
    // Set while already in "close". Had the state restarted, the normalized time below would be
    // 0.125 / 0.5 = 0.25 instead of 0.75.
    animator->SetTrigger("Close");
    world.Run(0.125f);
    EXPECT_TRUE(animator->IsInState("close"));
    // A transition on a trigger is taken as the frame begins, so the whole frame plays in "close".
    EXPECT_FLOAT_EQ(animator->normalizedTime(), (0.25f + 0.125f) / 0.5f);
    // Nothing consumed it: it stays set, as unconsumed triggers do.
    EXPECT_TRUE(animator->IsTriggerSet("Close"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesItOrItIsReset) {
    auto wait = AnimationClip::Builder("wait").Length(1).Build();
    // Replaces the fixture's controller after the scene has booted; the animator starts over in
    // the first state of the new one, "wait".
    animator->SetController(
        AnimatorController::Builder()
            .Trigger("Go")
            .State("wait", wait)
            .State("ready")
            .State("gone")
            .Transition({.from = "wait", .to = "ready", .hasExitTime = true, .exitTime = 1})
            .Transition({.from = "ready", .to = "gone", .conditions = {Condition::Trigger("Go")}})
            .Build());
    animator->SetTrigger("Go");  // "wait" has no use for it
    world.Run(0.5f);
    EXPECT_TRUE(animator->IsTriggerSet("Go"));
    // Ends exactly at 1 s, since steps of 1/64 s add up without rounding. The last frame goes from
    // "wait" to "ready" and, with "Go" still set, on to "gone".
    world.Run(0.5f);
    EXPECT_TRUE(animator->IsInState("gone"));
    EXPECT_FALSE(animator->IsTriggerSet("Go"));

    // Play jumps without a transition. The trigger is then set and reset before a frame runs, so
    // no transition sees it.
    animator->Play("ready");
    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    world.Run(0.25f);
    EXPECT_TRUE(animator->IsInState("ready"));
}

// One row of the table below. Both parameters are set from it, though the condition reads only one
// of them. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct ConditionCase {
    const char* name;
    Condition condition;
    int intValue;
    bool boolValue;
    bool taken;
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

// The only way from "a" to "b" is the transition with the row's condition, so being in "b" after a
// single frame tells whether it was taken.
TEST_P(AnimatorConditions, TakeTheTransitionExactlyWhenTheyHold) {
    const ConditionCase c = GetParam();
    AnimWorld world;
    GameObject* o = world.scene.CreateObject("Reward");
    auto* animator = o->AddComponent<Animator>();
    animator->SetController(AnimatorController::Builder()
                                .Int("step", 0)
                                .Bool("shown", false)
                                .State("a")
                                .State("b")
                                .Transition({.from = "a", .to = "b", .conditions = {c.condition}})
                                .Build());
    world.scene.Boot();
    animator->SetInteger("step", c.intValue);
    animator->SetBool("shown", c.boolValue);
    world.Run(kFrame);
    EXPECT_EQ(animator->IsInState("b"), c.taken);
}

// Greater and Less are strict: the rows that compare 2 with 2 expect the transition not to be
// taken.
INSTANTIATE_TEST_SUITE_P(
    IntAndBool, AnimatorConditions,
    ::testing::Values(ConditionCase{"EqualsHolds", Condition::Equals("step", 2), 2, false, true},
                      ConditionCase{"EqualsFails", Condition::Equals("step", 2), 3, false, false},
                      ConditionCase{"NotEqualsHolds", Condition::NotEquals("step", 2), 3, false, true},
                      ConditionCase{"NotEqualsFails", Condition::NotEquals("step", 2), 2, false, false},
                      ConditionCase{"GreaterHolds", Condition::Greater("step", 2), 3, false, true},
                      ConditionCase{"GreaterFailsOnEqual", Condition::Greater("step", 2), 2, false, false},
                      ConditionCase{"LessHolds", Condition::Less("step", 2), -1, false, true},
                      ConditionCase{"LessFailsOnEqual", Condition::Less("step", 2), 2, false, false},
                      ConditionCase{"BoolTrueHolds", Condition::IsTrue("shown"), 0, true, true},
                      ConditionCase{"BoolTrueFails", Condition::IsTrue("shown"), 0, false, false},
                      ConditionCase{"BoolFalseHolds", Condition::IsFalse("shown"), 0, false, true}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnExitTimeTransitionWithAConditionWaitsForIt) {
    auto clip = AnimationClip::Builder("show").Length(1).Build();
    animator->SetController(AnimatorController::Builder()
                                .Bool("done")
                                .State("show", clip)
                                .State("after")
                                .Transition({.from = "show",
                                             .to = "after",
                                             .conditions = {Condition::IsTrue("done")},
                                             .hasExitTime = true,
                                             .exitTime = 0.5f})
                                .Build());
    animator->SetBool("done", true);
    world.Run(0.25f);
    EXPECT_TRUE(animator->IsInState("show"));  // the condition holds, the exit time is not reached
    animator->SetBool("done", false);
    world.Run(0.5f);
    EXPECT_TRUE(animator->IsInState("show"));  // the exit time passed, the condition did not hold
    animator->SetBool("done", true);
    // The exit point is not a single chance: once it is behind, the transition is taken in the
    // first frame in which the condition holds.
    world.Run(kFrame);
    EXPECT_TRUE(animator->IsInState("after"));
}

TEST_F(AnimatorTest, SpeedSixFinishesSixTimesSooner) {
    animator->speed = 6;
    // 1 s of "open" at six times: 10.67 frames of 1/64 s.
    world.Run(10 * kFrame);
    // Ten frames give 10 * 6 / 64 = 0.9375 s of the 1 s clip; the eleventh brings it to 1.03125 s.
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_EQ(events->Count("OnOpened"), 0);
    world.Run(kFrame);
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_EQ(events->Count("OnOpened"), 1);
}

TEST_F(AnimatorTest, AnEventAtTheEndOfAOnceClipFiresOnceEvenAcrossALongFrame) {
    animator->SetTrigger("Close");
    world.Run(kFrame);
    ASSERT_TRUE(animator->IsInState("close"));
    world.Run(5, 5);  // one frame far past the clip
    world.Run(1);
    EXPECT_EQ(events->Count("OnCloseAnimationFinshied"), 1);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0);
}

TEST_F(AnimatorTest, FramesThatFallJustShortOfTheEndStillFireItsEvent) {
    // 50 frames of a float 1/50 s add up to a hair under 1 s: the end event must still come before the exit.
    for (int i = 0; i < 50; ++i)
        world.scene.Frame(1.0f / 50);
    EXPECT_EQ(events->Count("OnOpened"), 0);
    // The 51st frame passes 1 s and does both things at once: it fires the end event and moves on
    // to "idle".
    world.scene.Frame(1.0f / 50);
    EXPECT_EQ(events->Count("OnOpened"), 1);
    EXPECT_TRUE(animator->IsInState("idle"));
    animator->SetTrigger("Close");
    // About 2 s, four times the length of "close", so an end event that repeated would be counted.
    for (int i = 0; i < 100; ++i)
        world.scene.Frame(1.0f / 50);
    EXPECT_EQ(events->Count("OnCloseAnimationFinshied"), 1);
}

TEST_F(AnimatorTest, LoopingEventsFireOnEveryLoopHoweverTheFramesFall) {
    // Beats fall at 0.25, 0.75, 1.25 and 1.75 s, so 2 s hold four, and the single 2 s frame below
    // has to fire just as many.
    animator->Play("idle");
    world.Run(2);  // four loops of 0.5 s in small frames
    EXPECT_EQ(events->Count("OnBeat"), 4);
    world.Run(2, 2);  // four more in one frame
    EXPECT_EQ(events->Count("OnBeat"), 8);
}

TEST_F(AnimatorTest, HandlersRegisteredByNameAreCalledAfterTheReceivers) {
    std::vector<std::string> order;
    // The log still records the call but answers false, which leaves the named handler as the one
    // that handles the event.
    events->handles = false;
    animator->On("OnCloseAnimationFinshied", [&] { order.push_back("handler"); });
    animator->SetTrigger("Close");
    world.Run(1);
    ASSERT_EQ(events->Count("OnCloseAnimationFinshied"), 1);
    EXPECT_EQ(order, std::vector<std::string>{"handler"});

    animator->Off("OnCloseAnimationFinshied");
    log::Capture capture;
    // "close" is already the current state and its clip is over; Play starts it from the
    // beginning, so its end event comes again.
    animator->Play("close");
    world.Run(1);
    // The receiver answered false and no handler is left: nobody handled it.
    EXPECT_TRUE(capture.Contains("has no receiver"));
}

TEST_F(AnimatorTest, AHandlerThatHidesThePanelStopsTheFramesOtherEvents) {
    auto clip = AnimationClip::Builder("twice").Event(0.25f, "First").Event(0.5f, "Second").Build();
    animator->SetController(AnimatorController::Builder().State("twice", clip).Build());
    // Both events lie within the single 1 s frame below; the handler runs in the middle of it,
    // before "Second" is given out.
    animator->On("First", [&] { panel->SetActive(false); });
    world.Run(1, 1);
    EXPECT_EQ(events->Count("First"), 1);
    EXPECT_EQ(events->Count("Second"), 0);
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateAndDropsParameters) {
    world.Run(1.5f);
    ASSERT_TRUE(animator->IsInState("idle"));
    // No frame runs between this and the deactivation, so nothing consumes the trigger; that it is
    // unset further down comes from the reactivation.
    animator->SetTrigger("Close");
    panel->SetActive(false);
    world.Run(1);  // an inactive animator does not advance
    panel->SetActive(true);
    // Read before any frame runs: reactivation itself puts the animator in "open" and writes its
    // first pose.
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.5f);
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    world.Run(1);
    EXPECT_EQ(events->Count("OnOpened"), 2);  // "open" played through again
}

TEST_F(AnimatorTest, ADisabledAnimatorIsFrozenAndGoesOnWhereItWas) {
    world.Run(0.25f);
    animator->SetEnabled(false);
    // Two seconds would finish "open" if a disabled animator still advanced. Unlike SetActive,
    // SetEnabled keeps state and time: 0.25 s before and 0.25 s after give 0.5.
    world.Run(2);
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
    animator->SetEnabled(true);
    world.Run(0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, MissingNamesAreLoggedAndChangeNothing) {
    log::Capture capture;
    animator->Play("Opened");
    animator->SetInteger("Close", 3);  // a trigger, not an int
    animator->SetBool("visible", true);
    EXPECT_EQ(animator->GetInteger("count"), 0);
    EXPECT_FALSE(animator->IsInState("Opened"));
    world.Run(0.25f);
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_TRUE(capture.Contains("Play 'Opened'"));
    EXPECT_TRUE(capture.Contains("SetInteger 'Close'"));
    EXPECT_TRUE(capture.Contains("SetBool 'visible'"));
    EXPECT_TRUE(capture.Contains("GetInteger 'count'"));
}

TEST(AnimatorWithoutController, AnswersEmptyAndLogsItsCalls) {
    AnimWorld world;
    auto* animator = world.scene.CreateObject("Bare")->AddComponent<Animator>();
    world.scene.Boot();
    log::Capture capture;
    animator->SetTrigger("Close");
    world.Run(0.25f);
    EXPECT_EQ(animator->currentStateName(), "");
    EXPECT_FALSE(animator->IsInState(""));
    EXPECT_TRUE(capture.Contains("without a controller"));
}

TEST(AnimatorBuilder, DropsTransitionsThatNameMissingStatesOrMisuseAParameter) {
    log::Capture capture;
    // The second "a" is dropped and the missing default falls back to the first state. Of the
    // three transitions only the last stays: the first has no target state, and the second uses
    // Greater on a bool.
    auto controller =
        AnimatorController::Builder()
            .Bool("shown")
            .State("a")
            .State("b")
            .State("a")
            .DefaultState("c")
            .Transition({.from = "a", .to = "nowhere"})
            .Transition({.from = "a", .to = "b", .conditions = {Condition::Greater("shown", 0)}})
            .Transition({.from = "a", .to = "b", .conditions = {Condition::Trigger("Undeclared")}})
            .Build("test");
    EXPECT_EQ(controller->states().size(), 2u);
    EXPECT_EQ(controller->defaultState(), 0);
    EXPECT_EQ(controller->TransitionsFrom(0).size(), 1u);
    // A parameter only a condition names is declared from it.
    const int undeclared = controller->ParameterIndex("Undeclared");
    ASSERT_GE(undeclared, 0);
    EXPECT_EQ(controller->parameters()[undeclared].type, ParameterType::Trigger);
    EXPECT_TRUE(capture.Contains("defined twice"));
    EXPECT_TRUE(capture.Contains("default state 'c'"));
    EXPECT_TRUE(capture.Contains("a -> nowhere"));
    EXPECT_TRUE(capture.Contains("does not fit a bool"));
}

// A panel built the way the game builds them: a title image, a badge shown part way, a canvas group.
TEST(AnimatorProperties, ClipsWriteChildrenFoundByPathAndSteppedKeysHold) {
    AnimWorld world;
    GameObject* panel = world.scene.CreateObject("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* content = panel->CreateChild("Content");
    auto* title = content->CreateChild("Title")->AddComponent<Image>();
    // The animator has to find the badge by its path while it is inactive, because the badge's own
    // track is what turns it on, at 0.75 s.
    GameObject* badge = content->CreateChild("Badge");
    badge->SetActive(false);
    // At 0.25 s the linear tracks give alpha 0.25, rotation 90 * 0.25 = 22.5 and y -100 + 100 *
    // 0.25 = -75.
    auto clip = AnimationClip::Builder("show")
                    .Track("", AnimatedProperty::CanvasGroupAlpha, {{0, 0}, {1, 1}})
                    .Track("Content/Title", AnimatedProperty::GraphicAlpha, {{0, 0}, {0.5f, 1}},
                           KeyInterpolation::Stepped)
                    .Track("Content/Title", AnimatedProperty::RotationZ, {{0, 0}, {1, 90}})
                    .Track("Content", AnimatedProperty::PositionY, {{0, -100}, {1, 0}})
                    .Track("Content/Badge", AnimatedProperty::Active, {{0, 0}, {0.75f, 1}})
                    .Track("Content/Missing", AnimatedProperty::ScaleX, {{0, 1}})
                    .Build();
    auto* animator = panel->AddComponent<Animator>();
    // Opened before SetController and Boot, so the message about the missing path is caught
    // whichever step looks the path up.
    log::Capture capture;
    animator->SetController(AnimatorController::Builder().State("show", clip).Build());
    world.scene.Boot();

    world.Run(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(title->alpha(), 0);  // stepped: held until the next key
    EXPECT_FLOAT_EQ(title->transform().localEulerAngles().z, 22.5f);
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, -75);
    EXPECT_FALSE(badge->activeSelf());
    // Stops at exactly 0.75 s: the title is past its key at 0.5 s, and the badge's key is reached
    // in the last frame.
    world.Run(0.5f);
    EXPECT_FLOAT_EQ(title->alpha(), 1);
    EXPECT_TRUE(badge->activeSelf());
    world.Run(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    // The missing target is told once, not every frame.
    int told = 0;
    // Counts lines, because Contains could not tell one message from one in every frame.
    for (const std::string& line : capture.Lines())
        told += line.find("Content/Missing") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1);

    // Once the clip is over it leaves the properties to the game.
    content->transform().SetLocalPosition({0, 50, 0});
    // The track for "Content" ended at y 0; if it were still written, it would undo the 50 set
    // just above.
    world.Run(0.25f);
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, 50);
}

}  // namespace
