// Delayed and repeating calls: on game time, while inactive, until cancelled or destroyed, catching up
// after a long frame, and once a frame for a period of 0.
#include "engine/time/invoker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
// Adds nothing to Component: the tests use the Invoke calls it inherits.
struct Owner : Component {};

class InvokeTest : public ::testing::Test {
  protected:
    // The clock is static and outlives the scene, so without the reset the frame numbers of one
    // test would go on from those of the test before. After it, the first Frame is number 1.
    void SetUp() override {
        Time::Reset();
        object = scene.CreateObject("O");
        owner = object->AddComponent<Owner>();
        scene.Boot();
    }
    // Runs frames of dt and gives the frame numbers at which `fired` grew.
    std::vector<unsigned long long> FramesFired(int frames, float dt, const int& fired) {
        // `fired` is a reference to the counter the callback raises, so its value changes inside
        // Frame. The number of a frame goes in once for each firing: two in frame 3 give {3, 3},
        // and a double firing can't hide.
        std::vector<unsigned long long> out;
        for (int i = 0; i < frames; ++i) {
            int before = fired;
            scene.Frame(dt);
            for (int n = before; n < fired; ++n)
                out.push_back(Time::frameCount());
        }
        return out;
    }
    // Owns what `object` and `owner` point to.
    Scene scene;
    GameObject* object = nullptr;
    Owner* owner = nullptr;
};
using Frames = std::vector<unsigned long long>;
}  // namespace

TEST_F(InvokeTest, ADelayedCallFiresOnceWhenGameTimeReachesIt) {
    struct Case {
        float delay, dt;
        Frames fired;
    };
    // The first frame whose summed time reaches the delay fires: frames of 3 give 3, 6, 9, 12, so
    // a delay of 10 fires in frame 4. Zero and negative delays wait for frame 1. The 0.3 case
    // needs some tolerance in the comparison: 0.3f is about 0.300000012, but three steps of 0.1f
    // add up to about 0.300000004, and frame 3 is still expected.
    const Case cases[] = {
        {0.25f, 0.1f, {3}}, {0.3f, 0.1f, {3}}, {0.0f, 0.1f, {1}},        {1.0f, 0.25f, {4}},
        {0.05f, 0.1f, {1}}, {-2, 0.1f, {1}},   {2.5f, 1.0f / 60, {150}}, {10, 3, {4}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "Invoke after " << tc.delay << " with frames of " << tc.dt);
        // A clock back at 0 and a scene of its own let each case count its frames from 1.
        Time::Reset();
        Scene s;
        auto* o = s.CreateObject("O")->AddComponent<Owner>();
        s.Boot();
        int fired = 0;
        o->Invoke("go", tc.delay, [&] { ++fired; });
        EXPECT_TRUE(o->IsInvoking("go"));
        Frames got;
        // 200 frames run well past the latest expected one, 150, so a call that fired again would
        // add a second number to `got`.
        for (int i = 0; i < 200; ++i) {
            int before = fired;
            s.Frame(tc.dt);
            if (fired != before) got.push_back(Time::frameCount());
        }
        EXPECT_EQ(got, tc.fired);
        EXPECT_FALSE(o->IsInvoking("go"));
    }
}

// Due at 0.5, 1.5 and 2.5, which in frames of 0.25 are frames 2, 6 and 10. Twelve frames end at
// 3.0, short of the next at 3.5. These steps are exact in binary, so rounding plays no part.
TEST_F(InvokeTest, ARepeatingCallFiresFirstAtFirstThenEveryPeriod) {
    int fired = 0;
    owner->InvokeRepeating("tick", 0.5f, 1.0f, [&] { ++fired; });
    EXPECT_EQ(FramesFired(12, 0.25f, fired), (Frames{2, 6, 10}));
    EXPECT_TRUE(owner->IsInvoking("tick"));
}

