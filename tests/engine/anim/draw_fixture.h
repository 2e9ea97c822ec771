/*
 * Gives a drawing test a live scene whose frames land in a memory image that can be read back. The
 * constructor resets the clock, sets the screen size, adds a camera and attaches the renderer, so
 * a derived test only has to create its objects, boot the scene, call Frame and then inspect the
 * image with Pixel or Count.
 */
#pragma once
// A scene drawn offscreen: 200 x 400 pixels through a camera showing 100 pixels a world unit (the world
// origin at pixel (100, 200) from the bottom-left), and a screen-space canvas of one unit a pixel.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace anim_testing {

constexpr int kWidth = 200, kHeight = 400;
constexpr engine::Rgba8 kBackground{0, 0, 64, 255};

class DrawFixture : public ::testing::Test {
  protected:
    DrawFixture() : backend(kWidth, kHeight) {
        engine::Time::Reset();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        // This is half the visible height: 2 units up and 2 down make 4 units over 400 pixels,
        // which gives the 100 pixels a unit.
        camera->orthographicSize = 2;
        camera->backgroundColor = kBackground.ToColor();
        engine::RenderSystem::Attach(scene, backend);
    }
    // The body runs before the members are destroyed, so the renderer is detached while both scene
    // and backend still exist.
    ~DrawFixture() override { engine::RenderSystem::Detach(scene); }

    // Built on the first call and reused afterwards, so a test that draws only in the world has no
    // canvas in its scene.
    engine::GameObject& Canvas() {
        if (canvas) return *canvas;
        canvas = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::UiScaleMode::ConstantPixelSize;
        scaler->scaleFactor = 1;
        return *canvas;
    }

    void Frame(float dt = 1.0f / 64) { scene.Frame(dt); }
    // From the bottom-left, as screen positions are.
    engine::Rgba8 Pixel(int x, int y) const { return backend.image().at(x, kHeight - 1 - y); }
    int Count(engine::Rgba8 colour) const {
        int n = 0;
        for (const engine::Rgba8& p : backend.image().pixels())
            n += p == colour ? 1 : 0;
        return n;
    }

    engine::Scene scene;
    engine::OffscreenBackend backend;
    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace anim_testing

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rgba8.
// The int casts print the channels as numbers.
inline void PrintTo(const Rgba8& p, std::ostream* os) {
    *os << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
}  // namespace engine
