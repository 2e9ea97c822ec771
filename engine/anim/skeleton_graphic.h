#pragma once
// A skeleton figure inside a UI canvas, drawn in its place among the canvas's graphics. The skeleton's
// origin sits at the rect's pivot; `scale` gives canvas units per skeleton pixel. The graphic's colour
// multiplies the figure's (canvas groups and button tints apply as to any graphic). Parts from several
// textures, or solid shapes with textured parts, are drawn from one combined texture made once.
#include <memory>

#include "engine/anim/combined_texture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_mesh.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
  public:
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    SkeletonAnimation& animation() { return animation_; }
    const SkeletonAnimation& animation() const { return animation_; }

    float scale = 1;
    SpriteLookup spriteLookup;

    void Update() override;
    TexturePtr mainTexture() const override { return texture_; }

  protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) override;
    bool MeshInputsChanged() override;

  private:
    SkeletonAnimation animation_;
    SkeletonSprites sprites_;
    SkeletonMesh mesh_;
    std::shared_ptr<const CombinedTexture> combined_;
    TexturePtr texture_;
    unsigned builtVersion_ = 0;
    Color builtColor_;
    float builtScale_ = 0;
};

}  // namespace engine
