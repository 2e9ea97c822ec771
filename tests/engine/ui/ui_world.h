#pragma once
// A small scene for UI tests: a main camera and a 720-unit-wide screen-space canvas, with helpers to make
// rects and to tap the screen through the input state as the window would.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"

namespace engine::test {

struct UiWorld {
    static constexpr float kFrame = 1.0f / 60;

    explicit UiWorld(int screenWidth = 720, int screenHeight = 1280) {
        Screen::SetSize(screenWidth, screenHeight);
        Input::Reset();
        Time::Reset();
        cameraObject = scene.CreateObject("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        cameraObject->transform().SetLocalPosition({0, 0, -10});
        canvasObject = scene.CreateObject("Canvas");
        RectTransform::Of(*canvasObject);
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
    }

    // A rect under `parent`: anchored at its centre, of the given size and anchored position.
    RectTransform& Rect(GameObject& parent, std::string name, Vec2 size = {100, 100}, Vec2 position = {}) {
        GameObject* o = CreateUiObject(parent, std::move(name));
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    Image& Box(GameObject& parent, std::string name, Vec2 size = {100, 100}, Vec2 position = {}) {
        return *Rect(parent, std::move(name), size, position).gameObject().AddComponent<Image>();
    }

    // A frame with no new input, as the window runs one: the "this frame" input flags start cleared.
    void Step(float dt = 1.0f / 60) {
        Input::BeginFrame();
        scene.Frame(dt);
    }
    void Down(Vec2 at) {
        Input::BeginFrame();
        Input::PointerDown(at);
        scene.Frame(kFrame);
    }
    void MoveTo(Vec2 at) {
        Input::BeginFrame();
        Input::PointerMoved(at);
        scene.Frame(kFrame);
    }
    void Up(Vec2 at) {
        Input::BeginFrame();
        Input::PointerUp(at);
        scene.Frame(kFrame);
    }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    void Tap(GameObject& o) { Tap(UiQuery::ScreenPointOf(o)); }

    Scene scene;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace engine::test
