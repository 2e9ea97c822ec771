/*
 * Checks how skeleton data is read from JSON and what the player and the mesh builder make of it.
 * Good data is followed through to poses and vertices. Bad data must be logged under the name
 * given with it: a faulty item is skipped or falls back to a default, and only a source with
 * nothing usable gives null.
 */
#include "engine/anim/skeleton_data.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_mesh.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(SkeletonData, ThePackagedFigureLoadsWithItsAnimationsAndMixes) {
    const auto figure = SkeletonData::Load("anim/figure");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->bones.size(), 4u);
    ASSERT_EQ(figure->slots.size(), 5u);
    EXPECT_EQ(figure->slots.front().name, "shadow");
    ASSERT_NE(figure->FindAnimation("into"), nullptr);
    EXPECT_FLOAT_EQ(figure->FindAnimation("into")->duration, 0.6f);  // from its last key
    EXPECT_FLOAT_EQ(figure->FindAnimation("standby")->duration, 2);  // as given
    EXPECT_FLOAT_EQ(figure->Mix("into", "standby"), 0.2f);
    // A mix belongs to one direction. The pair the other way round has none of its own and gives
    // 0, a change without a fade.
    EXPECT_FLOAT_EQ(figure->Mix("standby", "into"), 0);

    // The game's opening: "into", then "standby" looping from the moment it ends.
    SkeletonAnimation state(figure);
    state.SetAnimation(0, "into", false);
    state.AddAnimation(0, "standby", true, 0);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "into");
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "standby");
    // 0.5 + 0.2 = 0.7 s have been played, 0.1 past the end of "into" at 0.6, and "standby" has to
    // start with that remainder.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.1, 1e-6);
}

TEST(SkeletonData, BonesChainAndTurnCounterClockwise) {
    const auto data = SkeletonData::FromJson(R"({
        "bones": [{"name": "root", "x": 100, "rotation": 90},
                  {"name": "arm", "parent": "root", "x": 10, "scaleX": 2}],
        "slots": [{"name": "stick", "bone": "arm",
                   "part": {"shape": "rectangle", "width": 10, "height": 2, "pivot": [0, 0.5]}}]
    })",
                                             "chain");
    ASSERT_NE(data, nullptr);
    SkeletonAnimation state(data);
    SkeletonMesh mesh;
    // No animation has been set, so this builds the mesh of the setup pose.
    BuildSkeletonMesh(state.pose(), {}, Color::White(), mesh);
    // One rectangle is two triangles of three vertices each.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // The root turned a quarter to the left: the arm's x axis points up, stretched twice.
    const Vec2 start = mesh.vertices[0].position;  // bottom-left of the stick: its pivot side
    const Vec2 end = mesh.vertices[2].position;    // top-right
    // The arm's origin is (100, 0) plus its offset (10, 0) turned to (0, 10), which is (100, 10).
    // The pivot at the middle of the left side puts the bottom-left corner at (0, -1), and a
    // quarter turn makes that (1, 0).
    EXPECT_NEAR(start.x, 101, 1e-4);
    EXPECT_NEAR(start.y, 10, 1e-4);
    // The top-right corner (10, 1) is first stretched to (20, 1), then turned to (-1, 20), and
    // added to (100, 10) gives (99, 30). Turning before stretching would give another point.
    EXPECT_NEAR(end.x, 99, 1e-4);
    EXPECT_NEAR(end.y, 30, 1e-4);
}

TEST(SkeletonData, SlotsDrawInTheirOrderAndTheirTimelinesFollowThem) {
    const auto data = SkeletonData::FromJson(R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "front", "bone": "root", "order": 5, "part": {"width": 1, "height": 1}},
                  {"name": "back", "bone": "root", "order": 1, "part": {"width": 1, "height": 1}}],
        "animations": {"blink": {"slots": {"front": {"visible": [{"time": 0, "visible": false}]},
                                           "back": {"color": [{"time": 0, "color": "ff000080"}]}}}}
    })",
                                             "order");
    ASSERT_NE(data, nullptr);
    // Slots are sorted by "order", not kept as listed, so "back" with 1 comes before "front" with
    // 5. Timelines name their slot, and must find it at its place after the sorting.
    ASSERT_EQ(data->slots[0].name, "back");
    SkeletonAnimation state(data);
    state.SetAnimation(0, "blink", false);
    state.Update(0.1f);
    const SkeletonPose& pose = state.pose();
    EXPECT_TRUE(pose.slots()[0].visible);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(pose.slots()[0].color.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(pose.slots()[0].color.g, 0);
    // Index 1 is "front", the slot whose key hides it. A timeline tied to the listed order would
    // have hidden "back" instead.
    EXPECT_FALSE(pose.slots()[1].visible);
}

// All the faults sit in one source, so reading must go on after each of them for every message to
// appear.
TEST(SkeletonData, BadItemsAreLoggedAndSkippedAndTheRestIsKept) {
    log::Capture capture;
    const auto data = SkeletonData::FromJson(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}, {"x": 3}, {"name": "root"}],
        "slots": [{"name": "a", "bone": "nowhere", "part": {"width": 1, "height": 1}},
                  {"name": "b", "bone": "arm", "part": {"shape": "star", "width": 1, "height": 1, "color": "red"}},
                  {"name": "c", "bone": "root", "part": {"shape": "ellipse"}}],
        "animations": {"wave": {"bones": {"leg": {"rotate": []}, "arm": {"twist": [], "rotate": [{"angle": 3}]}},
                                "slots": {"b": {"alpha": [{"time": 0, "value": "half"}]}}}},
        "mixes": [{"from": "wave"}]
    })",
                                             "broken figure");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bones.size(), 2u);
    // The bone without a name and the second "root" are dropped, but "arm" is kept: its unknown
    // parent only leaves it without one, which is stored as -1.
    EXPECT_EQ(data->bones[1].parent, -1);
    EXPECT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(data->slots[0].part.color, Color::White());
    ASSERT_NE(data->FindAnimation("wave"), nullptr);
    for (const char* what :
         {"parent 'leg'", "needs a \"name\"", "defined twice", "bone 'nowhere'", "unknown shape 'star'",
          "is not a colour", "needs a width and a height", "bone 'leg' does not exist",
          "unknown bone timeline 'twist'", "a key needs a \"time\"", "\"value\" is not a number",
          "needs \"from\" and \"to\""})
        EXPECT_TRUE(capture.Contains(what)) << what;
    EXPECT_TRUE(capture.Contains("broken figure"));
}

TEST(SkeletonData, NothingUsableGivesNothingAndALogLine) {
    log::Capture capture;
    // Three ways to fail as a whole: text that is cut off, valid JSON without bones, and a
    // resource that does not exist. Each gives null, so callers have to check the result.
    EXPECT_EQ(SkeletonData::FromJson("{\"bones\": [", "cut"), nullptr);
    EXPECT_EQ(SkeletonData::FromJson("{\"slots\": []}", "boneless"), nullptr);
    EXPECT_EQ(SkeletonData::Load("anim/no_such_figure"), nullptr);
    EXPECT_TRUE(capture.Contains("cut: not valid JSON"));
    EXPECT_TRUE(capture.Contains("'boneless': there are no bones"));
    EXPECT_TRUE(capture.Contains("anim/no_such_figure"));
}

}  // namespace
