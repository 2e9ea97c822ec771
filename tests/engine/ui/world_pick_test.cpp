// Taps on the world (cards) are read from the pointer directly and mapped through the camera; a UI
// graphic over the same spot takes its own press but does not swallow the world's.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// Stands in for a board that ray-casts its cards: it reads the press in its own Update.
struct WorldPicker : Component {
    std::optional<Vec3> picked;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) picked = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
    }
};

struct PressCounter : Component, PointerDownHandler {
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

}  // namespace

TEST(WorldPick, AFullScreenUiImageDoesNotBlockThePressOnTheWorld) {
    UiWorld world;
    world.camera->orthographicSize = 6.4f;
    world.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    Image& mask = world.Box(*world.canvasObject, "Mask", {720, 1280});
    mask.SetColor(Color(0, 0, 0, 0.7f));
    auto* counter = mask.gameObject().AddComponent<PressCounter>();
    auto* picker = world.scene.CreateObject("Board")->AddComponent<WorldPicker>();
    world.scene.Boot();
    world.Step();

    world.Tap(Vec2{540, 960});  // three quarters across and up the screen
    EXPECT_EQ(counter->downs, 1);
    ASSERT_TRUE(picker->picked.has_value());
    EXPECT_NEAR(picker->picked->x, 1.8f, 0.01f);  // half width of the view is 3.6 world units
    EXPECT_NEAR(picker->picked->y, 3.2f, 0.01f);
}