// Catching up must not shift the schedule. After the frame to 3.2 the next call stays due at 0.5 +
// 3 * 1.0 = 3.5; counted from the end of the long frame it would be 4.2, and the last frame here
// would not fire it.
TEST_F(InvokeTest, ALongFrameFiresOnceForEachPeriodThatPassed) {
    std::vector<double> times;
    owner->InvokeRepeating("tick", 0.5f, 1.0f, [&] { times.push_back(Time::time()); });
    scene.Frame(3.2f);
    EXPECT_EQ(times.size(), 3u);  // due at 0.5, 1.5 and 2.5
    scene.Frame(0.2f);            // 3.4: the next is due at 3.5
    EXPECT_EQ(times.size(), 3u);
    scene.Frame(0.1f);
    EXPECT_EQ(times.size(), 4u);
}

// With a period of 0 the due time never moves forward, so catching up "while due" would not end.
// The rule is therefore one call a frame, whatever the frame's length.
TEST_F(InvokeTest, APeriodOfZeroFiresOnceAFrame) {
    int fired = 0;
    owner->InvokeRepeating("each", 0, 0, [&] { ++fired; });
    EXPECT_EQ(FramesFired(3, 0.1f, fired), (Frames{1, 2, 3}));
    scene.Frame(5.0f);  // a long frame: still once
    EXPECT_EQ(fired, 4);
    scene.Frame(0.0f);  // a frame of no time: once too
    EXPECT_EQ(fired, 5);
}

TEST_F(InvokeTest, CallsKeepFiringWhileTheObjectIsInactiveOrTheComponentDisabled) {
    int fired = 0;
    owner->InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++fired; });
    object->SetActive(false);
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    // Disabled before the object is activated again, so that no frame runs with both switched on.
    // The three frames cover object off twice, then component off once.
    owner->SetEnabled(false);
    object->SetActive(true);
    scene.Frame(0.1f);
    EXPECT_EQ(fired, 3);
    int once = 0;
    object->SetActive(false);
    // Asked at about 0.3, so due at 0.5, two frames on.
    owner->Invoke("later", 0.2f, [&] { ++once; });  // may even be asked while inactive
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(once, 1);
}

// A destroyed component takes its own calls with it but not those of `second` on the same object,
// while a destroyed object also takes the calls of components on its children. Over four frames
// the destroyed ones fire in frames 1 and 2, and `second` in all four.
TEST_F(InvokeTest, CallsStopWhenTheComponentOrItsObjectIsDestroyed) {
    int fromComponent = 0, fromObject = 0, fromChild = 0;
    auto* second = object->AddComponent<Owner>();
    GameObject* other = scene.CreateObject("Other");
    auto* child = other->CreateChild("Child")->AddComponent<Owner>();
    owner->InvokeRepeating("a", 0.1f, 0.1f, [&] { ++fromComponent; });
    second->InvokeRepeating("b", 0.1f, 0.1f, [&] { ++fromObject; });
    child->InvokeRepeating("c", 0.1f, 0.1f, [&] { ++fromChild; });
    scene.Frame(0.1f);
    Destroy(owner);
    Destroy(other);
    scene.Frame(0.1f);  // still fire: the destroys come at the end of this frame
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(fromComponent, 2);
    EXPECT_EQ(fromChild, 2);
    EXPECT_EQ(fromObject, 4);
    // The ended calls have left the invoker's list, and are not merely skipped.
    EXPECT_EQ(scene.invoker().Count(), 1u);
    EXPECT_TRUE(second->IsInvoking("b"));
}

