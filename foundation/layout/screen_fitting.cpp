/*
 * Four independent components that each adjust their own object or its children from the display,
 * canvas or scene values. SetSize acts in Awake, SetBG and SetLayer in Start, and SetGrassScale
 * shortly after Start. None of them follows a later change of screen size by itself.
 */
#include "foundation/layout/screen_fitting.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"

void SetBG::Start() {
    const engine::Resolution display = engine::Screen::currentResolution();
    if (display.width != 720 || display.height != 1024) return;
    if (bgSprite.empty() || !bgImage) {
        engine::log::Error("SetBG on \"{}\": no background for a 720 x 1024 display; the scene's one stays",
                           gameObject().name());
        return;
    }
    bgImage->SetSprite(bgSprite[0]);
}

void SetGrassScale::Start() {
    Invoke("ShowScale", 0.05f, [this] { ShowScale(); });
}

void SetGrassScale::ShowScale() {
    const engine::Vec2 canvas = engine::CanvasScaler::CanvasSizeOf(gameObject());
    const engine::Vec3 scale = transform().localScale();
    // Relative to a 720 x 1280 canvas: one 1080 wide stretches x by 1.5. The current scale is
    // multiplied, so a second call would stretch again.
    transform().SetLocalScale({canvas.x * scale.x / 720, canvas.y * scale.y / 1280, 1});
}

void SetLayer::SetLayerIndex() {
    // Renderers added below the object later keep their own layer until this is called again.
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetSortingLayerName(layerName);
        renderer->SetSortingOrder(sortingOrder);
    }
}

float SetSize::CameraSizeFor(int width, int height, float sceneSize) {
    if (width <= 0 || height <= 0) return sceneSize;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // A 1080 x 2160 screen has ratio 2, giving 2 / (16/9) * 18 = 20.25. Exactly 9:16 keeps the
    // scene's size.
    return ratio > kNineBySixteen ? ratio / kNineBySixteen * kTallSize : sceneSize;
}

void SetSize::Awake() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) {
        engine::log::Error("SetSize on \"{}\": no camera to fit", gameObject().name());
        return;
    }
    camera->orthographicSize =
        CameraSizeFor(engine::Screen::width(), engine::Screen::height(), camera->orthographicSize);
}
