#pragma once
// A skeleton figure drawn in the world at its object's transform, sorted like sprites (sorting layer,
// order, then depth). Its animation advances on game time while the object is active.
#include <memory>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkeletonRenderer : public Renderer {
  public:
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { animation_.SetData(std::move(data)); }
    SkeletonAnimation& animation() { return animation_; }
    const SkeletonAnimation& animation() const { return animation_; }

    // Skeleton pixels per world unit.
    float pixelsPerUnit = 100;
    // Finds the slots' sprites; without one, the game's (SetSkeletonSpriteLookup).
    SpriteLookup spriteLookup;

    void Update() override;
    void Emit(RenderContext& ctx) override;

  private:
    SkeletonAnimation animation_;
    SkeletonSprites sprites_;
    SkeletonMesh mesh_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
