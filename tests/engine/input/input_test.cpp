/*
 * Checks the per-frame input state: BeginFrame opens a frame, events then change the state, and
 * queries read it. Down and up flags and touch movement last until the next BeginFrame, while held
 * buttons, held keys and the last position carry over. Fingers also feed the pointer, through one
 * leading finger at a time. Input is static, so the fixture resets it around each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, PointerFlagsLastOneFrame) {
    Input::BeginFrame();
    Input::PointerDown({10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));

    Input::BeginFrame();
    Input::PointerMoved({15, 25});
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), Vec2(15, 25));

    Input::BeginFrame();
    Input::PointerUp({16, 26});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(16, 26));
}

TEST_F(InputTest, TapWithinOneFrameIsStillSeen) {
    Input::BeginFrame();
    Input::PointerDown({1, 1});
    Input::PointerUp({1, 1});
    // Both flags are kept apart from the held state; a poll of GetMouseButton alone would miss
    // this tap.
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputTest, KeyIsDownOnceWhileHeld) {
    Input::BeginFrame();
    Input::KeyDown(Key::Space);
    Input::KeyDown(Key::Space);  // a repeat
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));

    Input::BeginFrame();
    Input::KeyDown(Key::Space);
    // A press is new only when the key was up before, so a repeat in a later frame sets no flag
    // until KeyUp has come.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));

    Input::BeginFrame();
    Input::KeyUp(Key::Space);
    EXPECT_FALSE(Input::GetKey(Key::Space));
    Input::BeginFrame();
    Input::KeyDown(Key::Space);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
}

TEST_F(InputTest, BackKeyAndDeveloperKeys) {
    Input::BeginFrame();
    Input::KeyDown(Key::Back);
    EXPECT_TRUE(Input::BackPressed());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressed());
    Input::KeyDown(Key::Escape);
    EXPECT_TRUE(Input::BackPressed());

    Input::KeyDown(Key::G);
    EXPECT_FALSE(Input::GetDeveloperKeyDown(Key::G));
    Input::SetDeveloperKeys(true);
    // The switch is checked when asked, not when the key goes down, so the press made before it
    // now shows.
    EXPECT_TRUE(Input::GetDeveloperKeyDown(Key::G));
    Input::SetDeveloperKeys(false);

    Input::KeyDown(Key::Count);  // out of range: ignored
    EXPECT_FALSE(Input::GetKey(Key::Count));
    // The range is checked at both ends: Count is too high and -1 too low.
    EXPECT_FALSE(Input::GetKeyDown(static_cast<Key>(-1)));
}

TEST_F(InputTest, TouchesCarryPhasesAndTheFirstFingerIsThePointer) {
    Input::BeginFrame();
    Input::TouchBegan(0, {100, 100});
    Input::TouchBegan(1, {300, 100});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 100));

    Input::BeginFrame();
    Input::TouchMoved(1, {320, 110});
    Input::TouchMoved(1, {330, 120});
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Stationary);
    EXPECT_EQ(Input::touches()[1].phase, Touch::Phase::Moved);
    // Two moves in one frame add up: from (300, 100) to (330, 120) is (30, 20), not just the last
    // step of (10, 10).
    EXPECT_EQ(Input::touches()[1].deltaPosition, Vec2(30, 20));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 100));  // the second finger is not the pointer

    Input::BeginFrame();
    Input::TouchEnded(0, {105, 100});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // An ended touch stays in the list for the rest of its frame and leaves at the next
    // BeginFrame, so its end can be read.
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::touches()[1].deltaPosition, Vec2(0, 0));

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].id, 1);
    // A new finger leads once the old leader is gone.
    Input::TouchBegan(0, {50, 60});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // Finger 1 is still down at (330, 120) but did not take over the pointer.
    EXPECT_EQ(Input::mousePosition(), Vec2(50, 60));
    Input::TouchMoved(7, {1, 1});  // unknown finger: ignored
    Input::TouchEnded(7, {1, 1});
    EXPECT_EQ(Input::touchCount(), 2);
}

}  // namespace
