/*
 * Asks the event system what lies under a screen point and checks both which objects are hit and
 * their order, front to back. The fixture boots the scene in SetUp, so tests change or extend a
 * running scene. They query right after a change without stepping a frame, so the answer has to
 * come from the current state of hierarchy, masks, groups and canvases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Three overlapping boxes at the screen centre, from back to front, and an event system.
struct HitTest : testing::Test {
    UiWorld world;
    Image& back = world.Box(*world.canvasObject, "Back", {300, 300});
    Image& middle = world.Box(*world.canvasObject, "Middle", {200, 200});
    Image& front = world.Box(*world.canvasObject, "Front", {100, 100});
    EventSystem* events = world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    // The middle of the 720 x 1280 screen, where the three boxes overlap.
    const Vec2 centre{360, 640};

    std::vector<GameObject*> Hits(Vec2 at) { return events->RaycastAll(at); }
    void SetUp() override { world.scene.Boot(); }
};

}  // namespace

TEST_F(HitTest, TopmostFirstAndOnlyInsideTheRect) {
    EXPECT_EQ(Hits(centre),
              (std::vector<GameObject*>{&front.gameObject(), &middle.gameObject(), &back.gameObject()}));
    // The boxes reach 150, 100 and 50 from the centre, so at 120 only the back one is left.
    EXPECT_EQ(Hits({360 + 120, 640}), (std::vector<GameObject*>{&back.gameObject()}));
    EXPECT_TRUE(Hits({10, 10}).empty());
    middle.gameObject().SetAsLastSibling();
    EXPECT_EQ(Hits(centre).front(), &middle.gameObject());
}

TEST_F(HitTest, RaycastTargetOffInactiveAndDisabledAreNotHit) {
    // From here on the frontmost remaining box is taken out, in a different way each time, so the
    // next one behind must answer until none is left.
    front.raycastTarget = false;
    EXPECT_EQ(Hits(centre).front(), &middle.gameObject());
    middle.gameObject().SetActive(false);
    EXPECT_EQ(Hits(centre).front(), &back.gameObject());
    back.SetEnabled(false);
    EXPECT_TRUE(Hits(centre).empty());
}

TEST_F(HitTest, TransparentGraphicsStillBlock) {
    front.SetColor(Color::Clear());
    // Alpha plays no part in the hit test; letting the pointer through takes raycastTarget or a
    // canvas group.
    EXPECT_EQ(Hits(centre).front(), &front.gameObject());
}

TEST_F(HitTest, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
    RectTransform& panel = world.Rect(*world.canvasObject, "Panel", {720, 1280});
    Image& cover = world.Box(panel.gameObject(), "Cover", {720, 1280});
    auto* group = panel.gameObject().AddComponent<CanvasGroup>();
    // The panel was added last, so its cover lies in front of the three boxes.
    EXPECT_EQ(Hits(centre).front(), &cover.gameObject());
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits(centre).front(), &front.gameObject());
    // A group below that ignores its parents blocks again.
    auto* own = cover.gameObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    // The panel's group still does not block; the cover's own group now decides alone.
    EXPECT_EQ(Hits(centre).front(), &cover.gameObject());
}

TEST_F(HitTest, MaskedPartsAreNotHit) {
    RectTransform& viewport = world.Rect(*world.canvasObject, "Viewport", {100, 100}, {0, 300});
    viewport.gameObject().AddComponent<RectMask2D>();
    Image& row = world.Box(viewport.gameObject(), "Row", {600, 50});
    // The mask spans x 310..410 and y 890..990, and this point is (400, 940).
    EXPECT_EQ(Hits({360 + 40, 640 + 300}).front(), &row.gameObject());
    // At x 560 the row, which runs from 60 to 660, would be hit without the mask. The three boxes
    // end at y 790, so nothing else can answer here.
    EXPECT_TRUE(Hits({360 + 200, 640 + 300}).empty());  // the row goes on there, the mask does not
}

TEST_F(HitTest, OverridingCanvasOnAHigherLayerIsHitFirst) {
    SortingLayers::Set({"Default", "Corvane", "BonusTip"});
    RectTransform& slot = world.Rect(*world.canvasObject, "Slot", {50, 50});
    slot.gameObject().SetAsFirstSibling();  // behind everything in hierarchy order
    auto* slotCanvas = slot.gameObject().AddComponent<Canvas>();
    slotCanvas->overrideSorting = true;
    slotCanvas->SetSortingLayerName("BonusTip");
    Image& tool = world.Box(slot.gameObject(), "Tool", {50, 50});
    // The layer outweighs the hierarchy: the slot is the first sibling and still comes out in
    // front.
    EXPECT_EQ(Hits(centre).front(), &tool.gameObject());
    slotCanvas->SetSortingLayerName("Default");
    slotCanvas->SetSortingOrder(-1);
    // On the root's own layer the order decides, and -1 puts the tool behind all three boxes. It
    // is still hit, but comes last.
    EXPECT_EQ(Hits(centre).back(), &tool.gameObject());
}

TEST_F(HitTest, RotatedAndScaledRects) {
    front.transform().SetLocalEulerAngles({0, 0, 45});
    // The corner of the unrotated square is outside the diamond.
    EXPECT_EQ(Hits({360 + 45, 640 + 45}).front(), &middle.gameObject());
    // Turned by 45 degrees, the square's corners reach 50 * 1.414 = 70.7 along the axes. So 65 is
    // now inside, though the unrotated side ended at 50, while (45, 45) is outside because 45 + 45
    // is more than 70.7.
    EXPECT_EQ(Hits({360 + 65, 640}).front(), &front.gameObject());
    // A scale of zero leaves no area and a transform that cannot be inverted. The box must drop
    // out of the hits, leaving the one behind it in front.
    front.transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(Hits(centre).front(), &middle.gameObject());
}

TEST_F(HitTest, IsPointerOverUIFollowsThePointer) {
    // Only the pointer position is changed; no frame runs before the question is asked.
    Input::PointerMoved(centre);
    EXPECT_TRUE(events->IsPointerOverUI());
    Input::PointerMoved({5, 5});
    EXPECT_FALSE(events->IsPointerOverUI());
}
