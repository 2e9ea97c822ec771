// The real window under a virtual display (the test runs under xvfb-run): it opens, draws a frame, and a
// mouse click on a button reaches the button through SDL's event queue, the letterbox and the UI.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/window_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"

using namespace engine;

namespace {

// Queues a left button event at a point in window coordinates (origin top-left). Nothing reacts
// until PumpEvents takes it from the queue.
void PushMouse(Uint32 type, Vec2 window) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(window.x);
    e.button.y = static_cast<int>(window.y);
    // The event needs a window id. Without a pointer over a window there is no mouse focus, so the
    // current GL window stands in.
    e.button.windowID =
        SDL_GetWindowID(SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
}

}  // namespace

TEST(Window, OpensDrawsAndHandlesAClickOnAButton) {
    // Declared before the scene, so it is destroyed after the scene that is attached to it.
    auto window = WindowBackend::Create("Corvane window test", 360, 640);
    ASSERT_NE(window, nullptr) << "no display: run this test under xvfb-run";
    Scene scene;
    auto* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    cam->transform().SetLocalPosition({0, 0, -10});
    RenderSystem::Attach(scene, *window);
    auto* canvasObject = scene.CreateObject("Canvas");
    RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* buttonObject = CreateUiObject(*canvasObject, "Play");
    RectTransform::Of(*buttonObject).SetSizeDelta({300, 120});
    buttonObject->AddComponent<Image>()->SetColor(Color::Hex(0x3aa655));
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    scene.Boot();

    auto frame = [&] {
        window->PumpEvents();
        scene.Frame(1.0f / 60);
    };
    // A few frames run before the button's position is asked for, so that the layout has been
    // through its updates.
    for (int i = 0; i < 5; ++i)
        frame();

    // The button's centre in screen pixels (origin bottom-left of the letterboxed view) to window pixels.
    const Vec2 p = UiQuery::ScreenPointOf(*buttonObject);
    const Viewport v = window->viewport();
    int ww = 0, wh = 0, dw = 0, dh = 0;
    // If neither call finds a window, the sizes stay 0 and the scale below falls back to 1.
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow() ? SDL_GL_GetCurrentWindow() : SDL_GetMouseFocus();
    if (sdlWindow) {
        SDL_GetWindowSize(sdlWindow, &ww, &wh);
        SDL_GetRendererOutputSize(SDL_GetRenderer(sdlWindow), &dw, &dh);
    }
    // Output pixels per window unit: 720 pixels across a window 360 wide give 2, as on a
    // high-density display.
    const float scale = ww > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    // The offset of the letterbox is added and y is turned over, since screen points count upwards
    // and window points downwards. With a view of 720 x 1280 at (0, 0) and scale 2, the point
    // (360, 200) becomes (180, 540).
    const Vec2 at{(p.x + static_cast<float>(v.x)) / scale,
                  (static_cast<float>(v.y + v.height) - p.y) / scale};

    // Press and release go into separate frames, so the button sees the press before the release.
    // Expecting exactly 1 also catches a click that is reported twice.
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    frame();
    PushMouse(SDL_MOUSEBUTTONUP, at);
    frame();
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->quitRequested());
}

TEST(Window, StaysHiddenUntilItsFirstFrameIsDrawn) {
    auto window = WindowBackend::Create("Corvane window test", 360, 640);
    ASSERT_NE(window, nullptr) << "no display: run this test under xvfb-run";
    EXPECT_FALSE(window->visible()) << "an empty window is never shown";
    Scene scene;
    auto* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    RenderSystem::Attach(scene, *window);
    auto* canvasObject = scene.CreateObject("Canvas");
    RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Canvas>();
    CreateUiObject(*canvasObject, "Backdrop")->AddComponent<Image>()->SetColor(Color::Hex(0x3aa655));
    scene.Boot();
    // Handling events alone must not show the window; only the drawn frame below may.
    window->PumpEvents();
    EXPECT_FALSE(window->visible());
    scene.Frame(1.0f / 60);
    // Exactly one frame, so the window became visible with the first picture and not after a blank
    // one.
    EXPECT_EQ(window->framesShown(), 1u);
    EXPECT_TRUE(window->visible()) << "shown with the first frame in it";
    // Being shown (an expose) sends the picture again without anything new to draw, and the window stays.
    for (int i = 0; i < 3; ++i) {
        window->PumpEvents();
        scene.Frame(1.0f / 60);
    }
    EXPECT_TRUE(window->visible());
    EXPECT_FALSE(window->quitRequested());
}
