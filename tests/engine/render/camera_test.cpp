/*
 * Checks how an orthographic camera turns world units into screen pixels and back, and which
 * camera counts as the main one. Each test gets a fresh scene with a camera at (1, 2, -10) on a
 * 720 by 1280 screen, and the expected numbers follow from that. The screen size is static state
 * that outlives a test, so the fixture sets it again each time.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        Screen::SetSize(720, 1280);
        GameObject* o = scene.CreateObject("Main Camera");
        o->transform().SetLocalPosition({1, 2, -10});
        camera = o->AddComponent<Camera>();
        // Half the height of the view in units: 1280 / (2 * 6.4) = 100.
        camera->orthographicSize = 6.4f;  // 100 pixels a unit
    }
    Scene scene;
    Camera* camera = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, MapsWorldToPixelsFromTheBottomLeft) {
    EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 100);
    // The camera's own x and y land mid-screen, and z becomes the distance from the camera: 0 -
    // (-10) = 10.
    ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {360, 640, 10});
    // The top-right corner of the view: half height 6.4, half width 6.4 * aspect = 3.6.
    ExpectNear(camera->WorldToScreenPoint({1 + 3.6f, 2 + 6.4f, 5}), {720, 1280, 15});
    ExpectNear(camera->WorldToScreenPoint({1 - 3.6f, 2 - 6.4f, 0}), {0, 0, 10});
    EXPECT_FLOAT_EQ(camera->Depth({0, 0, 3}), 13);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-2.5f, 7, 1}, Vec3{3, -4, -2}})
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    // A screen point at depth 10 lands on the plane z = 0.
    ExpectNear(camera->ScreenToWorldPoint({0, 1280, 10}), {1 - 3.6f, 2 + 6.4f, 0});
}

TEST_F(CameraTest, FollowsTheScreenSize) {
    Screen::SetSize(1080, 1920);
    // 1920 / (2 * 6.4) = 150, with nothing set on the camera itself.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 150);
    ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {540, 960, 10});
    Screen::SetSize(720, 1280);
}

TEST_F(CameraTest, MainIsTheFirstLiveActiveCamera) {
    scene.Boot();
    GameObject* second = scene.CreateObject("Second Camera");
    auto* other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), other);
    camera->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), camera);
    // The destroyed camera is looked for only after a frame has run.
    Destroy(&camera->gameObject());
    scene.Frame(0.016f);
    EXPECT_EQ(Camera::main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, NonPositiveSizeIsLoggedAndDrawsAtADefault) {
    camera->orthographicSize = 0;
    // 1280 / (2 * 5) = 128, so a size of 0 acts as 5 and the divisor stays above zero.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 128);
    const Vec3 p = camera->WorldToScreenPoint({2, 2, 0});
    EXPECT_TRUE(std::isfinite(p.x));
}

}  // namespace
