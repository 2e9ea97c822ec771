/*
 * Gathers the renderers of a scene's active objects, lets each emit its commands through the main
 * camera into one list, then sorts it; the returned reference is to that same list, which the next
 * Build empties and refills.
 */
#include "engine/render/frame_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

const DrawList& FrameBuilder::Build(const Scene& scene, int screenWidth, int screenHeight) {
    list_.Clear();
    Camera* camera = Camera::main();
    if (!camera) {
        static bool reported = false;
        if (!reported) log::Warn("Render: no active camera in the scene; nothing is drawn");
        reported = true;
        return list_;
    }
    renderers_.clear();
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        Collect(*scene.root(i));
    RenderContext ctx{list_, *camera, screenWidth, screenHeight};
    for (Renderer* r : renderers_)
        r->Emit(ctx);
    list_.Sort();
    return list_;
}

void FrameBuilder::Collect(const GameObject& object) {
    // Stopping here skips the whole subtree, so children of an inactive object are never visited.
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (c->enabled())
            if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers_.push_back(r);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.child(i));
}

}  // namespace engine
