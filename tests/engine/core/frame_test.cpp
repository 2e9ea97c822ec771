// The order of one frame, and systems added and removed while they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
Calls g_calls;

// Logs its hooks into the same list as the systems and routines below, so one comparison covers
// the order of them all. OnDisable is not logged.
struct Recorder : Component {
    void Start() override { g_calls.push_back("Start"); }
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override { g_calls.push_back("LateUpdate"); }
    void OnDestroy() override { g_calls.push_back("OnDestroy"); }
};

class FrameTest : public ::testing::Test {
  protected:
    // The clock and the call log are shared by every test in the process, so both are reset before
    // each one.
    void SetUp() override {
        Time::Reset();
        g_calls.clear();
    }
    Scene scene;
};
}  // namespace

TEST_F(FrameTest, AFrameRunsItsPhasesInOrder) {
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Render, "render"},          {FramePhase::EndOfFrame, "end systems"},
        {FramePhase::PostUpdate, "post-update"}, {FramePhase::Input, "input"},
        {FramePhase::PreUpdate, "pre-update"},   {FramePhase::PostLateUpdate, "post-late"},
    };
    // The phases are registered out of order, so the expected sequence cannot come from
    // registration order.
    for (const auto& [phase, name] : phases)
        scene.AddSystem(phase, [n = name](float) { g_calls.push_back(n); });
    auto* r = scene.CreateObject("R")->AddComponent<Recorder>();
    scene.Boot();
    // Even with a delay of 0 the call waits for the frame, where it runs between the input and
    // pre-update systems.
    r->Invoke("call", 0, [] { g_calls.push_back("delayed call"); });
    // The lambda captures nothing, which matters: the closure is a temporary that dies with this
    // statement, while the coroutine is resumed later.
    r->StartCoroutine([]() -> Routine {
        co_await NextFrame();
        g_calls.push_back("routine");
        co_await EndOfFrame();
        g_calls.push_back("end-of-frame routine");
    }());
    // Destroy is requested before the frame, yet the object still gets its Start, updates and
    // routines; OnDestroy comes after the end-of-frame systems.
    Destroy(&r->gameObject());
    scene.Frame(0.1f);
    EXPECT_EQ(g_calls, (Calls{"input", "delayed call", "pre-update", "Start", "Update", "routine",
                              "post-update", "LateUpdate", "post-late", "render", "end-of-frame routine",
                              "end systems", "OnDestroy"}));
}

TEST_F(FrameTest, SystemsMayAddAndRemoveSystemsWhileTheyRun) {
    int a = 0, b = 0, c = 0, added = 0;
    // The ids are captured by reference, because the systems read them only when a frame runs,
    // after the assignments below.
    int idB = 0, idC = 0;
    int idA = scene.AddSystem(FramePhase::PreUpdate, [&](float) {
        ++a;
        if (a == 1) {
            scene.RemoveSystem(idB);  // later in this run: not run again
            scene.AddSystem(FramePhase::PreUpdate, [&](float) { ++added; });
        }
        if (a == 2) scene.RemoveSystem(idA);  // itself
    });
    idB = scene.AddSystem(FramePhase::PreUpdate, [&](float) { ++b; });
    idC = scene.AddSystem(FramePhase::PreUpdate, [&](float dt) {
        ++c;
        EXPECT_EQ(dt, 0.25f);
    });
    scene.Frame(0.25f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(added, 0);  // added during the run: from the next one on
    scene.Frame(0.25f);
    scene.Frame(0.25f);
    // The first system removed itself in frame 2, so frame 3 leaves a at 2. The added system
    // missed frame 1 and ran in frames 2 and 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(added, 2);
    scene.RemoveSystem(idC);
    scene.RemoveSystem(idC);  // twice is harmless
    scene.Frame(0.25f);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(added, 3);
}
