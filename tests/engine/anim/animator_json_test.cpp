/*
 * Builds animator controllers from JSON and checks both what was parsed and how it plays. Parsed
 * controllers are read through their parameters, states, clips and transitions; for playback, an
 * Animator in an AnimWorld scene gets the controller before the scene boots, and frames are then
 * run to a known time. An EventLog on the same object counts the events of the packaged panel.
 * Where messages matter, a log capture is opened before the load, since they are logged while the
 * JSON is read.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/anim/anim_world.h"

using namespace engine;
using anim_testing::AnimWorld;
using anim_testing::EventLog;

namespace {

// Depends on names in the packaged controller: its idle and close states, its Close trigger and
// the two event names, which are matched by exact spelling.
TEST(AnimatorJson, ThePackagedPanelOpensAndClosesAsThePanelsExpect) {
    const auto controller = AnimatorController::Load("anim/panel");
    ASSERT_NE(controller, nullptr);
    AnimWorld world;
    GameObject* panel = world.scene.CreateObject("ShopPanel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* events = panel->AddComponent<EventLog>();
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(controller);
    world.scene.Boot();

    // No frame has run yet: booting the scene has already written the opening clip's first pose.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    world.Run(0.5f);
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    EXPECT_EQ(events->Count("OnOpenAnimationFinished"), 1);

    animator->SetTrigger("Close");
    world.Run(1);
    EXPECT_TRUE(animator->IsInState("close"));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(events->Count("OnCloseAnimationFinshied"), 1);
}

TEST(AnimatorJson, ReadsConditionsKeysAndCurves) {
    const auto controller = AnimatorController::FromJson(R"({
        "parameters": [{"name": "level", "type": "int", "default": 2}],
        "clips": {"pulse": {"loop": true, "tracks": [
            {"path": "", "property": "position.x", "keys": [[0, 0, "stepped"], [1, 10]]},
            {"path": "", "property": "position.y", "keys": [{"time": 0, "value": 0, "curve": [0, 1, 0, 1]},
                                                             {"time": 1, "value": 10}]}]}},
        "states": [{"name": "calm"}, {"name": "pulse", "clip": "pulse", "speed": 2}],
        "transitions": [{"from": "calm", "to": "pulse",
                         "conditions": [{"param": "level", "op": "greater", "value": 2},
                                        {"param": "lit", "op": "equals", "value": true}]}]
    })",
                                                         "test");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters()[0].defaultValue, 2);
    // The JSON declares only "level"; "lit" is declared from the condition that names it, and the
    // value true there makes it a bool.
    ASSERT_GE(controller->ParameterIndex("lit"), 0);
    EXPECT_EQ(controller->parameters()[controller->ParameterIndex("lit")].type, ParameterType::Bool);
    const AnimatorState& pulse = controller->states()[1];
    EXPECT_FLOAT_EQ(pulse.speed, 2);
    ASSERT_NE(pulse.clip, nullptr);
    EXPECT_TRUE(pulse.clip->loop);
    // The JSON gives no length; it comes from the last key, at 1 s.
    EXPECT_FLOAT_EQ(pulse.clip->length, 1);
    EXPECT_FLOAT_EQ(pulse.clip->tracks[0].curve.Evaluate(0.5f), 0);  // stepped
    // A straight line from 0 to 10 would give only 2.5 here.
    EXPECT_GT(pulse.clip->tracks[1].curve.Evaluate(0.25f), 5);       // eased out fast

    AnimWorld world;
    auto* animator = world.scene.CreateObject("Gem")->AddComponent<Animator>();
    animator->SetController(controller);
    world.scene.Boot();
    animator->SetInteger("level", 3);
    world.Run(0.25f);
    // Level 3 is greater than 2, but lit is still false: a transition needs all its conditions to
    // hold.
    EXPECT_TRUE(animator->IsInState("calm"));
    animator->SetBool("lit", true);
    world.Run(0.25f);
    EXPECT_TRUE(animator->IsInState("pulse"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);  // 0.25 s at speed 2
}

TEST(AnimatorJson, BadItemsAreLoggedAndSkippedAndTheRestIsKept) {
    log::Capture capture;
    const auto controller = AnimatorController::FromJson(R"({
        "clips": {"a": {"tracks": [{"path": "", "property": "colour", "keys": [[0, 1]]},
                                   {"path": "", "property": "scale", "keys": [[0, "big"]]},
                                   {"path": "", "property": "scale.x", "keys": [[0, 1], [0.5, 2]]}]}},
        "states": [{"name": "a", "clip": "a"}, {"name": "b", "clip": "nope"}, {"speed": 3}],
        "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "x", "op": "bigger", "value": 1}]},
                        {"from": "a", "to": "b", "exitTime": "soon"}]
    })",
                                                         "broken");
    ASSERT_NE(controller, nullptr);
    // The third state has no name and is dropped; "b" stays, with a null clip, because only its
    // clip is missing.
    ASSERT_EQ(controller->states().size(), 2u);
    ASSERT_NE(controller->states()[0].clip, nullptr);
    // An unknown property and a key that is not a number each cost their own track; the scale.x
    // track stays.
    EXPECT_EQ(controller->states()[0].clip->tracks.size(), 1u);
    EXPECT_EQ(controller->states()[1].clip, nullptr);
    // The transition with the bad condition is dropped rather than taken without it.
    ASSERT_EQ(controller->TransitionsFrom(0).size(), 1u);
    // A bad exit time does not drop the transition, as a bad condition does; it falls back to 1.
    EXPECT_FLOAT_EQ(controller->TransitionsFrom(0)[0].exitTime, 1);
    for (const char* what : {"unknown property 'colour'", "a key must be", "clip 'nope' does not exist",
                             "needs a \"name\"", "unknown \"op\"", "\"exitTime\" is not a number"})
        EXPECT_TRUE(capture.Contains(what)) << what;
    EXPECT_TRUE(capture.Contains("broken"));
}

TEST(AnimatorJson, NotJsonOrAMissingFileGivesNothingAndALogLine) {
    log::Capture capture;
    // An error in the whole document gives null, unlike the bad single items above: the first text
    // is cut off, the second is valid JSON with an array at the top.
    EXPECT_EQ(AnimatorController::FromJson("{\"states\": [", "truncated"), nullptr);
    EXPECT_EQ(AnimatorController::FromJson("[1, 2]", "a list"), nullptr);
    EXPECT_EQ(AnimatorController::Load("anim/no_such_controller"), nullptr);
    EXPECT_TRUE(capture.Contains("truncated: not valid JSON"));
    EXPECT_TRUE(capture.Contains("a list: the top level is not an object"));
    EXPECT_TRUE(capture.Contains("anim/no_such_controller"));
}

}  // namespace
