/*
 * Checks the tween core on plain values, without scene or transform: value types, delays, loops,
 * callback order, pausing and changes made from inside callbacks. Most tests build their own
 * TweenManager, tween a local variable through a getter and a setter, and move time with Advance
 * or a single Update. Advance steps by 0.125 s unless told otherwise, which is exact in binary, so
 * many results can be compared exactly and updates can be counted. The lambdas refer to locals of
 * the test, so those must stay alive for as long as the manager is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "tween_testing.h"

using namespace engine;
using tween_testing::Advance;
using tween_testing::Log;
using tween_testing::Value;

namespace {

// Callers name T themselves, since a braced list such as {0, 0} gives the compiler nothing to
// deduce it from. Results are compared exactly, so new cases need halfway values that floats can
// hold exactly.
template <class T>
void ExpectReaches(T start, T end, T halfway) {
    TweenManager manager;
    T value = start;
    manager.To<T>([&] { return value; }, [&](T v) { value = v; }, end, 1.0f).SetEase(Ease::Linear);
    Advance(manager, 0.5f);
    EXPECT_EQ(value, halfway);
    Advance(manager, 0.5f);
    EXPECT_EQ(value, end);
    // A finished tween must leave the manager without being killed by hand.
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(ValueTween, EveryValueTypeGoesLinearlyToItsEnd) {
    ExpectReaches<float>(0.0f, 2.0f, 1.0f);
    ExpectReaches<int>(0, 100, 50);
    ExpectReaches<Vec2>({0, 0}, {4, -2}, {2, -1});
    ExpectReaches<Vec3>({0, 0, 0}, {2, 4, 8}, {1, 2, 4});
    // Alpha is blended like the other channels, so half way from clear the colour has half of each
    // end value.
    ExpectReaches<Color>(Color::Clear(), Color{1, 0.5f, 0, 1}, Color{0.5f, 0.25f, 0, 0.5f});
}

TEST(ValueTween, TheValueTypeFollowsTheEndValue) {
    TweenManager manager;
    Value x;
    int n = 0;
    // No type is named in these calls: 2.0f makes a float tween and 7 an int tween.
    manager.To(x.Get(), x.Set(), 2.0f, 1.0f);                       // float
    manager.To([&] { return n; }, [&](int v) { n = v; }, 7, 1.0f);  // int
    Tween::To(x.Get(), x.Set(), 3.0f, 1.0f)
        .SetDelay(5)
        .SetTarget(TweenTarget::Key(&n));  // the current manager
    Advance(manager, 1.0f);
    // The third tween also writes x but is still in its 5 s delay, so x must rest on the first
    // tween's end.
    EXPECT_FLOAT_EQ(x.v, 2.0f);
    EXPECT_EQ(n, 7);
    // A tween waiting out its delay counts as tweening. Finding it here also shows that the static
    // call put it into this manager.
    EXPECT_TRUE(manager.IsTweening(TweenTarget::Key(&n)));
}

TEST(ValueTween, WithNoEaseNamedUsesTheDefaultOutQuad) {
    TweenManager manager;
    Value x;
    manager.To<float>(x.Get(), x.Set(), 1.0f, 1.0f);
    Advance(manager, 0.5f);
    EXPECT_FLOAT_EQ(x.v, Evaluate(kDefaultEase, 0.5f));
    // Out-quad at one half is 1 - (1 - 0.5)^2 = 0.75; a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(x.v, 0.75f);
}

TEST(ValueTween, FadesAnAlphaAndAColourAsTheGraphicsWillUseIt) {
    TweenManager manager;
    Color colour = Color::Black().WithAlpha(0);
    manager.To<float>([&] { return colour.a; }, [&](float a) { colour.a = a; }, 1.0f,
                      0.5f);  // fade 0 -> 1 in 0.5 s
    Advance(manager, 0.5f);
    EXPECT_EQ(colour, Color::Black());
    // Made after the fade has ended, so it starts from opaque black and brings alpha down from 1
    // to 0.55.
    manager.To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::Black().WithAlpha(0.55f),
                      0.25f);
    Advance(manager, 0.25f);
    EXPECT_FLOAT_EQ(colour.a, 0.55f);
}

TEST(ValueTween, IntValueWithAnUpdateCallbackCountsInWholeSteps) {
    // The music volume in hundredths, over one second, reported on every update.
    TweenManager manager;
    std::vector<int> heard;
    int volume = 0;
    // Takes its start value directly and so needs no getter. The setter runs before OnUpdate, so
    // each entry in the list is the volume of that same update.
    manager.Value<int>(0, 100, 1.0f, [&](int v) { volume = v; }).SetEase(Ease::Linear).OnUpdate([&] {
        heard.push_back(volume);
    });
    Advance(manager, 1.0f, 0.1f);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 100);
    // Equal neighbours pass as well; what must not happen is a step backwards.
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard[2], 30);  // 0.3 s in
}

TEST(ValueTween, IntRoundsToTheNearest) {
    TweenManager manager;
    int n = 0;
    manager.Value<int>(0, 10, 1.0f, [&](int v) { n = v; }).SetEase(Ease::Linear);
    manager.Update(0.26f);
    // 0.26 s of a linear 0 to 10 is 2.6, which rounds to 3; cutting off the fraction would give 2.
    EXPECT_EQ(n, 3);
    manager.Update(0.2f);
    // At 0.46 s the value is 4.6. Rounding works on the exact progress and not on the 3 written
    // before.
    EXPECT_EQ(n, 5);
}

TEST(ValueTween, RelativeEndIsAnOffsetFromTheStart) {
    TweenManager manager;
    Value x{5};
    manager.To<float>(x.Get(), x.Set(), 3.0f, 1.0f).SetRelative();
    Advance(manager, 1.0f);
    // The 3 is added to the start: 5 + 3 = 8.
    EXPECT_FLOAT_EQ(x.v, 8.0f);
}

TEST(Delay, StartValueIsSampledWhenTheDelayEndsNotWhenMade) {
    TweenManager manager;
    Value x;
    Log log;
    manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart(log.Note("start"));
    Advance(manager, 0.25f);
    EXPECT_TRUE(log.calls.empty());
    x.v = 6;  // something else moves the value while the tween waits
    Advance(manager, 0.25f);
    // The delay ends exactly on this update with no time left over, so the tween starts but x
    // still has its sampled value of 6.
    EXPECT_EQ(log.calls, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(x.v, 6.0f);
    Advance(manager, 0.5f);
    EXPECT_FLOAT_EQ(x.v, 8.0f);  // half way from 6, not from 0
    Advance(manager, 0.5f);
    EXPECT_FLOAT_EQ(x.v, 10.0f);
}

TEST(Delay, TheTimeLeftOverFromTheDelayStepsTheTween) {
    TweenManager manager;
    Value x;
    manager.To<float>(x.Get(), x.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    // One update covers both parts: 0.25 s use up the delay and the other 0.5 s take the tween
    // half way.
    manager.Update(0.75f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at1_25;  // the value 1.25 s in
    float atEnd;
    // The last pass counts too, so this equals the number of loops.
    int stepCompletes;
};

TEST(Loops, CountsAndTypesEndWhereTheyShould) {
    // Each pass runs linearly from 0 to 10 in 1 s, so 1.25 s is a quarter into the second pass.
    // Restart gives 2.5, yoyo is on its way back at 7.5, and incremental continues from 10 to
    // 12.5.
    const LoopCase table[] = {
        {"once", 1, LoopType::Restart, 10, 10, 1},
        {"restart twice", 2, LoopType::Restart, 2.5f, 10, 2},
        {"yoyo twice ends where it started", 2, LoopType::Yoyo, 7.5f, 0, 2},
        {"yoyo three times", 3, LoopType::Yoyo, 7.5f, 10, 3},
        {"incremental three times", 3, LoopType::Incremental, 12.5f, 30, 3},
    };
    for (const LoopCase& row : table) {
        SCOPED_TRACE(row.name);
        TweenManager manager;
        Value x;
        Log log;
        manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(row.loops, row.type)
            .OnStepComplete(log.Note("step"))
            .OnComplete(log.Note("complete"));
        Advance(manager, 1.25f);
        // A single pass is already over at 1.25 s, so it has no second pass to look at.
        if (row.loops > 1) {
            EXPECT_FLOAT_EQ(x.v, row.at1_25);
        }
        // Added to the 1.25 s already run, this always goes past the end, so an extra step or
        // completion would show in the counts.
        Advance(manager, row.loops * 1.0f);
        EXPECT_FLOAT_EQ(x.v, row.atEnd);
        EXPECT_EQ(log.Count("step"), row.stepCompletes);
        EXPECT_EQ(log.Count("complete"), 1);
        EXPECT_EQ(manager.ActiveCount(), 0u);
    }
}

TEST(Loops, AYoyoPassIsTheForwardPassMirroredInTime) {
    TweenManager manager;
    Value x;
    std::vector<float> seen;
    manager.To<float>(x.Get(), x.Set(), 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnUpdate([&] {
        seen.push_back(x.v);
    });
    Advance(manager, 2.0f);
    // Two seconds in steps of 0.125 s make 16 updates.
    ASSERT_EQ(seen.size(), 16u);
    // Entry i is taken at (i + 1) / 8 s, so entry 7 is the turning point and entries i and 14 - i
    // lie equally far from it. Entry 15 is the end of the way back; its partner would be time 0,
    // which no update reports.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(seen[i], seen[14 - i]) << i;
    EXPECT_FLOAT_EQ(seen[3], Evaluate(Ease::OutQuad, 0.5f));
}

TEST(Loops, EndlessRestartKeepsGoingAndNeverCompletes) {
    TweenManager manager;
    Value x;
    Log log;
    auto handle = manager.To<float>(x.Get(), x.Set(), 4.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1)
                      .OnStepComplete(log.Note("step"))
                      .OnComplete(log.Note("complete"));
    Advance(manager, 10.25f);
    // Ten whole passes and a quarter of the next: a quarter of 4 is 1.
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_EQ(log.Count("step"), 10);
    EXPECT_EQ(log.Count("complete"), 0);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(handle.Duration(), std::numeric_limits<float>::infinity());
}

TEST(Loops, ScalePulseTwoYoyoLoopsComesBack) {
    // "to 1.1 in 0.1 s with 2 yoyo loops"
    TweenManager manager;
    Value s{1};
    manager.To<float>(s.Get(), s.Set(), 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    Advance(manager, 0.1f, 0.025f);
    // Steps of 0.025 s add up with rounding errors, hence a tolerance here and below.
    EXPECT_NEAR(s.v, 1.1f, 1e-6f);
    Advance(manager, 0.1f, 0.025f);
    EXPECT_NEAR(s.v, 1.0f, 1e-6f);
}

TEST(Callbacks, FireInOrderWithStartUpdateStepCompleteKill) {
    TweenManager manager;
    Value x;
    Log log;
    // Each pass lasts 0.25 s, which is two updates of 0.125 s, so the expected list has two
    // updates before each step.
    manager.To<float>(x.Get(), x.Set(), 1.0f, 0.25f)
        .SetLoops(2)
        .OnStart(log.Note("start"))
        .OnUpdate(log.Note("update"))
        .OnStepComplete(log.Note("step"))
        .OnComplete(log.Note("complete"))
        .OnKill(log.Note("kill"));
    Advance(manager, 1.0f);
    // A pass reports its last update before its step, and the final step comes before complete.
    // Kill also follows a normal completion, and the time left after 0.5 s adds nothing more.
    const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(log.calls, expected);
}

TEST(Prepared, APausedTweenWaitsForPlayAndSamplesItsStartThen) {
    TweenManager manager;
    Value x;
    Log log;
    auto handle = manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.25f)
                      .OnStart(log.Note("start"))
                      .Pause();
    // Longer than delay and duration together. A paused tween must not use up its delay either.
    Advance(manager, 2.0f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(log.calls.empty());
    x.v = 4;
    handle.Play();
    Advance(manager, 0.25f);
    EXPECT_EQ(log.Count("start"), 1);
    Advance(manager, 0.5f);
    // The delay ran only after Play, and then the start was sampled as 4. Half way from 4 to 10 is
    // 7.
    EXPECT_FLOAT_EQ(x.v, 7.0f);
}

TEST(Order, TheLaterTweenOfOnePropertyWinsAndTheEarlierShowsWhenItEnds) {
    TweenManager manager;
    Value x;
    manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f).SetEase(Ease::Linear);
    // (A getter would read what the earlier tween has just written: this one runs from a fixed 0.)
    auto later = manager.Value<float>(0.0f, -10.0f, 1.0f, x.Set()).SetEase(Ease::Linear);
    Advance(manager, 0.5f);
    // Both tweens write x on each update in the order they were made, so the later one's value is
    // what remains.
    EXPECT_FLOAT_EQ(x.v, -5.0f);
    later.Kill();
    Advance(manager, 0.25f);
    // The earlier tween has kept running underneath: at 0.75 s it writes 7.5 and nothing
    // overwrites it any more.
    EXPECT_FLOAT_EQ(x.v, 7.5f);
}

TEST(Reentrancy, ATweenMadeInACallbackStartsOnTheNextUpdate) {
    TweenManager manager;
    Value x;
    manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        manager.To<float>(x.Get(), x.Set(), 20.0f, 1.0f).SetEase(Ease::Linear);
    });
    manager.Update(1.0f);
    // The new tween must not take a step in the update that created it.
    EXPECT_FLOAT_EQ(x.v, 10.0f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
    manager.Update(0.5f);
    // Its start was sampled after the first tween ended, so it is half way from 10 to 20.
    EXPECT_FLOAT_EQ(x.v, 15.0f);
}

TEST(Reentrancy, ATweenKillingItselfInItsOwnCallbackStopsAtOnce) {
    TweenManager manager;
    Value x;
    Log log;
    // Declared before the tween so that the callback can capture it by reference; it is assigned
    // before the first update runs the callback.
    TweenHandle self;
    int updates = 0;
    self = manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnComplete(log.Note("complete"))
               .OnKill(log.Note("kill"));
    Advance(manager, 2.0f);
    EXPECT_EQ(updates, 2);
    // A plain kill reports kill and leaves out complete.
    EXPECT_EQ(log.calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(self.IsActive());
}

TEST(Reentrancy, CompletingItsOwnTargetFromItsUpdateCompletesOnce) {
    TweenManager manager;
    Value x;
    Log log;
    // Only its address matters, as the key that identifies the target.
    int key = 0;
    manager.To<float>(x.Get(), x.Set(), 10.0f, 1.0f)
        .SetTarget(TweenTarget::Key(&key))
        .OnUpdate([&] { manager.Kill(TweenTarget::Key(&key), true); })
        .OnComplete(log.Note("complete"))
        .OnKill(log.Note("kill"));
    Advance(manager, 1.0f);
    EXPECT_FLOAT_EQ(x.v, 10.0f);
    // The completion is asked for from inside the tween's own update, so the step in progress must
    // not report it a second time.
    EXPECT_EQ(log.Count("complete"), 1);
    EXPECT_EQ(log.Count("kill"), 1);
}

TEST(Reentrancy, KillingAnotherTweenFromACallbackIsSafeEitherWayRound) {
    TweenManager manager;
    Value a, b, c;
    TweenHandle first, last;
    first = manager.To<float>(a.Get(), a.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // Kills one tween that is stepped before it and one that is stepped after it. On the second
    // update both are already gone, so killing through an old handle must do no harm.
    manager.To<float>(b.Get(), b.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        first.Kill();
        last.Kill();
    });
    last = manager.To<float>(c.Get(), c.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(a.v, 0.5f);  // stepped before it was killed
    EXPECT_FLOAT_EQ(c.v, 0.0f);  // killed before its step
    manager.Update(0.25f);
    // A killed tween leaves its value where its last step put it.
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_FLOAT_EQ(b.v, 0.75f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST(Reentrancy, ACallbackMayReplaceItself) {
    TweenManager manager;
    Value x;
    int calls = 0;
    TweenHandle h;
    h = manager.To<float>(x.Get(), x.Set(), 1.0f, 1.0f).OnUpdate([&] {
        ++calls;
        // Replaces the callback while it is running, so the manager must not destroy the running
        // one under it.
        h.OnUpdate([&] { calls += 100; });
    });
    Advance(manager, 0.25f);
    // Two updates: the first adds 1 through the old callback, the second adds 100 through the new
    // one.
    EXPECT_EQ(calls, 101);
}

}  // namespace