// A name belongs to the component it was asked on, so cancelling "a" on `owner` leaves the "a" of
// `other` running. Cancelled after frames 1 and 2, the counters stop at 1 and 2, and the third
// reaches 3.
TEST_F(InvokeTest, CancelByNameOrAllAndIsInvoking) {
    int a = 0, b = 0, c = 0;
    auto* other = scene.CreateObject("Other")->AddComponent<Owner>();
    owner->InvokeRepeating("a", 0.1f, 0.1f, [&] { ++a; });
    owner->InvokeRepeating("b", 0.1f, 0.1f, [&] { ++b; });
    other->InvokeRepeating("a", 0.1f, 0.1f, [&] { ++c; });  // the same name on another component
    scene.Frame(0.1f);
    owner->CancelInvoke("a");
    EXPECT_FALSE(owner->IsInvoking("a"));
    EXPECT_TRUE(owner->IsInvoking("b"));
    EXPECT_TRUE(other->IsInvoking("a"));
    EXPECT_FALSE(owner->IsInvoking("nothing"));
    scene.Frame(0.1f);
    // Without a name it cancels whatever this component still has waiting, here "b".
    owner->CancelInvoke();
    EXPECT_FALSE(owner->IsInvoking("b"));
    scene.Frame(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    owner->CancelInvoke("nothing");  // harmless
}

// The steps of 1 and 10 tell the outcomes apart: 11 means both ran, 10 that the second replaced
// the first, 1 that the second was refused.
TEST_F(InvokeTest, AnInvokeOfTheSameNameTwiceRunsBoth) {
    int fired = 0;
    owner->Invoke("x", 0.1f, [&] { ++fired; });
    owner->Invoke("x", 0.2f, [&] { fired += 10; });
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(fired, 11);
}

// One long frame makes the calls due together, so a cancel has to take hold while that frame's
// calls are still being fired, and the list of calls changes under the loop that runs it.
TEST_F(InvokeTest, ACallbackMayCancelItselfOrAnother) {
    int self = 0, other = 0, late = 0;
    owner->InvokeRepeating("self", 0.5f, 1.0f, [&] {
        ++self;
        owner->CancelInvoke("self");
    });
    owner->InvokeRepeating("first", 0.1f, 1.0f, [&] { owner->CancelInvoke("late"); });
    owner->InvokeRepeating("late", 0.2f, 0.1f, [&] { ++late; });
    owner->InvokeRepeating("other", 0.5f, 0.5f, [&] { ++other; });
    scene.Frame(3.2f);  // "self" would be due three times; it cancels itself on the first
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 0);   // "first" came before it and cancelled it
    EXPECT_EQ(other, 6);  // 0.5 .. 3.0
    EXPECT_FALSE(owner->IsInvoking("self"));
}

// A delay of 0 asked in frame 1 waits for frame 2; if it fired in the same frame, a callback that
// asks for itself again could keep the frame from ending. The second "outer" is asked at 0.1 for
// 0.3 later, so it comes at 0.4, in frame 4, and may reuse the name of the call that is running.
TEST_F(InvokeTest, ACallAddedFromACallbackWaitsForALaterFrame) {
    std::vector<std::string> log;
    owner->Invoke("outer", 0.1f, [&] {
        log.push_back("outer@" + std::to_string(Time::frameCount()));
        owner->Invoke("inner", 0, [&] { log.push_back("inner@" + std::to_string(Time::frameCount())); });
        owner->Invoke("outer", 0.3f, [&] { log.push_back("again@" + std::to_string(Time::frameCount())); });
    });
    for (int i = 0; i < 6; ++i)
        scene.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "inner@2", "again@4"}));
}

// Asked out of order on purpose: due time decides, and between "a" and "a2", both due at 0.1, the
// one asked first goes first.
TEST_F(InvokeTest, CallsDueInTheSameFrameFireInTheOrderTheyWereDue) {
    std::vector<std::string> order;
    owner->Invoke("c", 0.3f, [&] { order.push_back("c"); });
    owner->Invoke("a", 0.1f, [&] { order.push_back("a"); });
    owner->Invoke("b", 0.2f, [&] { order.push_back("b"); });
    owner->Invoke("a2", 0.1f, [&] { order.push_back("a2"); });
    scene.Frame(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a2", "b", "c"}));
}

TEST_F(InvokeTest, CallsFireBeforeUpdate) {
    struct Reader : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
    };
    std::vector<std::string> log;
    auto* r = object->AddComponent<Reader>();
    // Update writes through this pointer unchecked, so it has to be set before the first frame.
    r->log = &log;
    owner->Invoke("x", 0.1f, [&] { log.push_back("invoke"); });
    scene.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"invoke", "update"}));
}
