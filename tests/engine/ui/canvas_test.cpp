/*
 * Checks how the canvas gets its size from the screen and how points convert between canvas,
 * screen and world. Each test builds a UiWorld for a given screen, changes the scaler, camera or
 * rectangles as needed, and compares the results with numbers worked out from a canvas 720 units
 * wide and 1280 high. Screen-space and world-space canvases are both covered, as is layout of a
 * panel that was hidden while the screen changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

struct ScreenCase {
    int width, height;
    Vec2 canvas;
    // Screen pixels for one canvas unit.
    float scale;
};

class CanvasSizeOnScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasSizeOnScreen, KeepsTheWidthAndGrowsTheHeight) {
    const ScreenCase c = GetParam();
    UiWorld world(c.width, c.height);
    // Two levels below the canvas, so the size has to be found by going up through a parent that
    // has no scaler.
    RectTransform& deep = world.Rect(world.Rect(*world.canvasObject, "Panel").gameObject(), "Label");
    world.scene.Boot();

    // The width decides the scale: 1080 / 720 = 1.5, and the height follows as 2340 / 1.5 = 1560.
    EXPECT_FLOAT_EQ(world.canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(world.canvas->size().x, c.canvas.x, 1e-3);
    EXPECT_NEAR(world.canvas->size().y, c.canvas.y, 1e-3);
    // Any descendant reads the size from the nearest scaler above it.
    EXPECT_NEAR(deep.CanvasSize().y, c.canvas.y, 1e-3);
    world.canvas->UpdateLayout();
    EXPECT_NEAR(RectTransform::Of(*world.canvasObject).size().y, c.canvas.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Phones, CanvasSizeOnScreen,
    testing::Values(ScreenCase{720, 1280, {720, 1280}, 1.0f}, ScreenCase{1080, 2340, {720, 1560}, 1.5f},
                    ScreenCase{1440, 2560, {720, 1280}, 2.0f}, ScreenCase{360, 640, {720, 1280}, 0.5f}),
    [](const testing::TestParamInfo<ScreenCase>& info) {
        // Becomes part of the test name, such as 1080x2340. GoogleTest accepts letters, digits and
        // underscores there, and the names must be unique within the suite.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(CanvasScaler, ExpandKeepsTheWholeReferenceVisibleOnAWideWindow) {
    UiWorld world(1280, 720);
    world.scaler->screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_NEAR(world.scaler->CanvasSize().y, 1280, 1e-3);
    // Expand uses the smaller ratio, here 720 / 1280 = 0.5625. The height stays 1280 and the width
    // grows to 1280 / 0.5625, about 2275.6.
    EXPECT_NEAR(world.scaler->CanvasSize().x, 1280 * 1280 / 720.0f, 1e-2);
}

TEST(CanvasScaler, AnObjectWithoutAScalerAboveSeesTheScreen) {
    UiWorld world(1080, 2340);
    GameObject* loose = world.scene.CreateObject("Loose");
    // Plain screen pixels, with no scaling applied.
    EXPECT_EQ(CanvasScaler::CanvasSizeOf(*loose), (Vec2{1080, 2340}));
}

TEST(Canvas, ScreenSpaceCanvasCoversTheCameraViewSoCanvasScreenAndWorldAgree) {
    UiWorld world(1080, 2340);
    world.camera->orthographicSize = 5;
    // Away from the origin, so a conversion that ignored the camera's position would fail.
    world.cameraObject->transform().SetLocalPosition({2, 1, -10});
    RectTransform& button = world.Rect(*world.canvasObject, "Button", {100, 50});
    // Anchored to the lower left corner, where canvas coordinates begin, so the anchored position
    // is also the canvas point.
    button.SetAnchors({0, 0}, {0, 0});
    button.SetAnchoredPosition({60, 40});  // centre at canvas point (60, 40)
    world.scene.Boot();

    // Worked by hand: the point is pixel (90, 60), which is 450 left and 1110 below the middle of
    // the screen. At 234 px a world unit, seen from (2, 1), that is about (0.077, -3.744).
    const Vec3 world_ = world.canvas->CanvasToWorld({60, 40});
    EXPECT_NEAR(button.WorldPosition().x, world_.x, 1e-4);
    EXPECT_NEAR(button.WorldPosition().y, world_.y, 1e-4);
    // Canvas unit 1.5 px; the camera shows 10 world units over 2340 px.
    const Vec2 screen = world.canvas->CanvasToScreen({60, 40});
    EXPECT_NEAR(screen.x, 90, 1e-2);
    EXPECT_NEAR(screen.y, 60, 1e-2);
    // The 10 is the distance from the camera at z -10 to the plane at z 0.
    const Vec3 fromCamera = world.camera->ScreenToWorldPoint({90, 60, 10});
    EXPECT_NEAR(world_.x, fromCamera.x, 1e-4);
    EXPECT_NEAR(world_.y, fromCamera.y, 1e-4);
    EXPECT_NEAR(world_.z, 0, 1e-5);  // the plane the board lies in

    const Vec2 back = world.canvas->WorldToCanvas(world_);
    EXPECT_NEAR(back.x, 60, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    const Vec2 fromScreen = world.canvas->ScreenToCanvas({90, 60});
    EXPECT_NEAR(fromScreen.x, 60, 1e-3);
    EXPECT_NEAR(fromScreen.y, 40, 1e-3);
    EXPECT_NEAR(UiQuery::ScreenPointOf(button.gameObject()).x, 90, 1e-2);
}

TEST(CanvasScaler, BadReferenceIsLoggedOnceAndTheGameSizeUsed) {
    UiWorld world(1080, 2340);
    // A width of zero cannot be divided by, so the scaler has to fall back. The 1560 below is what
    // a width of 720 gives on this screen.
    world.scaler->referenceResolution = {0, 1280};
    log::Capture log;
    EXPECT_NEAR(world.scaler->CanvasSize().y, 1560, 1e-3);
    // A second request for the size, which must not log the message again.
    world.scaler->CanvasSize();
    EXPECT_EQ(std::count_if(
                  log.Lines().begin(), log.Lines().end(),
                  [](const std::string& l) { return l.find("reference resolution") != std::string::npos; }),
              1);
}

TEST(Canvas, WorldSpaceCanvasIsPlacedByItsTransformAndHitThroughTheCamera) {
    UiWorld world;
    world.canvas->renderMode = RenderMode::WorldSpace;
    RectTransform& root = RectTransform::Of(*world.canvasObject);
    root.SetSizeDelta({200, 100});
    world.canvasObject->transform().SetLocalPosition({1, 2, 0});
    // At 0.01 the 200 by 100 canvas is 2 by 1 world units. Centred on (1, 2), its lower left
    // corner lies at (0, 1.5).
    world.canvasObject->transform().SetLocalScale({0.01f, 0.01f, 1});
    Image& face = world.Box(*world.canvasObject, "Face", {200, 100});
    auto* events = world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    world.scene.Boot();

    const Vec3 corner = world.canvas->CanvasToWorld({0, 0});
    EXPECT_NEAR(corner.x, 0, 1e-5);
    EXPECT_NEAR(corner.y, 1.5f, 1e-5);
    // The camera shows 10 units over 1280 px: the card's centre is 128 px right and 256 px up of the middle.
    const Vec2 centre = UiQuery::ScreenPointOf(face.gameObject());
    EXPECT_NEAR(centre.x, 360 + 128, 1e-2);
    EXPECT_NEAR(centre.y, 640 + 256, 1e-2);
    EXPECT_EQ(events->RaycastAll(centre), (std::vector<GameObject*>{&face.gameObject()}));
    // One canvas unit is 0.01 world units, and at 128 px a unit that is 1.28 px.
    EXPECT_NEAR(world.canvas->scaleFactor(), 1.28f, 1e-4);
    EXPECT_NEAR(world.canvas->Key().depth, 10, 1e-4);
}

TEST(Canvas, APanelHiddenWhileTheScreenChangedIsInPlaceTheMomentItShows) {
    // The frame's layout pass walks only what is shown: a hidden panel must still be where the new
    // screen puts it the moment it shows, before anything can read where it is.
    UiWorld world(720, 1280);
    RectTransform& shown = world.Rect(*world.canvasObject, "Shown", {100, 100});
    RectTransform& hidden = world.Rect(*world.canvasObject, "Hidden", {200, 200});
    RectTransform& corner = world.Rect(hidden.gameObject(), "Corner", {40, 40});
    // Both get the same anchors and offset from the top right corner. The hidden panel is
    // stretched over the whole canvas, so its corner child must end up exactly where the shown one
    // does.
    for (RectTransform* rt : {&shown, &corner}) {
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetAnchoredPosition({-50, -50});
    }
    hidden.SetAnchors({0, 0}, {1, 1});
    hidden.SetSizeDelta({0, 0});
    // Switched off before Boot, so no frame has run with the panel showing.
    hidden.gameObject().SetActive(false);
    world.scene.Boot();
    world.Step();

    Screen::SetSize(1080, 2340);  // the canvas grows from 1280 to 1560 units high
    world.Step();
    // The canvas is now 720 by 1560, so both centres belong at (670, 1510).
    const Vec3 top = world.canvas->CanvasToWorld({720 - 50, 1560 - 50});
    EXPECT_NEAR(shown.WorldPosition().y, top.y, 1e-3);
    // No Step follows on purpose: the position has to be right as soon as the panel is active, not
    // a frame later.
    hidden.gameObject().SetActive(true);
    EXPECT_NEAR(corner.WorldPosition().x, top.x, 1e-3);
    EXPECT_NEAR(corner.WorldPosition().y, top.y, 1e-3);
    EXPECT_EQ(corner.anchoredPosition(), (Vec2{-50, -50}));
    // The screen size is shared by the whole process, so it is set back for the tests that run
    // afterwards.
    Screen::SetSize(720, 1280);
}
