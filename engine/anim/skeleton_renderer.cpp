/*
 * Advances a skeleton animation by frame time and, when asked to emit, rebuilds its mesh in
 * pixels, projects it to the screen and queues one draw per texture batch.
 */
#include "engine/anim/skeleton_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace engine {

void SkeletonRenderer::Update() {
    animation_.Update(Time::deltaTime());
}

void SkeletonRenderer::Emit(RenderContext& ctx) {
    const SkeletonData* data = animation_.data();
    // Also guards the division by pixelsPerUnit below.
    if (!data || pixelsPerUnit <= 0) return;
    BuildSkeletonMesh(animation_.pose(), sprites_.Resolve(*data, spriteLookup), animation_.color, mesh_);
    if (mesh_.vertices.empty()) return;

    const Mat4 world = transform().LocalToWorld();
    const float unitsPerPixel = 1 / pixelsPerUnit;
    // Applied right to left: pixels to units, object to world, world to screen. At 100 pixels per
    // unit, x = 250 becomes 2.5 units.
    const Mat4 toScreen =
        ctx.camera.WorldToScreenMatrix() * world * Mat4::Scale({unitsPerPixel, unitsPerPixel, 1});
    vertices_.resize(mesh_.vertices.size());
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const SkeletonVertex& v = mesh_.vertices[i];
        vertices_[i] = {toScreen.TransformPoint({v.position.x, v.position.y, 0}).xy(), v.color, v.uv};
    }
    // The batches share one key taken at the object's origin.
    const SortKey key = KeyAt(ctx, world.Translation());
    for (const SkeletonBatch& b : mesh_.batches)
        ctx.list.Add(key, b.texture, vertices_.data() + b.first, b.count);
}

}  // namespace engine
