/*
 * Checks how a button follows pointer input: the tint for each state, when a click counts, and how
 * listeners come and go. The shared fixture builds a canvas with one button, boots the scene and
 * keeps the button's screen point; the tests then send moves, presses and taps there and read the
 * image's tint and the click counter.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Members are initialised in the order they are declared, and those below are built from the
// world, so it has to stay first.
struct ButtonTint : testing::Test {
    UiWorld world;
    EventSystem* events = world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    Image& image = world.Box(*world.canvasObject, "Play", {200, 80});
    Button& button = *image.gameObject().AddComponent<Button>();
    int clicks = 0;
    Vec2 at;

    void SetUp() override {
        button.colors.normalColor = {1, 1, 1, 1};
        button.colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
        button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        button.colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
        // With no fade a new state shows its full tint at once, so tests can compare colours right
        // after the input.
        button.colors.fadeDuration = 0;
        button.onClick.AddListener([this] { ++clicks; });
        // Differs from all the state colours, so a tint written into the image's own colour would
        // be noticed.
        image.SetColor({1, 0.5f, 0, 1});
        world.scene.Boot();
        at = UiQuery::ScreenPointOf(image.gameObject());
    }
};

}  // namespace

TEST_F(ButtonTint, StatesTintTheTargetAndLeaveItsColourAlone) {
    EXPECT_EQ(image.tint(), button.colors.normalColor);
    world.MoveTo(at);
    EXPECT_EQ(button.currentState(), SelectionState::Highlighted);
    EXPECT_EQ(image.tint(), button.colors.highlightedColor);
    world.Down(at);
    EXPECT_EQ(image.tint(), button.colors.pressedColor);
    // The pointer is still over the button after the release, so it goes back to highlighted and
    // not to normal.
    world.Up(at);
    EXPECT_EQ(image.tint(), button.colors.highlightedColor);
    world.MoveTo({1, 1});
    EXPECT_EQ(image.tint(), button.colors.normalColor);
    EXPECT_EQ(image.color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTint, NotInteractableShowsDisabledAndDoesNotClick) {
    button.SetInteractable(false);
    world.Step();
    EXPECT_EQ(image.tint(), button.colors.disabledColor);
    world.Tap(at);
    EXPECT_EQ(clicks, 0);

    // The button's own flag is on again, so from here the group above it is what blocks the click.
    button.SetInteractable(true);
    auto* group = world.canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    world.Tap(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.currentState(), SelectionState::Disabled);
    EXPECT_EQ(image.tint(), button.colors.disabledColor);

    group->interactable = true;
    world.Tap(at);
    // Exactly one: the taps made while the button was disabled must not be delivered later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTint, TintFadesOverTheFadeDuration) {
    button.colors.fadeDuration = 0.1f;
    world.Down(at);  // the frame that takes the press runs the first step of the fade
    const float first = image.tint().r;
    // The red channel fades from 1 to 0.5, so a value strictly between shows a fade under way and
    // not a jump.
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.5f);
    for (int i = 0; i < 10; ++i)
        world.Step();
    EXPECT_EQ(image.tint(), button.colors.pressedColor);
}

TEST_F(ButtonTint, ListenersCanBeAddedAndRemovedAtRunTimeEvenWhileClicking) {
    int second = 0;
    ListenerId secondId = 0;
    // A listener that adds another, which only hears the next click.
    button.onClick.AddListener([&] {
        // The id doubles as a flag, so the listener is added on the first tap only. This relies on
        // AddListener never returning 0.
        if (secondId == 0) secondId = button.onClick.AddListener([&] { ++second; });
    });
    world.Tap(at);
    // A listener added while the click is being delivered must not hear that same click.
    EXPECT_EQ(second, 0);
    world.Tap(at);
    EXPECT_EQ(second, 1);
    button.onClick.RemoveListener(secondId);
    world.Tap(at);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks, 3);

    // An int-carrying handler is a lambda holding its int.
    int chosen = -1;
    // Also removes the fixture's counter, which is why clicks stays at 3 below.
    button.onClick.RemoveAllListeners();
    // The level is captured by value because the loop variable is gone by the time of the tap.
    for (int level : {7})
        button.onClick.AddListener([&chosen, level] { chosen = level; });
    world.Tap(at);
    EXPECT_EQ(chosen, 7);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTint, ListenerOwnedByADestroyedComponentIsDropped) {
    GameObject* owner = world.scene.CreateObject("Owner");
    int heard = 0;
    button.onClick.AddListener(*owner, [&] { ++heard; });
    world.Tap(at);
    Destroy(owner);
    world.Step();
    world.Tap(at);
    EXPECT_EQ(heard, 1);
    // The one left is the fixture's click counter, which has no owner.
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);
}
