#include "app/scene/game_app.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace app {

void BuildScene(engine::Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    camera->transform().SetLocalPosition({0, 0, -10});
}

}  // namespace app
