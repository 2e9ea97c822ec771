/*
 * Exercises sequences, which place tweens, callbacks and gaps on one timeline and play it as a
 * unit. Each test builds a timeline through a handle, lets a local TweenManager advance it, and
 * then compares the animated values and a log of callback names with what that moment should show.
 * The order matters: tweens must be placed before they start running and before the sequence
 * itself starts. Loops, nesting, early completion, killing and refused calls are covered on top of
 * plain playback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "tween_testing.h"

using namespace engine;
using tween_testing::Advance;
using tween_testing::Log;
using tween_testing::Value;

namespace {

// Linear easing makes a value equal to its progress, so expected numbers can be read straight off
// the timeline. The tween starts out belonging to the manager and is usually handed to a sequence
// by the caller.
TweenHandle Linear(TweenManager& m, Value& v, float to, float seconds) {
    return m.To<float>(v.Get(), v.Set(), to, seconds).SetEase(Ease::Linear);
}

// One checkpoint: the absolute time, the four values then, and the callbacks logged since the
// beginning, not just since the previous row.
struct Moment {
    float time;
    float a, b, c, d;
    std::vector<std::string> calls;
};

TEST(Sequence, AppendJoinInsertIntervalAndCallbacksLandWhereTheyShould) {
    TweenManager manager;
    Value a, b, c, d;
    Log log;
    auto s = manager.Sequence();
    s.Append(Linear(manager, a, 1, 1.0f))            // a: 0 .. 1
        .Append(Linear(manager, b, 1, 1.0f))         // b: 1 .. 2
        .Join(Linear(manager, c, 1, 0.5f))           // c: 1 .. 1.5, with b
        .AppendInterval(0.5f)                        // 2 .. 2.5
        .AppendCallback(log.Note("end"))             // 2.5
        .Insert(0.5f, Linear(manager, d, 1, 1.0f))   // d: 0.5 .. 1.5
        .InsertCallback(0.25f, log.Note("quarter"))  // 0.25
        .InsertCallback(0, log.Note("zero"))         // 0
        .OnComplete(log.Note("complete"));
    // The joined and inserted tweens end at 1.5, inside the timeline, so they add nothing: 1 + 1 +
    // 0.5 = 2.5.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    const Moment table[] = {
        {0.125f, 0.125f, 0, 0, 0, {"zero"}},
        {0.25f, 0.25f, 0, 0, 0, {"zero", "quarter"}},
        {1.0f, 1, 0, 0, 0.5f, {"zero", "quarter"}},
        {1.25f, 1, 0.25f, 0.5f, 0.75f, {"zero", "quarter"}},
        {2.0f, 1, 1, 1, 1, {"zero", "quarter"}},
        {2.5f, 1, 1, 1, 1, {"zero", "quarter", "end", "complete"}},
    };
    float now = 0;
    for (const Moment& row : table) {
        SCOPED_TRACE(row.time);
        // Rows hold absolute times, so only the difference is advanced. The times are multiples of
        // 1/8 and exact in float, so 0.25 and 2.5 land right on a callback, which has to fire in
        // that same update.
        Advance(manager, row.time - now);
        now = row.time;
        EXPECT_FLOAT_EQ(a.v, row.a);
        EXPECT_FLOAT_EQ(b.v, row.b);
        EXPECT_FLOAT_EQ(c.v, row.c);
        EXPECT_FLOAT_EQ(d.v, row.d);
        EXPECT_EQ(log.calls, row.calls);
    }
    // Finishing ends the sequence, so its handle turns inactive without a Kill.
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ANestedTweenSamplesItsStartWhenTheTimelineReachesIt) {
    TweenManager manager;
    Value x;
    auto s = manager.Sequence();
    s.Append(Linear(manager, x, 1, 1.0f)).Append(Linear(manager, x, 3, 1.0f));
    Advance(manager, 1.5f);
    EXPECT_FLOAT_EQ(x.v, 2.0f);  // half way from 1 (where the first left it), not from 0
}

TEST(Sequence, ANestedDelayMovesTheTweenAndJoinFollowsIt) {
    TweenManager manager;
    Value a, b;
    auto s = manager.Sequence();
    // The delay puts a at 0.5 .. 1.5, and Join lines b up with that delayed start, not with 0. At
    // 0.75 both are therefore a quarter through.
    s.Append(Linear(manager, a, 1, 1.0f).SetDelay(0.5f)).Join(Linear(manager, b, 1, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Advance(manager, 0.75f);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
    EXPECT_FLOAT_EQ(b.v, 0.25f);
}

TEST(Sequence, ItsOwnDelayWaitsBeforeTheTimelineStarts) {
    TweenManager manager;
    Value x;
    Log log;
    auto s = manager.Sequence();
    s.AppendCallback(log.Note("first")).Append(Linear(manager, x, 1, 1.0f)).SetDelay(1.0f);
    // Still inside the delay, so even the callback at timeline time 0 must wait. The next advance
    // reaches 1.5 s, which is 0.5 s into the timeline.
    Advance(manager, 0.875f);
    EXPECT_TRUE(log.calls.empty());
    Advance(manager, 0.625f);
    EXPECT_EQ(log.calls, std::vector<std::string>{"first"});
    EXPECT_FLOAT_EQ(x.v, 0.5f);
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    float at2_25a, at2_25b;  // 2.25 s in: the second pass, a quarter through
    int zeroCalls;           // how often the callback at time 0 fired over the two passes
};

TEST(Sequence, LoopsRestartByRewindingAndYoyoByPlayingBackwards) {
    const SequenceLoopCase table[] = {
        // Restart: b is back at its start as soon as the second pass begins, before its turn comes.
        {"restart", LoopType::Restart, 0.5f, 0.0f, 2},
        // Yoyo: the second pass runs the timeline backwards, so b unwinds first.
        {"yoyo", LoopType::Yoyo, 1.0f, 0.5f, 1},
    };
    for (const SequenceLoopCase& row : table) {
        SCOPED_TRACE(row.name);
        TweenManager manager;
        Value a, b;
        Log log;
        auto s = manager.Sequence();
        s.InsertCallback(0, log.Note("zero"))
            .Append(Linear(manager, a, 1, 1.0f))
            .Append(Linear(manager, b, 1, 1.0f))
            .SetLoops(2, row.type)
            .OnStepComplete(log.Note("step"))
            .OnComplete(log.Note("complete"));
        // A pass lasts 2 s, so this is 0.5 s into the second one. Restart is at timeline time 0.5,
        // with a half way and b rewound to 0. Yoyo has come back from 2 to 1.5, with b half
        // unwound and a still at 1.
        Advance(manager, 2.5f);
        EXPECT_FLOAT_EQ(a.v, row.at2_25a);
        EXPECT_FLOAT_EQ(b.v, row.at2_25b);
        Advance(manager, 1.5f);
        // Both passes are over at 4 s: a yoyo with two passes ends where it began, a restart ends
        // at the targets.
        const float endA = row.type == LoopType::Yoyo ? 0.0f : 1.0f;
        EXPECT_FLOAT_EQ(a.v, endA);
        EXPECT_FLOAT_EQ(b.v, endA);
        // The yoyo row counts the forward pass, and the 1 added here is the callback firing again
        // as the backward pass arrives at time 0. Both loop types thus total 2.
        EXPECT_EQ(log.Count("zero"), row.zeroCalls + (row.type == LoopType::Yoyo ? 1 : 0));
        EXPECT_EQ(log.Count("step"), 2);
        EXPECT_EQ(log.Count("complete"), 1);
    }
}

TEST(Sequence, NestedLoopsInsideALoopingSequence) {
    TweenManager manager;
    Value x, y;
    Log log;
    auto inner = manager.Sequence();
    inner.Append(Linear(manager, x, 1, 0.5f))
        .Append(Linear(manager, x, 0, 0.5f))
        .SetLoops(2);  // x up, down, x2
    inner.OnStepComplete(log.Note("inner step"));
    auto outer = manager.Sequence();
    outer.Append(inner).Append(Linear(manager, y, 1, 1.0f)).SetLoops(2).OnComplete(log.Note("outer done"));
    // The inner sequence is 1 s long and runs twice, y adds 1 s, and the outer one plays those 3 s
    // twice.
    EXPECT_FLOAT_EQ(outer.Duration(), 6.0f);
    Advance(manager, 1.5f);
    EXPECT_FLOAT_EQ(x.v, 1.0f);  // the second inner pass, at its top
    EXPECT_FLOAT_EQ(y.v, 0.0f);
    Advance(manager, 1.0f);
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    EXPECT_FLOAT_EQ(y.v, 0.5f);
    Advance(manager, 1.0f);  // 3.5: the outer's second pass, inner again
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_FLOAT_EQ(y.v, 0.0f);  // rewound with the outer restart
    Advance(manager, 2.5f);
    EXPECT_FLOAT_EQ(y.v, 1.0f);
    // Two inner passes in each of two outer passes.
    EXPECT_EQ(log.Count("inner step"), 4);
    EXPECT_EQ(log.Count("outer done"), 1);
}

TEST(Sequence, EndlessRestartSequenceKeepsCycling) {
    TweenManager manager;
    Value x;
    Log log;
    auto s = manager.Sequence();
    s.Append(Linear(manager, x, 1, 0.5f)).AppendCallback(log.Note("lap")).SetLoops(-1);
    // 10.25 s at 0.5 s a lap is 20.5 laps: 20 callbacks, with x half way up the next one.
    Advance(manager, 10.25f);
    EXPECT_EQ(log.Count("lap"), 20);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    EXPECT_TRUE(s.IsActive());
}

TEST(Sequence, NestedTweensFireTheirOwnCallbacks) {
    TweenManager manager;
    Value a, b;
    Log log;
    auto s = manager.Sequence();
    s.Append(Linear(manager, a, 1, 0.5f).OnStart(log.Note("a start")).OnComplete(log.Note("a done")))
        .Append(Linear(manager, b, 1, 0.5f).OnStart(log.Note("b start")).OnComplete(log.Note("b done")))
        .OnComplete(log.Note("done"));
    // The 1 s is split into frames of 0.25 s, so a ends and b starts at a frame boundary, and a's
    // completion has to be logged before b's start.
    Advance(manager, 1.0f, 0.25f);
    const std::vector<std::string> expected = {"a start", "a done", "b start", "b done", "done"};
    EXPECT_EQ(log.calls, expected);
}

TEST(Sequence, CompleteRunsEverythingOnTheWayOrNothing) {
    for (bool withCallbacks : {true, false}) {
        SCOPED_TRACE(withCallbacks);
        TweenManager manager;
        Value a, b;
        Log log;
        auto s = manager.Sequence();
        s.Append(Linear(manager, a, 1, 1.0f).OnComplete(log.Note("a done")))
            .AppendCallback(log.Note("middle"))
            .Append(Linear(manager, b, 1, 1.0f))
            .OnComplete(log.Note("done"))
            .OnKill(log.Note("kill"));
        Advance(manager, 0.5f);
        // Called half way through a, with everything else still ahead. Both variants must leave
        // the values at their ends, and the flag decides whether the callbacks passed on the way
        // fire. OnKill fires in either case, because the sequence is removed.
        s.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(a.v, 1.0f);
        EXPECT_FLOAT_EQ(b.v, 1.0f);
        const std::vector<std::string> expected =
            withCallbacks ? std::vector<std::string>{"a done", "middle", "done", "kill"}
                          : std::vector<std::string>{"kill"};
        EXPECT_EQ(log.calls, expected);
    }
}

TEST(Sequence, KillingItFromItsOwnCallbackStopsEverything) {
    TweenManager manager;
    Value a, b;
    Log log;
    // The callback captures this handle by reference, so it must outlive the Advance call below.
    SequenceHandle s = manager.Sequence();
    s.Append(Linear(manager, a, 1, 1.0f))
        .AppendCallback([&] { s.Kill(); })
        .Append(Linear(manager, b, 1, 1.0f).OnKill(log.Note("b killed")))
        .OnComplete(log.Note("done"))
        .OnKill(log.Note("killed"));
    // Runs well past the planned 2 s to show that nothing continues after the kill at 1 s. Tween b
    // never started and stays at 0, yet its OnKill still fires, after the sequence's own.
    Advance(manager, 3.0f);
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_FLOAT_EQ(b.v, 0.0f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"killed", "b killed"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ATargetOnTheSequenceControlsItWhole) {
    TweenManager manager;
    Value a;
    int key = 0;
    auto s = manager.Sequence();
    // The address of key serves as the identity here. The target is set on the sequence, not on
    // the tween inside, so completing by target finishes the whole timeline.
    s.Append(Linear(manager, a, 1, 1.0f)).SetTarget(TweenTarget::Key(&key));
    EXPECT_TRUE(manager.IsTweening(TweenTarget::Key(&key)));
    manager.Complete(TweenTarget::Key(&key));
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, RefusesWhatCannotBePlaced) {
    TweenManager manager;
    // Must exist before the refused calls, as the checks at the end search the messages it has
    // captured.
    log::Capture capture;
    Value a, b;
    auto running = Linear(manager, a, 1, 1.0f);
    // Starts the tween, which is what makes it unfit for a sequence.
    manager.Update(0.25f);
    auto s = manager.Sequence();
    s.Append(running);  // already running
    auto inner = manager.Sequence();
    // This one is accepted. The inner sequence is empty and adds no length, but from here on it
    // counts as nested.
    s.Append(inner);
    s.Append(s);      // itself
    inner.Append(s);  // a nested sequence takes nothing more
    auto nested = Linear(manager, b, 1, 1.0f);
    s.Append(nested);
    nested.Kill();  // a nested tween takes no controls of its own
    nested.SetDelay(3);
    EXPECT_TRUE(nested.IsActive());
    // Only the 1 s of "nested" counts. Had its delay of 3 been accepted, the length would be 4.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Starts the sequence, so the Append that follows comes too late and the length stays 1
    // instead of growing to 2.
    manager.Update(0.25f);
    s.Append(Linear(manager, b, 2, 1.0f));  // the sequence has started
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(capture.Contains("cannot join a sequence"));
    EXPECT_TRUE(capture.Contains("cannot contain itself"));
    EXPECT_TRUE(capture.Contains("been nested"));
    EXPECT_TRUE(capture.Contains("controlled through its sequence"));
    EXPECT_TRUE(capture.Contains("the sequence has started"));
}

TEST(Sequence, OfCallbacksAloneFiresThemOnItsFirstUpdate) {
    TweenManager manager;
    Log log;
    // The handle is dropped right after building. The manager keeps the sequence going, and
    // nothing fires until an update, even though the timeline has no length.
    manager.Sequence()
        .AppendCallback(log.Note("a"))
        .AppendCallback(log.Note("b"))
        .OnComplete(log.Note("done"));
    EXPECT_TRUE(log.calls.empty());
    manager.Update(0.01f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a", "b", "done"}));
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(Sequence, EndlessNestedLoopsBecomeOnePass) {
    TweenManager manager;
    Value a;
    auto s = manager.Sequence();
    s.Append(Linear(manager, a, 1, 1.0f).SetLoops(-1));
    // An endless child would leave the sequence without a finite length, so -1 loops count as a
    // single 1 s pass.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST(Sequence, AnEasedTimelineWarpsTheWholeSequence) {
    TweenManager manager;
    Value a;
    auto s = manager.Sequence();
    s.Append(Linear(manager, a, 1, 1.0f)).SetEase(Ease::InQuad);
    // The ease bends the timeline's own time: half way through, InQuad gives 0.5 * 0.5 = 0.25, and
    // the linear tween inside follows it.
    Advance(manager, 0.5f);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
}

}  // namespace
