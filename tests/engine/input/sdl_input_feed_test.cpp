/*
 * Feeds hand-made SDL events to the adapter and reads the result from Input. Handle turns window
 * or finger positions into game screen points through the PointerSpace set beforehand, maps SDL's
 * finger ids to small ones and scancodes to keys, and its return value tells whether the event was
 * used. Fingers reach Input as touches, so the mouse events SDL makes up from them must be passed
 * over.
 */
#include "engine/input/sdl_input_feed.h"

#include <SDL_events.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 1280 x 720 window on a display of twice the pixels, with the game's 9:16 rect in the middle:
// 810 x 1440 drawable pixels at x 875.
PointerSpace Landscape() {
    PointerSpace s;
    s.windowSize = {1280, 720};
    s.drawableSize = {2560, 1440};
    // (2560 - 810) / 2 = 875 pixels of bar on each side.
    s.viewX = 875;
    s.viewY = 0;
    s.viewWidth = 810;
    s.viewHeight = 1440;
    return s;
}

// which names the mouse: 0 is an ordinary one here, and SDL_TOUCH_MOUSEID marks events SDL made
// from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

class SdlInputFeedTest : public ::testing::Test {
  protected:
    SdlInputFeedTest() {
        Input::Reset();
        feed.SetPointerSpace(Landscape());
    }
    ~SdlInputFeedTest() override { Input::Reset(); }
    SdlInputFeed feed;
};

TEST(PointerSpace, MapsWindowPointsToTheLetterboxedScreen) {
    const PointerSpace s = Landscape();
    // The window's centre is the game's centre; its bottom-left corner is the game's origin.
    EXPECT_EQ(s.FromWindow({640, 360}), Vec2(405, 720));
    EXPECT_EQ(s.FromWindow({437.5f, 720}), Vec2(0, 0));
    EXPECT_EQ(s.FromWindow({842.5f, 0}), Vec2(810, 1440));
    EXPECT_EQ(s.FromNormalized({0.5f, 0.5f}), Vec2(405, 720));
    EXPECT_LT(s.FromWindow({100, 360}).x, 0);  // in the bar: outside the screen
}

TEST_F(SdlInputFeedTest, MouseDrivesThePointer) {
    Input::BeginFrame();
    EXPECT_TRUE(feed.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360)));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(405, 720));
    SDL_Event right = MouseButton(SDL_MOUSEBUTTONUP, 640, 360);
    right.button.button = SDL_BUTTON_RIGHT;
    // Only the left button is the pointer, so a right release must leave the left press held.
    feed.Handle(right);
    EXPECT_TRUE(Input::GetMouseButton());
    feed.Handle(MouseButton(SDL_MOUSEBUTTONUP, 640, 360));
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(SdlInputFeedTest, FingersAreReadOnceNotAlsoAsTheirMadeUpMouse) {
    Input::BeginFrame();
    feed.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    feed.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));
    feed.Handle(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].id, 0);
    EXPECT_EQ(Input::touches()[1].id, 1);
    // A y of 1.0 is the window's bottom edge, which is 0 in the game.
    EXPECT_EQ(Input::touches()[1].position, Vec2(405, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown());

    Input::BeginFrame();
    feed.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    feed.Handle(MouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Input::BeginFrame();
    // The freed id goes to the next finger.
    feed.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    ASSERT_EQ(Input::touchCount(), 2);
    // The list keeps the order of arrival, so the new finger comes second although its id is 0;
    // finger 42 keeps id 1.
    EXPECT_EQ(Input::touches()[1].id, 0);
}

TEST_F(SdlInputFeedTest, KeysMapToTheGamesKeysAndRepeatsAreIgnored) {
    Input::BeginFrame();
    EXPECT_TRUE(feed.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK)));
    EXPECT_TRUE(Input::BackPressed());
    // F7 has no key in the game, so the event is left unused.
    EXPECT_FALSE(feed.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F7)));

    Input::BeginFrame();
    feed.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    feed.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));  // auto-repeat without a first press
    // Escape would count as back, so this shows the repeat was dropped.
    EXPECT_FALSE(Input::BackPressed());

    const std::pair<SDL_Scancode, Key> keys[] = {
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Back},
        {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_B, Key::B},
        {SDL_SCANCODE_E, Key::E},           {SDL_SCANCODE_G, Key::G},
        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_Z, Key::Z},           {SDL_SCANCODE_X, Key::X},
        {SDL_SCANCODE_C, Key::C},           {SDL_SCANCODE_Q, Key::Unknown},
    };
    for (const auto& [code, key] : keys)
        EXPECT_EQ(KeyFromScancode(code), key) << code;
}

}  // namespace
