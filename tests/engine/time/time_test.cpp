// The frame clock: deltaTime as given, the frame count, the game-time sum, the real-time source.
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {
// The -1 is a value no frame here passes in, so a delta of 0 seen by Update can be told from an
// Update that never ran.
struct Reader : Component {
    float seenDelta = -1;
    unsigned long long seenFrame = 0;
    void Update() override {
        seenDelta = Time::deltaTime();
        seenFrame = Time::frameCount();
    }
};
}  // namespace

TEST(Time, DeltaTimeIsExactlyWhatTheFrameWasGivenAndNeverClamped) {
    Time::Reset();
    Scene scene;
    auto* reader = scene.CreateObject("R")->AddComponent<Reader>();
    scene.Boot();
    const float deltas[] = {1.0f / 60, 0.1f, 0.0f, 5.0f, 120.0f, 1e-6f, 0.333333f};
    // Sums the same floats in double and in the same order as the clock, which is why the times
    // can be compared exactly. The 5 s and 120 s frames would expose a clamp, and the 0 s frame
    // still counts as one.
    double sum = 0;
    unsigned long long frame = 0;
    for (float dt : deltas) {
        SCOPED_TRACE(dt);
        scene.Frame(dt);
        sum += dt;
        ++frame;
        EXPECT_EQ(Time::deltaTime(), dt);
        EXPECT_EQ(reader->seenDelta, dt);
        EXPECT_EQ(Time::frameCount(), frame);
        EXPECT_EQ(reader->seenFrame, frame);
        EXPECT_EQ(Time::time(), sum);
        EXPECT_EQ(Time::realtimeSinceStartup(), static_cast<float>(sum));  // headless: the stepped time
    }
}

// 1.0f / 60 is slightly more than 1/60, about 0.0166666675, so 150 steps summed in double give
// about 2.5000001. That is why a 2.5 s wait ends in frame 150 and not 151.
TEST(Time, GameTimeAddsUpFixedStepsWithoutDrift) {
    Time::Reset();
    Scene scene;
    for (int i = 0; i < 150; ++i)
        scene.Frame(1.0f / 60);
    EXPECT_NEAR(Time::time(), 2.5, 1e-5);
    EXPECT_GE(Time::time(), 2.5);  // float steps of 1/60 round up: 2.5 s has been reached
    EXPECT_EQ(Time::frameCount(), 150u);
}

TEST(Time, ARealTimeSourceFeedsRealtimeSinceStartup) {
    Time::Reset();
    Scene scene;
    double wall = 100.0;
    // Read again in each frame, so a change of `wall` shows after the next Frame. Game time takes
    // no notice of it and adds up the two steps of 0.1.
    scene.SetRealtimeSource([&] { return wall; });
    scene.Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 100.0f);
    wall = 101.5;
    scene.Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 101.5f);
    EXPECT_NEAR(Time::time(), 0.2, 1e-6);
}

TEST(Time, ResetStartsTheClockAgain) {
    Time::Reset();
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    // Moves the clock without a scene, so that the zeros below are the work of Reset. The target
    // frame rate goes back to its default of 60 too.
    Time::BeginFrame(0.5f, 0.5);
    Time::Reset();
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}
