/*
 * Checks how SkeletonAnimation plays animations on its tracks: when queued entries start, which
 * callbacks fire and how often, and what pose results. SetAnimation replaces what a track plays,
 * AddAnimation queues behind it, and Update moves time on, starts what is due and calls back. The
 * tests drive Update with small frames as well as with frames long enough to cross several
 * animations, since both must give the same result.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/engine/anim/skeleton_test_data.h"

using namespace engine;

namespace {

// A power of two is exact in binary, so adding up frames brings no rounding error: 32 of them are
// exactly 0.5 s.
constexpr float kStep = 1.0f / 64;

class SkeletonAnimationTest : public ::testing::Test {
  protected:
    SkeletonAnimationTest() : state(anim_testing::TimedSkeleton()) {}

    // Plays the time in frames of the given step, with a shorter last one for the remainder. The
    // small tolerance keeps rounding leftovers from adding another tiny frame.
    void Run(float seconds, float step = kStep) {
        while (seconds > 1e-6f) {
            const float dt = std::min(step, seconds);
            state.Update(dt);
            seconds -= dt;
        }
    }
    float ArmRotation() { return state.pose().bones()[1].rotation; }
    // An empty string stands for a track on which nothing is current.
    std::string Playing(int track = 0) {
        const TrackEntryPtr e = state.GetCurrent(track);
        return e ? e->animationName() : "";
    }

    SkeletonAnimation state;
};

// One row of the timing table. A positive delay counts from the start of the animation before;
// zero or a negative one counts from its end, or from the end of the loop under way.
struct QueueCase {
    const char* name;
    bool loopFirst;
    float playedBeforeQueueing;
    float delay;
    double startsAt;  // seconds after "three" started
};

class SkeletonQueueTiming : public ::testing::TestWithParam<QueueCase> {};

TEST_P(SkeletonQueueTiming, StartsWhereTheRuleSays) {
    const QueueCase c = GetParam();
    SkeletonAnimation state(anim_testing::TimedSkeleton());
    state.SetAnimation(0, "three", c.loopFirst);
    double played = 0;
    auto step = [&](float dt) {
        state.Update(dt);
        played += dt;
    };
    // Plays whole frames up to the moment of queueing. The tolerance lets the last frame in when
    // the sum lands on that moment.
    while (played + kStep <= c.playedBeforeQueueing + 1e-9)
        step(kStep);
    const TrackEntryPtr queued = state.AddAnimation(0, "one", false, c.delay);
    // The delay is worked out when the entry is queued and reads back as a time from the start of
    // "three": -0.5 becomes 3 - 0.5 = 2.5.
    EXPECT_DOUBLE_EQ(queued->delay(), c.startsAt);

    // Up to the frame before its start "three" plays; the frame that crosses it starts "one" with the rest.
    while (played + kStep < c.startsAt - 1e-9)
        step(kStep);
    // Even a start that is already due waits for the next Update, so "three" is still current here
    // in every case.
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "three");
    // Where the start lay ahead, "three" has stopped one frame short of it, so this step leaves
    // 0.125 - 1/64 = 0.109375 s for "one". The time left over must not be lost.
    step(0.125f);
    ASSERT_EQ(state.GetCurrent(0), queued);
    EXPECT_NEAR(queued->trackTime(), played - c.startsAt, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    AfterAThreeSecondAnimation, SkeletonQueueTiming,
    ::testing::Values(QueueCase{"PositiveDelayCountsFromTheStart", false, 0, 2, 2},
                      QueueCase{"PositiveDelayBeyondTheEndWaitsOnTheHeldPose", false, 0, 5, 5},
                      QueueCase{"ZeroDelayStartsWhenItEnds", false, 0, 0, 3},
                      QueueCase{"NegativeDelayStartsBeforeItEnds", false, 0, -0.5f, 2.5},
                      QueueCase{"ZeroDelayAfterALoopWaitsForTheLoopUnderWay", true, 4, 0, 6},
                      QueueCase{"AStartAlreadyPassedIsNow", false, 2.5f, -1, 2.5}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowEachOtherThroughOneLongFrame) {
    state.SetAnimation(0, "one", false);
    state.AddAnimation(0, "three", false, 0);
    const TrackEntryPtr last = state.AddAnimation(0, "one", false, 0);
    state.Update(4.5f);  // "one" (1 s), "three" (3 s), then 0.5 s into the last
    EXPECT_EQ(state.GetCurrent(0), last);
    EXPECT_NEAR(last->trackTime(), 0.5, 1e-6);
    // "one" turns the arm from 90 to 60 degrees in 1 s, so 0.5 s into it the angle is 75.
    EXPECT_FLOAT_EQ(ArmRotation(), 75);
}

TEST_F(SkeletonAnimationTest, SetDropsTheQueueAndTheDroppedEntriesNeverCallBack) {
    state.SetAnimation(0, "one", false);
    const TrackEntryPtr dropped = state.AddAnimation(0, "three", false, 0);
    int droppedCalls = 0;
    // One counter serves all three callbacks, so a call to any of them is noticed.
    dropped->onStart = dropped->onEnd = dropped->onComplete = [&](TrackEntry&) { ++droppedCalls; };
    Run(0.5f);
    state.SetAnimation(0, "spin", false);
    // Long enough for "three" to have started if it were still queued.
    Run(5);
    EXPECT_EQ(Playing(), "spin");
    EXPECT_EQ(droppedCalls, 0);
}

TEST_F(SkeletonAnimationTest, AOnceAnimationHoldsItsLastPose) {
    state.SetAnimation(0, "one", false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ArmRotation(), 75);
    Run(10);
    EXPECT_FLOAT_EQ(ArmRotation(), 60);
    EXPECT_EQ(Playing(), "one");
    // A looping one wraps instead: 2.5 s into a 2 s turn is a quarter turn.
    state.SetAnimation(0, "spin", true);
    Run(2.5f);
    EXPECT_FLOAT_EQ(ArmRotation(), 90);
}

TEST_F(SkeletonAnimationTest, CompletionFiresOnceForAOncePlayAndOnEveryLoop) {
    int onceCompleted = 0, loopsCompleted = 0, stateCompleted = 0;
    state.onComplete = [&](TrackEntry&) { ++stateCompleted; };
    state.SetAnimation(0, "one", false)->onComplete = [&](TrackEntry&) { ++onceCompleted; };
    // The first 5 s pass the end of the 1 s animation. The second finds it holding its pose and
    // must not report it again.
    state.Update(5);
    state.Update(5);
    EXPECT_EQ(onceCompleted, 1);

    state.SetAnimation(0, "spin", true)->onComplete = [&](TrackEntry&) { ++loopsCompleted; };
    Run(6);           // three loops in small frames
    // 4 s are two rounds of the 2 s turn, and each is reported although both end within a single
    // frame.
    state.Update(4);  // two more in one frame
    EXPECT_EQ(loopsCompleted, 5);
    // The state's own callback hears every entry: 1 from "one" and 5 from "spin".
    EXPECT_EQ(stateCompleted, 6);
}

TEST_F(SkeletonAnimationTest, EveryEntryTellsItsStartAndItsEndWhenReplaced) {
    std::vector<std::string> told;
    state.onStart = [&](TrackEntry& e) { told.push_back("start " + e.animationName()); };
    state.onEnd = [&](TrackEntry& e) { told.push_back("end " + e.animationName()); };
    state.SetAnimation(0, "one", false);
    state.AddAnimation(0, "three", false, 0);
    // At 1.5 s "one" has given way to "three", which is then cut off half a second into its run
    // and must still tell its end.
    Run(1.5f);
    state.SetAnimation(0, "spin", true);
    Run(kStep);
    state.ClearTrack(0);
    EXPECT_EQ(told, (std::vector<std::string>{"start one", "end one", "start three", "end three",
                                              "start spin", "end spin"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

// The game keeps a figure busy with idles picked at random by weight, each chosen when the last ends.
TEST_F(SkeletonAnimationTest, ACompletionCallbackMaySetTheNextAnimation) {
    Random random(7);
    int chosen = 0;
    // The function is captured by reference so that it can hand itself on to each new entry. It
    // replaces the very entry whose callback is running, so that entry has to stay valid until the
    // call returns.
    std::function<void(TrackEntry&)> pickNext = [&](TrackEntry&) {
        ++chosen;
        const char* next = random.Range(0, 10) < 7 ? "one" : "three";
        state.SetAnimation(0, next, false)->onComplete = pickNext;
    };
    state.SetAnimation(0, "one", false)->onComplete = pickNext;
    Run(30, 0.1f);
    state.Update(20);  // a long frame: the callback replaces the entry it is called for
    // The least possible count: the first ends after 1 s, and if each pick were the 3 s animation,
    // nine more would end within 30 s. The long frame adds at least one, which makes 11.
    EXPECT_GE(chosen, 11);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_TRUE(state.GetCurrent(0)->playable());
}

TEST_F(SkeletonAnimationTest, AMissingNameIsLoggedAndChangesNothing) {
    state.SetAnimation(0, "one", false);
    log::Capture capture;
    // A missing name still returns an entry, one that cannot be played, so a caller may set
    // callbacks on the result without a null check.
    const TrackEntryPtr missing = state.SetAnimation(0, "Standby", true);
    const TrackEntryPtr queued = state.AddAnimation(0, "idle2", true, 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->playable());
    EXPECT_FALSE(queued->playable());
    missing->onComplete = [](TrackEntry&) { FAIL() << "a missing animation never plays"; };
    Run(2);
    EXPECT_EQ(Playing(), "one");
    EXPECT_TRUE(capture.Contains("no animation 'Standby'"));
    EXPECT_TRUE(capture.Contains("no animation 'idle2'"));

    state.SetAnimation(-1, "one", false);
    // Tracks run from 0 to kMaxTracks - 1, so this is the first number past the end.
    state.SetAnimation(SkeletonAnimation::kMaxTracks, "one", false);
    EXPECT_TRUE(capture.Contains("tracks go from 0"));
}

TEST_F(SkeletonAnimationTest, AMixFadesTheNewAnimationInOverTheOld) {
    state.SetAnimation(0, "raise", false);
    Run(1);
    ASSERT_FLOAT_EQ(state.pose().bones()[1].position.y, 100);
    state.SetAnimation(0, "one", false);  // the data mixes raise -> one over 0.5 s
    Run(0.25f);
    // Half way: the old pose is half gone, and "raise" still holds its end underneath.
    EXPECT_FLOAT_EQ(state.pose().bones()[1].position.y, 50);
    // 0.25 s into "one" the angle is 90 - 7.5 = 82.5. The mix is at 0.25 / 0.5 = half, and the old
    // pose has the arm at 0, so half of 82.5 is left.
    EXPECT_NEAR(ArmRotation(), 0.5f * (90 - 7.5f), 1e-4);
    Run(0.25f);
    // The mix is complete and "one" does not key the position, so it is back at its setup value.
    EXPECT_FLOAT_EQ(state.pose().bones()[1].position.y, 0);
    EXPECT_FLOAT_EQ(ArmRotation(), 75);
}

TEST_F(SkeletonAnimationTest, AHigherTrackKeysOnlyWhatItsAnimationKeys) {
    state.SetAnimation(0, "raise", false);
    state.SetAnimation(1, "fade", false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(state.pose().bones()[1].position.y, 50);
    EXPECT_FLOAT_EQ(state.pose().slots()[0].color.a, 0.5f);
    state.ClearTrack(1);
    // The pose is read without another Update, so clearing the track has to show at once.
    EXPECT_FLOAT_EQ(state.pose().slots()[0].color.a, 1);  // back to the setup colour
}

TEST_F(SkeletonAnimationTest, TimeScaleAndAQueueOnAnEmptyTrack) {
    state.timeScale = 2;
    const TrackEntryPtr later = state.AddAnimation(2, "one", false, 1);  // an empty track: 1 s from now
    Run(0.25f);
    // A waiting entry is already current, with a negative time: -1 + 0.25 * 2 = -0.5.
    EXPECT_LT(later->trackTime(), 0);
    EXPECT_FLOAT_EQ(state.pose().bones()[1].rotation, 0);  // not applied while it waits
    Run(0.5f);                                             // 1.5 s at twice the speed
    EXPECT_NEAR(later->trackTime(), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(ArmRotation(), 75);
}

}  // namespace
