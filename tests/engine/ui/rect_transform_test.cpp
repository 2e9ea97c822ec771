/*
 * Checks the arithmetic that links a RectTransform's anchors, pivot, anchored position, size delta
 * and offsets to its local position and corners. The fixture tests share one parent and change its
 * size or pivot to see what a child recomputes and what it keeps. The last two tests build their
 * own world and move a rect to a new parent, first without and then with its world position kept.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

void ExpectVec(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A parent 400 x 200 with its pivot at the lower-left, so that its rect space is not centred.
struct RectMaths : testing::Test {
    UiWorld world;
    // Initialised by calling world.Rect, so world has to stay declared above it: members are built
    // in declaration order.
    RectTransform& parent = world.Rect(*world.canvasObject, "Parent", {400, 200});
    void SetUp() override { parent.SetPivot({0, 0}); }
    // Every call adds another child to the parent, so a test calls it once and keeps the
    // reference.
    RectTransform& Child() { return world.Rect(parent.gameObject(), "Child", {50, 20}); }
};

}  // namespace

TEST_F(RectMaths, PointAnchorPlacesThePivotAtTheAnchorPlusAnchoredPosition) {
    RectTransform& child = Child();
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 0});
    child.SetAnchoredPosition({-10, 5});
    // Parent rect space runs 0..400 x 0..200: the anchor is its top-right corner.
    const Vec3 local = child.transform().localPosition();
    EXPECT_NEAR(local.x, 390, 1e-4);
    EXPECT_NEAR(local.y, 205, 1e-4);
    // With the pivot on its lower-right corner the rect lies to the left of it. Measured from the
    // anchor, the lower-left corner is then at x -10 - 50 = -60 and the upper-right at y 5 + 20 =
    // 25.
    EXPECT_EQ(child.rect(), (Rect{-50, 0, 50, 20}));
    ExpectVec(child.offsetMin(), {-60, 5});
    ExpectVec(child.offsetMax(), {-10, 25});
}

TEST_F(RectMaths, StretchedAnchorsSizeWithTheParentAndKeepOffsets) {
    RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // The insets come off the parent's size: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140. The size
    // delta is the size minus the anchor span, hence negative.
    EXPECT_EQ(child.size(), (Vec2{360, 140}));
    ExpectVec(child.sizeDelta(), {-40, -60});

    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.size(), (Vec2{560, 240}));
    ExpectVec(child.offsetMin(), {10, 20});
    ExpectVec(child.offsetMax(), {-30, -40});
    // The child's centre is 10 + 560 / 2 from the parent's left edge (the parent's pivot).
    EXPECT_NEAR(child.transform().localPosition().x, 290, 1e-3);
    EXPECT_NEAR(child.transform().localPosition().y, 140, 1e-3);
}

TEST_F(RectMaths, ResizingOrRepivotingTheParentKeepsChildrenOnTheirAnchors) {
    RectTransform& child = Child();
    child.SetAnchors({1, 0}, {1, 0});  // bottom-right corner
    child.SetAnchoredPosition({-25, 10});
    RectTransform& grandchild = world.Rect(child.gameObject(), "Grandchild", {4, 4});
    grandchild.SetAnchors({0, 1}, {0, 1});

    parent.SetPivot({0.5f, 0.5f});
    parent.SetSizeDelta({200, 100});
    ExpectVec(child.anchoredPosition(), {-25, 10});
    // The parent's rect space now runs -100..100 by -50..50, so the bottom-right anchor sits at
    // (100, -50).
    EXPECT_NEAR(child.transform().localPosition().x, 100 - 25, 1e-3);
    EXPECT_NEAR(child.transform().localPosition().y, -50 + 10, 1e-3);
    child.SetSizeDelta({80, 40});
    ExpectVec(grandchild.transform().localPosition().xy(), {-40, 20});
}

TEST_F(RectMaths, SizeWithCurrentAnchorsAndInsetFromEdge) {
    RectTransform& child = Child();
    child.SetAnchors({0, 0}, {0.5f, 1});
    child.SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
    child.SetSizeWithCurrentAnchors(Axis::Vertical, 50);
    EXPECT_EQ(child.size(), (Vec2{150, 50}));
    // The anchors span 200 by 200, half the parent's width and its full height, so 150 and 50 are
    // stored as the differences -50 and -150.
    EXPECT_EQ(child.sizeDelta(), (Vec2{-50, -150}));

    child.SetInsetAndSizeFromParentEdge(RectEdge::Top, 30, 60);
    Vec3 corners[4];
    child.GetWorldCorners(corners);
    // Corner 1 is at the top and corner 0 at the bottom. The parent's pivot is its lower-left
    // corner, so local y is the height above its bottom edge.
    const Vec2 top = parent.WorldToLocal(corners[1]);
    const Vec2 bottom = parent.WorldToLocal(corners[0]);
    EXPECT_NEAR(top.y, 200 - 30, 1e-2);
    EXPECT_NEAR(bottom.y, 200 - 90, 1e-2);
}

TEST_F(RectMaths, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& child = Child();
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({5, 5});
    // The anchor is at (400, 200), so the position goes from (405, 205) to (415, 202) and the
    // anchored position is worked back from it as (15, 2). The resize must then start from that
    // new value.
    child.transform().SetLocalPosition(child.transform().localPosition() + Vec3{10, -3, 0});
    ExpectVec(child.anchoredPosition(), {15, 2});
    parent.SetSizeDelta({500, 100});
    ExpectVec(child.anchoredPosition(), {15, 2});
    EXPECT_NEAR(child.transform().localPosition().x, 515, 1e-3);
}

TEST(RectTransformReparent, ZeroOffsetsFillTheNewParent) {
    UiWorld world;
    RectTransform& holder = world.Rect(*world.canvasObject, "Holder", {300, 500}, {100, -200});
    RectTransform& panel = world.Rect(*world.canvasObject, "Panel", {120, 80}, {-50, 60});
    RectTransform& badge = world.Rect(panel.gameObject(), "Badge", {10, 10});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetAnchoredPosition({0, 0});

    panel.gameObject().SetParent(&holder.gameObject(), false);
    // The anchors come first, since offsets are measured from them.
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({0, 0});
    panel.SetOffsetMax({0, 0});

    EXPECT_EQ(panel.size(), (Vec2{300, 500}));
    Vec3 panelCorners[4], holderCorners[4];
    panel.GetWorldCorners(panelCorners);
    holder.GetWorldCorners(holderCorners);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(panelCorners[i].x, holderCorners[i].x, 1e-4) << i;
        EXPECT_NEAR(panelCorners[i].y, holderCorners[i].y, 1e-4) << i;
    }
    // The badge stays pinned to the panel's top-right corner through the move and the resize.
    Vec3 badgeCorners[4];
    badge.GetWorldCorners(badgeCorners);
    const Vec3 badgeCentre = (badgeCorners[0] + badgeCorners[2]) * 0.5f;
    EXPECT_NEAR(badgeCentre.x, holderCorners[2].x, 1e-4);
    EXPECT_NEAR(badgeCentre.y, holderCorners[2].y, 1e-4);
}

TEST(RectTransformReparent, KeepingTheWorldPositionKeepsItOnScreen) {
    UiWorld world;
    RectTransform& a = world.Rect(*world.canvasObject, "A", {200, 200}, {-100, 0});
    RectTransform& b = world.Rect(*world.canvasObject, "B", {200, 200}, {150, 300});
    RectTransform& icon = world.Rect(a.gameObject(), "Icon", {20, 20}, {30, 40});
    const Vec2 before = UiQuery::ScreenPointOf(icon.gameObject());
    icon.gameObject().SetParent(&b.gameObject(), true);
    const Vec2 after = UiQuery::ScreenPointOf(icon.gameObject());
    ExpectVec(after, before, 1e-2f);
    // The icon stood at (-70, 40) from the canvas centre and B's centre is at (150, 300), which
    // leaves (-220, -260).
    ExpectVec(icon.anchoredPosition(), {30 - 100 - 150, 40 - 300}, 1e-2f);
}
