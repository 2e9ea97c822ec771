/*
 * Sets up layout groups and size fitters on a row, runs a layout pass and checks where the
 * children end up and how large the row becomes. Sizes and settings are changed between passes,
 * and rects are read only after a pass has run, either forced on the row or through the canvas.
 * InParent turns a child's world corners into distances from the lower left of its parent, so
 * expected y values count upwards while the groups stack from the top.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// The child's rect in the group's rect space, as left, bottom, width, height.
Rect InParent(RectTransform& child) {
    // The child must have a RectTransform as parent, since the result is dereferenced unchecked.
    RectTransform& parent = *child.parentRect();
    Vec3 corners[4];
    child.GetWorldCorners(corners);
    // Two opposite corners are enough as long as the child is not rotated against its parent.
    const Vec2 lo = parent.WorldToLocal(corners[0]), hi = parent.WorldToLocal(corners[2]);
    const Rect p = parent.rect();
    // Local points count from the parent's pivot; taking off the rect's own origin makes them
    // count from its lower left corner.
    return {lo.x - p.x, lo.y - p.y, hi.x - lo.x, hi.y - lo.y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct Layout : testing::Test {
    UiWorld world;
    RectTransform& row = world.Rect(*world.canvasObject, "Row", {500, 100});
    // The order of these calls is the sibling order, and so the order in the layout.
    RectTransform& Item(Vec2 size) { return world.Rect(row.gameObject(), "Item", size); }
};

}  // namespace

TEST_F(Layout, HorizontalGroupSizesItselfToItsActiveChildren) {
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 5};
    group->spacing = 8;
    auto* fitter = row.gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    RectTransform& a = Item({40, 30});
    RectTransform& hidden = Item({1000, 1000});
    RectTransform& b = Item({60, 50});
    hidden.gameObject().SetActive(false);
    RectTransform& ignored = Item({500, 500});
    ignored.gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    world.scene.Boot();

    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 138 x 60: the widths add up, the height comes from the tallest child. The hidden and the
    // ignored item add neither their size nor a gap, so there is one spacing of 8, not three.
    EXPECT_EQ(row.size(), (Vec2{10 + 40 + 8 + 60 + 20, 5 + 50 + 5}));
    // Upper-left alignment: items from the left padding, their tops on the top padding.
    ExpectRect(InParent(a), {10, 60 - 5 - 30, 40, 30});
    // Both tops sit at 55, so the shorter item starts higher: y is 25 for a and 5 for b.
    ExpectRect(InParent(b), {10 + 40 + 8, 60 - 5 - 50, 60, 50});

    // Showing the hidden child makes room for it, between the other two.
    hidden.gameObject().SetActive(true);
    hidden.SetSizeDelta({20, 20});
    world.canvas->UpdateLayout();
    // The shown child adds its width of 20 and one more gap of 8: 138 becomes 166, and b moves
    // from 58 to 86.
    EXPECT_EQ(row.size().x, 10 + 40 + 8 + 20 + 8 + 60 + 20);
    EXPECT_NEAR(InParent(b).x, 10 + 40 + 8 + 20 + 8, 1e-3);
}

TEST_F(Layout, VerticalGroupAlignsAndControlsChildSizes) {
    row.SetSizeDelta({200, 300});
    auto* group = row.gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAlign::MiddleCenter;
    RectTransform& a = Item({50, 40});
    RectTransform& b = Item({100, 60});
    world.scene.Boot();
    world.canvas->UpdateLayout();
    // 110 tall in all, centred in 300: 95 above and below.
    ExpectRect(InParent(a), {75, 300 - 95 - 40, 50, 40});
    // Centred across too: (200 - 50) / 2 = 75 for a and (200 - 100) / 2 = 50 for b. The first
    // child is on top, so b has the lower place.
    ExpectRect(InParent(b), {50, 95, 100, 60});

    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = true;
    world.canvas->UpdateLayout();
    // Controlled without preferred sizes: the room is shared between the two.
    ExpectRect(InParent(a), {0, 155, 200, 145});
    // Each gets the full width and (300 - 10) / 2 = 145 of the height. The sizes set on the items
    // no longer count.
    ExpectRect(InParent(b), {0, 0, 200, 145});
    b.gameObject().AddComponent<LayoutElement>()->preferredHeight = 100;
    group->childForceExpandHeight = false;
    world.canvas->UpdateLayout();
    // Without expansion, controlled children get just their preferred height. That is 100 for b
    // and 0 for a, which has none, although 190 units stay free.
    EXPECT_NEAR(b.size().y, 100, 1e-3);
    EXPECT_NEAR(a.size().y, 0, 1e-3);
}

TEST_F(Layout, NestedFittersSizeFromTheInsideOut) {
    auto* outer = row.gameObject().AddComponent<VerticalLayoutGroup>();
    outer->spacing = 4;
    auto* outerFit = row.gameObject().AddComponent<ContentSizeFitter>();
    outerFit->verticalFit = FitMode::PreferredSize;
    RectTransform& inner = Item({100, 10});
    inner.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Replaces the height of 10 given above. The outer group must read the fitted height: with the
    // old one the row would come out at 10 + 4 + 20 = 34 and not 94.
    inner.gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    world.Rect(inner.gameObject(), "Coin", {30, 70});
    RectTransform& footer = Item({100, 20});
    (void)footer;
    world.scene.Boot();
    world.canvas->UpdateLayout();
    EXPECT_NEAR(inner.size().y, 70, 1e-3);
    EXPECT_NEAR(row.size().y, 70 + 4 + 20, 1e-3);
}
