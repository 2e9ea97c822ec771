// Routines: the first step at once, waits on game time, next frame and end of frame, nested routines,
// conditions, and their end with their object or component, by request, by exception or by refusal.
// Run under the dev preset's AddressSanitizer, these also check that no routine frame leaks or is used
// after it was freed.
#include "engine/time/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/time/routine_runner.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
// Global so that free routines can write to it without a pointer to the test. SetUp clears it for
// each test.
Calls g_calls;

void Note(std::string s) {
    g_calls.push_back(std::move(s));
}
// The current frame as text: "0" until the first Frame after a reset, since starting a routine
// between frames does not advance the count.
std::string F() {
    return std::to_string(Time::frameCount());
}

// Counts the locals of routine frames alive, so that a test sees frames go when their routine ends.
int g_liveLocals = 0;
// A local of a coroutine lives in its frame and is destroyed with it, even when the routine is
// dropped while waiting. Copying is deleted so that each construction is matched by exactly one
// destruction.
struct Local {
    Local() { ++g_liveLocals; }
    ~Local() { --g_liveLocals; }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
};

// Lets a test run code in Update or LateUpdate without a component type of its own. The hooks are
// tested first because calling an empty std::function throws.
struct Host : Component {
    std::function<void(Host&)> onUpdate, onLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        // The marker goes in before the hook runs, and shows whether a routine resumed before or
        // after LateUpdate.
        Note("late@" + F());
        if (onLateUpdate) onLateUpdate(*this);
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        g_calls.clear();
        g_liveLocals = 0;
        object = scene.CreateObject("Host");
        host = object->AddComponent<Host>();
        scene.Boot();
    }
    // The scene has to go first, since it frees the frames of routines still waiting; only then
    // must the count be back at 0. After the reset `scene`, `object` and `host` refer to nothing.
    void TearDown() override {
        owned_.reset();
        EXPECT_EQ(g_liveLocals, 0) << "a routine frame outlived its scene";
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            scene.Frame(dt);
    }
    // The calls without the LateUpdate markers.
    Calls Steps() {
        Calls out;
        for (auto& c : g_calls)
            if (!c.starts_with("late@")) out.push_back(c);
        // Emptied on reading, so a second call gives just what was noted since the first.
        g_calls.clear();
        return out;
    }
    // Declared before `scene`, which is bound to it: members are initialised in the order of
    // declaration. Held by pointer so that TearDown can destroy it early.
    std::unique_ptr<Scene> owned_ = std::make_unique<Scene>();
    Scene& scene = *owned_;
    GameObject* object = nullptr;
    Host* host = nullptr;
};

// Unlike Host it writes no "late@" marker, so the first entry in g_calls has to come from a
// routine.
struct Plain : Component {};

// One note for each step, with a Local that stays alive across both waits.
Routine Steps3() {
    Local l;
    Note("a@" + F());
    co_await NextFrame();
    Note("b@" + F());
    co_await NextFrame();
    Note("c@" + F());
}

Routine WaitThenNote(float seconds) {
    Local l;
    co_await Wait(seconds);
    Note("resumed@" + F());
}
}  // namespace

// ---- Steps and waits
// ---------------------------------------------------------------------------------------

