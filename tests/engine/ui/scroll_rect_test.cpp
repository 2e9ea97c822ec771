/*
 * Drives a scroll view with scripted pointer input, one frame per event, and checks where its
 * content ends up. A positive anchored y means that the content has moved up and later rows show;
 * the viewport is 200 high and the content 600, so the range is 0 to 400. The listener's count
 * shows when a move is reported.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// A 200 x 200 viewport at the screen centre over a 200 x 600 list pinned to its top, scrolling vertically.
struct Scroll : testing::Test {
    UiWorld world;
    EventSystem* events = world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    Image& view = world.Box(*world.canvasObject, "ScrollView", {200, 200});
    ScrollRect& scroll = *view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = world.Rect(view.gameObject(), "Content", {200, 600});
    const Vec2 centre{360, 640};
    int changes = 0;

    void SetUp() override {
        view.gameObject().AddComponent<RectMask2D>();
        // Anchor and pivot both sit on the top edge, so anchored y is 0 at the top of the list and
        // equals the distance scrolled.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.horizontal = false;
        scroll.onValueChanged.AddListener([this](Vec2) { ++changes; });
        world.scene.Boot();
        world.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
};

}  // namespace

TEST_F(Scroll, NormalizedPositionAndClampingFromCode) {
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4);  // at the top
    content.SetAnchoredPosition({0, 1000});
    scroll.ClampNow();
    EXPECT_NEAR(content.anchoredPosition().y, 400, 1e-3);
    EXPECT_NEAR(scroll.normalizedPosition().y, 0, 1e-4);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition().y, 200, 1e-3);
    // Starts the count afresh. The position set from code above is reported by the next frame, and
    // once.
    changes = 0;
    world.Step();
    EXPECT_EQ(changes, 1);
    world.Step();
    EXPECT_EQ(changes, 1);  // nothing moved
}

TEST_F(Scroll, DragMovesTheContentAndElasticPullsItBack) {
    world.Down(centre);
    world.MoveTo(centre + Vec2{0, 20});  // past the threshold: the drag starts here
    world.MoveTo(centre + Vec2{0, 120});
    // Measured from the point where the drag began, not from the press: 120 - 20 = 100.
    EXPECT_NEAR(content.anchoredPosition().y, 100, 1e-3);
    EXPECT_TRUE(scroll.dragging());
    world.MoveTo(centre + Vec2{0, -80});  // 100 past the top: it follows, but less
    const float over = content.anchoredPosition().y;
    EXPECT_LT(over, 0);
    EXPECT_GT(over, -100);
    world.Up(centre + Vec2{0, -80});
    Frames(60);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.5);
    EXPECT_GT(changes, 0);
}

TEST_F(Scroll, ClampedNeverLeavesTheBoundsAndInertiaCarriesOn) {
    scroll.movementType = MovementType::Clamped;
    world.Down(centre);
    world.MoveTo(centre + Vec2{0, -20});
    world.MoveTo(centre + Vec2{0, -120});
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3);

    // Three moves in the same direction leave an upward speed at release for the glide to use.
    world.MoveTo(centre + Vec2{0, 0});
    world.MoveTo(centre + Vec2{0, 40});
    world.MoveTo(centre + Vec2{0, 80});
    const float released = content.anchoredPosition().y;
    world.Up(centre + Vec2{0, 80});
    Frames(3);
    EXPECT_GT(content.anchoredPosition().y, released);  // still gliding
    // Ten seconds of frames: the glide must come to exactly zero velocity, not creep on.
    Frames(600);
    EXPECT_EQ(scroll.velocity(), (Vec2{0, 0}));
    EXPECT_LE(content.anchoredPosition().y, 400 + 1e-3);
}

TEST_F(Scroll, DisabledScrollViewIgnoresDrags) {
    // The gesture below is the one that moves the content by 100 in the drag test.
    scroll.SetEnabled(false);
    world.Down(centre);
    world.MoveTo(centre + Vec2{0, 20});
    world.MoveTo(centre + Vec2{0, 120});
    world.Up(centre + Vec2{0, 120});
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3);
}
