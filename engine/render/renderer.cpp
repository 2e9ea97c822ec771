#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"

namespace engine {

bool FacingAway(const Mat4& objectToCamera) {
    const Vec3 x = objectToCamera.Column(0), y = objectToCamera.Column(1);
    const Vec3 normal = Vec3::Cross(x, y);
    // Exactly edge-on counts as facing: the rounding of cos 90 degrees must not pick a side.
    return normal.z < -1e-5f * x.Length() * y.Length();
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    sortingLayer_ = SortingLayers::IndexOf(sortingLayerName_);
    layerGeneration_ = SortingLayers::generation();
}

int Renderer::sortingLayer() const {
    // The game may set the layer order after renderers were made; look the name up again then.
    if (layerGeneration_ != SortingLayers::generation()) {
        sortingLayer_ = SortingLayers::IndexOf(sortingLayerName_);
        layerGeneration_ = SortingLayers::generation();
    }
    return sortingLayer_;
}

bool Renderer::FacingAway() const {
    const Mat4 world = transform().LocalToWorld();
    const Camera* camera = Camera::main();
    return engine::FacingAway(camera ? camera->WorldToCameraMatrix() * world : world);
}

SortKey Renderer::KeyAt(const RenderContext& ctx, Vec3 worldPosition) const {
    SortKey key;
    key.layer = sortingLayer();
    key.order = sortingOrder_;
    key.depth = ctx.camera.Depth(worldPosition);
    return key;
}

}  // namespace engine