TEST_F(RoutineTest, StartingRunsAtOnceToTheFirstWait) {
    // StartCoroutine runs the first step before it returns, so "a" carries frame 0. The last step
    // ends the routine in frame 2, which takes it off the runner's count and frees its frame
    // without waiting for another.
    RoutineId id = host->StartCoroutine(Steps3());
    EXPECT_TRUE(id);
    EXPECT_EQ(Steps(), (Calls{"a@0"}));
    EXPECT_EQ(scene.routines().Count(), 1u);
    Frames(1);
    EXPECT_EQ(Steps(), (Calls{"b@1"}));
    Frames(1);
    EXPECT_EQ(Steps(), (Calls{"c@2"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
    EXPECT_EQ(g_liveLocals, 0);
    Frames(2);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(RoutineTest, AWaitResumesAtTheFirstFrameWhoseGameTimeReachedIt) {
    struct Case {
        float seconds;
        float dt;
        int framesBefore;  // frames run before the start; the routine starts between frames
        unsigned long long resumeFrame;
    };
    // The wait counts from the time of the start: after 3 frames of 0.1 a wait of 0.5 is due at
    // 0.8, in frame 8. A wait of 1.0 in frames of 0.3 passes 0.9 and resumes at 1.2, in frame 4.
    // Zero and negative waits still take one frame, so -1 after 2 frames resumes in frame 3.
    const Case cases[] = {
        {0.5f, 0.1f, 0, 5},  {0.5f, 0.1f, 3, 8},        {0.25f, 0.1f, 0, 3}, {0.3f, 0.1f, 0, 3},
        {0.01f, 0.1f, 0, 1}, {0.0f, 0.1f, 0, 1},        {-1.0f, 0.1f, 2, 3}, {1.0f, 0.25f, 0, 4},
        {1.0f, 0.3f, 0, 4},  {2.5f, 1.0f / 60, 0, 150}, {0.05f, 0.1f, 1, 2}, {3.0f, 5.0f, 0, 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "Wait(" << tc.seconds << ") with frames of " << tc.dt << " after "
                                        << tc.framesBefore << " frames");
        Time::Reset();
        Scene s;
        auto* p = s.CreateObject("P")->AddComponent<Plain>();
        s.Boot();
        for (int i = 0; i < tc.framesBefore; ++i)
            s.Frame(tc.dt);
        g_calls.clear();
        p->StartCoroutine(WaitThenNote(tc.seconds));
        // Ends at the first note. The limit of 400, well past the latest expected frame, turns a
        // routine that never resumes into a failure instead of a hang.
        for (int i = 0; i < 400 && g_calls.empty(); ++i)
            s.Frame(tc.dt);
        EXPECT_EQ(g_calls, Calls{"resumed@" + std::to_string(tc.resumeFrame)});
        g_calls.clear();
    }
}

TEST_F(RoutineTest, AWaitStartedDuringUpdateCountsFromThatFrame) {
    int started = 0;
    host->onUpdate = [&](Host& h) {
        // Frame 2 ends at 0.2, so a wait of 0.3 is due at 0.5, in frame 5. Counted from the
        // frame's beginning, at 0.1, it would resume a frame early.
        if (Time::frameCount() == 2 && !started++) h.StartCoroutine(WaitThenNote(0.3f));
    };
    Frames(10);
    EXPECT_EQ(Steps(), (Calls{"resumed@5"}));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    auto r = []() -> Routine {
        Local l;
        Note("start@" + F());
        co_await EndOfFrame();  // started between frames: the end of the next frame
        Note("eof@" + F());
        co_await NextFrame();
        Note("next@" + F());
        co_await EndOfFrame();  // the same frame, after LateUpdate
        Note("eof@" + F());
        // Asked while the end of frame 2 is being handled, this must wait for the end of frame 3.
        // Resuming it in the same pass would let a loop over EndOfFrame hold the frame forever.
        co_await EndOfFrame();
        Note("eof@" + F());
    };
    host->StartCoroutine(r());
    Frames(4);
    EXPECT_EQ(g_calls, (Calls{"start@0", "late@1", "eof@1", "next@2", "late@2", "eof@2", "late@3", "eof@3",
                              "late@4"}));
}

// A routine started in Update still catches the end of that very frame, after LateUpdate: start@2,
// late@2, eof@2.
TEST_F(RoutineTest, EndOfFrameFromUpdateResumesInTheSameFrame) {
    bool once = false;
    host->onUpdate = [&](Host& h) {
        if (Time::frameCount() != 2 || once) return;
        once = true;
        // The lambda has no captures, and must have none: they would live in the closure, which
        // dies at the end of this statement, while the coroutine frame lives on. What such a
        // routine needs goes in as a parameter, which is copied into the frame.
        h.StartCoroutine([]() -> Routine {
            Note("start@" + F());
            co_await EndOfFrame();
            Note("eof@" + F());
        }());
    };
    Frames(3);
    EXPECT_EQ(g_calls, (Calls{"late@1", "start@2", "late@2", "eof@2", "late@3"}));
}

namespace {
// Depth 1 awaits depth 2 between its own two waits, so that control passes down and back up
// through two levels.
Routine Inner(int depth) {
    Local l;
    Note("inner" + std::to_string(depth) + " begins@" + F());
    co_await NextFrame();
    if (depth < 2) co_await Inner(depth + 1);
    co_await Wait(0.2f);
    Note("inner" + std::to_string(depth) + " ends@" + F());
}
Routine Outer() {
    Local l;
    Note("outer begins@" + F());
    co_await Inner(1);
    Note("outer has control@" + F());
    co_await NextFrame();
    Note("outer ends@" + F());
}
}  // namespace

// inner2 begins in frame 1, passes NextFrame in frame 2 and waits 0.2, to frame 4. inner1 goes on
// in that same frame and waits 0.2 more, to frame 6, where Outer gets control back at once. A
// hand-over that cost a frame would shift each later number.
TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEndAndGivesControlBack) {
    host->StartCoroutine(Outer());
    Frames(8);
    EXPECT_EQ(Steps(), (Calls{"outer begins@0", "inner1 begins@0", "inner2 begins@1", "inner2 ends@4",
                              "inner1 ends@6", "outer has control@6", "outer ends@7"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

// Neither a routine that ended in its first step nor an empty Routine() has anything to wait for,
// so both notes carry frame 0. The last NextFrame leaves the routine waiting, for TearDown to free
// with the scene.
TEST_F(RoutineTest, AwaitingAFinishedOrEmptyRoutineGoesOnAtOnce) {
    auto r = []() -> Routine {
        Note("a@" + F());
        co_await []() -> Routine { co_return; }();
        co_await Routine();
        Note("b@" + F());
        co_await NextFrame();
    };
    host->StartCoroutine(r());
    EXPECT_EQ(Steps(), (Calls{"a@0", "b@0"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedAtOnceThenPolledOnceAFrame) {
    int polls = 0;
    bool ready = false;
    // Captures are fine here because `r` is a named variable that lives until the routine has
    // finished.
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++polls;
            return ready;
        });
        Note("ready@" + F());
        co_await WaitUntil([] { return true; });  // already true: no wait
        Note("again@" + F());
    };
    host->StartCoroutine(r());
    // One check at the start, then one in each of three frames makes 4. The check in frame 4 finds
    // `ready` true, the fifth and last, and the second WaitUntil goes on in that frame.
    EXPECT_EQ(polls, 1);
    Frames(3);
    EXPECT_EQ(polls, 4);
    ready = true;
    Frames(1);
    EXPECT_EQ(polls, 5);
    EXPECT_EQ(Steps(), (Calls{"ready@4", "again@4"}));
    Frames(2);
    EXPECT_EQ(polls, 5);
}

// ---- The end of a routine
// ----------------------------------------------------------------------------------

namespace {
// Has no end of its own, so its Local goes only when the routine is stopped or its owner ends it.
// `tag` is kept as a pointer across waits and needs a string that outlives the routine; the tests
// pass literals.
Routine Forever(const char* tag) {
    Local l;
    for (;;) {
        Note(std::string(tag) + "@" + F());
        co_await NextFrame();
    }
}
}  // namespace

// Activating the object again does not bring the routine back: nothing is noted after r@2, though
// two more frames run with the object active.
TEST_F(RoutineTest, DeactivatingTheObjectEndsTheRoutineForGood) {
    host->StartCoroutine(Forever("r"));
    Frames(2);
    object->SetActive(false);
    EXPECT_EQ(scene.routines().Count(), 0u);
    EXPECT_EQ(g_liveLocals, 0);  // its frame is gone at once, with its locals
    Frames(2);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(Steps(), (Calls{"r@0", "r@1", "r@2"}));
}

// After frame 2 Outer, Inner(1) and Inner(2) are each suspended with one Local. The id names the
// outermost routine, and stopping it has to free the whole chain, innermost included.
TEST_F(RoutineTest, StoppingARoutineInsideAnotherFreesBothFrames) {
    RoutineId id = host->StartCoroutine(Outer());
    Frames(2);  // Outer waits inside Inner(1) inside Inner(2)
    EXPECT_EQ(g_liveLocals, 3);
    host->StopCoroutine(id);
    EXPECT_EQ(g_liveLocals, 0);
    Frames(10);
    EXPECT_EQ(Steps(), (Calls{"outer begins@0", "inner1 begins@0", "inner2 begins@1"}));
}

namespace {
// A local that, as its routine's frame goes, starts a routine elsewhere and stops its own component's.
struct OnExit {
    Host* own;
    Host* other;
    // Runs while the frame is being destroyed, so the runner is called back in the middle of
    // ending a routine, and its lists change under whatever loop is doing the ending.
    ~OnExit() {
        own->StopAllCoroutines();
        other->StartCoroutine(Forever("after exit"));
    }
};
}  // namespace

// First the guard goes because the object is deactivated: "after exit" starts in frame 0. Then a
// fresh copy started after frame 1 resumes in frames 2 and 3 and ends by itself, which starts a
// second "after exit" in frame 3. From there two run side by side, hence the doubled notes for
// frames 3 and 4.
TEST_F(RoutineTest, AFrameWhoseLocalsStartAndStopRoutinesAsItGoes) {
    auto* other = scene.CreateObject("Other")->AddComponent<Host>();
    auto r = [](Host* own, Host* other) -> Routine {
        OnExit guard{own, other};
        co_await NextFrame();
        co_await NextFrame();
    };
    host->StartCoroutine(r(host, other));
    host->StartCoroutine(Forever("own"));
    object->SetActive(false);  // ends both of host's routines; the guard starts one on "Other"
    Frames(1);
    object->SetActive(true);
    host->StartCoroutine(r(host, other));
    Frames(3);  // this time it ends by itself, in frame 3
    EXPECT_EQ(Steps(), (Calls{"own@0", "after exit@0", "after exit@1", "after exit@2", "after exit@3",
                              "after exit@3", "after exit@4", "after exit@4"}));
}

// Off and on again with no frame between: the routines below end at the moment of deactivation,
// not at the next frame, so the quick return does not save them.
TEST_F(RoutineTest, DeactivatingAParentEndsTheRoutinesBelowIt) {
    GameObject* child = object->CreateChild("Child");
    auto* below = child->AddComponent<Host>();
    below->StartCoroutine(Forever("below"));
    Frames(1);
    object->SetActive(false);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(Steps(), (Calls{"below@0", "below@1"}));
}

// Unlike deactivating the object, disabling the component leaves its routines running.
TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    host->StartCoroutine(Forever("r"));
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Steps(), (Calls{"r@0", "r@1", "r@2"}));
}

// Destroy is asked after frame 1 and carried out at the end of frame 2, so "first" and "third"
// still step in frame 2. `second` sits on the same object as `host` and is not touched by the loss
// of its neighbour.
TEST_F(RoutineTest, DestroyingTheComponentOrItsObjectEndsTheRoutine) {
    auto* second = object->AddComponent<Host>();
    GameObject* other = scene.CreateObject("Other");
    auto* third = other->CreateChild("Child")->AddComponent<Host>();
    host->StartCoroutine(Forever("first"));
    second->StartCoroutine(Forever("second"));
    third->StartCoroutine(Forever("third"));
    Frames(1);
    Destroy(host);
    Destroy(other);
    Frames(1);  // destroyed at the end of this frame: one more step each
    Frames(2);
    EXPECT_EQ(Steps(), (Calls{"first@0", "second@0", "third@0", "first@1", "second@1", "third@1", "first@2",
                              "second@2", "third@2", "second@3", "second@4"}));
    EXPECT_EQ(g_liveLocals, 1);  // only "second" is left
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepAndEnds) {
    auto r = [](GameObject* o) -> Routine {
        Local l;
        Note("before@" + F());
        co_await NextFrame();
        // The routine is running here, so its frame can't be freed yet. The step goes on to the
        // next co_await, and then the frame goes. Activating the object later does not revive it.
        o->SetActive(false);
        Note("after deactivating@" + F());
        co_await NextFrame();
        Note("never");
    };
    host->StartCoroutine(r(object));
    Frames(2);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(Steps(), (Calls{"before@0", "after deactivating@1"}));
    EXPECT_EQ(g_liveLocals, 0);
}

// The object goes at the end of frame 1, the frame in which it was asked, and takes the waiting
// routine along before frame 2 could resume it. `object` must not be used after this.
TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObject) {
    auto r = [](GameObject* o) -> Routine {
        Local l;
        co_await NextFrame();
        Destroy(o);
        Note("asked@" + F());
        co_await NextFrame();
        Note("never");
    };
    host->StartCoroutine(r(object));
    Frames(3);
    EXPECT_EQ(Steps(), (Calls{"asked@1"}));
    EXPECT_EQ(g_liveLocals, 0);
}

// Stopping by id ends "a" alone after frame 1; stopping all after frame 2 ends "b" but not the
// routine of `other`, since the call covers one component.
TEST_F(RoutineTest, StopCoroutineAndStopAllCoroutines) {
    RoutineId a = host->StartCoroutine(Forever("a"));
    RoutineId b = host->StartCoroutine(Forever("b"));
    auto* other = scene.CreateObject("Other")->AddComponent<Host>();
    other->StartCoroutine(Forever("other"));
    EXPECT_NE(a.value, b.value);
    Frames(1);
    host->StopCoroutine(a);
    host->StopCoroutine(a);            // twice is harmless
    host->StopCoroutine(RoutineId{});  // so is an empty id
    Frames(1);
    host->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(Steps(),
              (Calls{"a@0", "b@0", "other@0", "a@1", "b@1", "other@1", "b@2", "other@2", "other@3"}));
    EXPECT_EQ(scene.routines().Count(), 1u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrAnother) {
    // Captured by reference because the id is known only once StartCoroutine returns, and the
    // first step runs before that. The NextFrame ahead of its use gives the assignment time to
    // happen.
    RoutineId self{};
    auto stopper = [&](Host* h) -> Routine {
        Local l;
        co_await NextFrame();
        h->StopCoroutine(self);
        Note("stopped myself@" + F());
        co_await NextFrame();
        Note("never");
    };
    self = host->StartCoroutine(stopper(host));
    RoutineId victim = host->StartCoroutine(Forever("victim"));
    auto killer = [&](Host* h) -> Routine {
        co_await NextFrame();
        h->StopCoroutine(victim);
    };
    // Started after the victim, so it also resumes after it: "victim" still steps in frame 1 and
    // is stopped later in the same frame, so there is no victim@2.
    host->StartCoroutine(killer(host));
    Frames(3);
    EXPECT_EQ(Steps(), (Calls{"victim@0", "stopped myself@1", "victim@1"}));
}

namespace {
Routine Restarting(Host* h, int* generation) {
    Local l;
    // Kept in the frame because the copy raises *generation before this routine writes its last
    // note.
    int mine = ++*generation;
    Note("gen" + std::to_string(mine) + " begins@" + F());
    co_await Wait(0.2f);
    // The copy runs its first step inside this call, so "gen2 begins" comes before "gen1 ends".
    if (mine < 3) h->StartCoroutine(Restarting(h, generation));
    Note("gen" + std::to_string(mine) + " ends@" + F());
}

// Each copy starts the next in its first step, so unless the runner sets a limit the first
// StartCoroutine would never return. The co_return is what makes this function a coroutine, as
// nothing else in it does.
Routine RestartingWithoutWaiting(Host* h, int* starts) {
    Local l;
    ++*starts;
    h->StartCoroutine(RestartingWithoutWaiting(h, starts));
    co_return;
}

// A condition that is already true does not suspend, so this too restarts without a frame passing,
// although it contains a co_await.
Routine RestartingAfterAFulfilledCondition(Host* h, int* starts) {
    ++*starts;
    co_await WaitUntil([] { return true; });
    h->StartCoroutine(RestartingAfterAFulfilledCondition(h, starts));
}
}  // namespace

// Waits of 0.2 end in frames 2, 4 and 6. The third generation starts no copy, which leaves the
// runner empty.
TEST_F(RoutineTest, ARoutineMayStartAFreshCopyOfItselfAndEnd) {
    int generation = 0;
    host->StartCoroutine(Restarting(host, &generation));
    Frames(8);
    EXPECT_EQ(Steps(), (Calls{"gen1 begins@0", "gen2 begins@2", "gen1 ends@2", "gen3 begins@4", "gen2 ends@4",
                              "gen3 ends@6"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, AnEndlessRestartWithoutAWaitIsStoppedAndLogged) {
    const std::function<Routine(Host*, int*)> makers[] = {RestartingWithoutWaiting,
                                                          RestartingAfterAFulfilledCondition};
    for (const auto& make : makers) {
        // A capture for each maker, so that the message of the first can't satisfy the check for
        // the second.
        log::Capture capture;
        int starts = 0;
        host->StartCoroutine(make(host, &starts));
        EXPECT_GT(starts, 1);
        // The test fixes only an upper bound, not the exact number of restarts allowed.
        EXPECT_LE(starts, 1000);
        EXPECT_TRUE(capture.Contains("restart"));
        EXPECT_EQ(scene.routines().Count(), 0u);
        Frames(2);
        EXPECT_EQ(g_liveLocals, 0);
    }
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    log::Capture capture;
    auto thrower = []() -> Routine {
        Local l;
        co_await NextFrame();
        throw std::runtime_error("card deck is empty");
    };
    auto nestedThrower = []() -> Routine {
        Local l;
        co_await []() -> Routine {
            Local inner;
            co_await NextFrame();
            // Not a std::exception, so there is no message to log and "unknown exception" is
            // expected. It passes out through the co_await into the outer routine and ends that as
            // well, so "never" is not noted.
            throw 42;
        }();
        Note("never");
    };
    auto throwsAtOnce = []() -> Routine {
        Local l;
        co_await []() -> Routine {
            throw std::out_of_range("no such card");
            // Never reached, but without it the lambda would not be a coroutine.
            co_return;
        }();
        Note("never");
    };
    host->StartCoroutine(thrower());
    host->StartCoroutine(nestedThrower());
    host->StartCoroutine(throwsAtOnce());
    // Already logged here, before any frame: this one threw within StartCoroutine, which reports
    // the exception and does not pass it on to the caller.
    EXPECT_TRUE(capture.Contains("no such card"));
    host->StartCoroutine(Forever("survivor"));
    Frames(2);
    EXPECT_TRUE(capture.Contains("card deck is empty"));
    EXPECT_TRUE(capture.Contains("unknown exception"));
    EXPECT_EQ(Steps(), (Calls{"survivor@0", "survivor@1", "survivor@2"}));
    EXPECT_EQ(scene.routines().Count(), 1u);
    EXPECT_EQ(g_liveLocals, 1);
}

TEST_F(RoutineTest, AnExceptionInTheFirstStepIsLoggedToo) {
    log::Capture capture;
    RoutineId id = host->StartCoroutine([]() -> Routine {
        throw std::logic_error("at once");
        co_return;
    }());
    EXPECT_TRUE(capture.Contains("at once"));
    EXPECT_EQ(scene.routines().Count(), 0u);
    // The routine ended before its id was returned; stopping it does nothing.
    host->StopCoroutine(id);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    object->SetActive(false);
    log::Capture capture;
    // Calling Steps3() makes the coroutine but does not run its body: no "a@" is noted even after
    // the object is active again. The refused routine's frame is freed.
    RoutineId id = host->StartCoroutine(Steps3());
    EXPECT_FALSE(id);
    EXPECT_TRUE(capture.Contains("inactive"));
    EXPECT_TRUE(capture.Contains("Host"));
    EXPECT_EQ(g_liveLocals, 0);
    object->SetActive(true);
    Frames(2);
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(host->StartCoroutine(Routine()));  // an empty routine is no routine
}

// Awake runs as the component is added, in frame 0, and Start in frame 1. Start comes before
// waiting routines are resumed, hence start@1 ahead of awake@1, and the routine it starts does not
// step twice in that frame.
TEST_F(RoutineTest, RoutinesStartedFromAwakeAndStartRun) {
    struct Starter : Component {
        void Awake() override { StartCoroutine(Forever("awake")); }
        void Start() override { StartCoroutine(Forever("start")); }
    };
    scene.CreateObject("S")->AddComponent<Starter>();
    Frames(1);
    EXPECT_EQ(Steps(), (Calls{"awake@0", "start@1", "awake@1"}));
}

// Leaves three kinds of wait open: a nested chain, a next frame and a wait far in the future.
// Leaving the block destroys the scene and must free them without any call to stop.
TEST_F(RoutineTest, TheSceneFreesTheFramesOfRoutinesStillWaiting) {
    {
        Scene s;
        auto* h = s.CreateObject("H")->AddComponent<Host>();
        s.Boot();
        h->StartCoroutine(Outer());
        h->StartCoroutine(Forever("x"));
        h->StartCoroutine(WaitThenNote(100));
        s.Frame(0.1f);
        EXPECT_GT(g_liveLocals, 0);
    }
    EXPECT_EQ(g_liveLocals, 0);
}

// The second wait starts at 0.1 and is due at 0.25, so the second round comes in frame 3, again in
// starting order. Adding 1000 tells the rounds apart.
TEST_F(RoutineTest, ManyRoutinesResumeInTheOrderTheyStarted) {
    std::vector<int> order;
    for (int i = 0; i < 100; ++i)
        host->StartCoroutine([](std::vector<int>* out, int n) -> Routine {
            co_await NextFrame();
            out->push_back(n);
            co_await Wait(0.15f);
            out->push_back(n + 1000);
        }(&order, i));
    Frames(3);
    // An ASSERT, since the loop below would index past the end of a shorter vector.
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(order[100 + i], 1000 + i);
    }
}

// If each finished inner routine resumed the outer one through a nested call, 200000 rounds could
// overflow the stack. The whole loop runs inside StartCoroutine, so the count is complete before
// any frame.
TEST_F(RoutineTest, ALongLoopOfRoutinesThatEndAtOnceDoesNotGrowTheStack) {
    int done = 0;
    auto loop = [](int* count) -> Routine {
        for (int i = 0; i < 200000; ++i)
            co_await [](int* c) -> Routine {
                ++*c;
                co_return;
            }(count);
        co_await NextFrame();
    };
    host->StartCoroutine(loop(&done));
    EXPECT_EQ(done, 200000);
}

namespace {
// The game's frame-loop pattern: the loop starts in OnEnable, and each cycle ends by starting a fresh copy.
struct FrameLoop : Component {
    int frames = 3;
    int cycles = 0;
    void OnEnable() override { StartCoroutine(Play(0)); }
    // Each animation frame is a routine of its own that starts its successor and ends, so one loop
    // never has more than one routine waiting. It uses `this` after the wait, which holds because
    // routines end with their component.
    Routine Play(int i) {
        Local l;
        if (i >= frames) {
            ++cycles;
            StartCoroutine(Play(0));  // frame 0 follows the last frame with no extra wait
            co_return;
        }
        Note("frame" + std::to_string(i) + "@" + F());
        co_await Wait(0.1f);
        StartCoroutine(Play(i + 1));
    }
};
}  // namespace

// OnEnable starts the loop again after each activation, so deactivation has to end the old one
// first or two would run. With waits of 0.1, Play(3) comes in frame 3, counts a cycle and gives
// frame0@3 at once. Frames 5 and 6 pass inactive. The quick off and on after frame 7 gives
// frame0@7, and the loop goes on alone.
TEST_F(RoutineTest, ALoopStartedOnEnableRestartsFromItsFirstStepAfterReactivation) {
    GameObject* o = scene.CreateObject("Loop");
    auto* loop = o->AddComponent<FrameLoop>();
    Frames(4);
    o->SetActive(false);
    Frames(2);
    o->SetActive(true);
    Frames(1);
    o->SetActive(false);
    o->SetActive(true);  // off and on within a frame: still one loop
    Frames(2);
    EXPECT_EQ(Steps(), (Calls{"frame0@0", "frame1@1", "frame2@2", "frame0@3", "frame1@4", "frame0@6",
                              "frame1@7", "frame0@7", "frame1@8", "frame2@9"}));
    EXPECT_EQ(loop->cycles, 1);
    EXPECT_EQ(scene.routines().Count(), 1u);
    o->SetActive(false);
    EXPECT_EQ(g_liveLocals, 0);
}
