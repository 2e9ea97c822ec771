/*
 * Draws an animated skeleton as a UI graphic. Update advances the animation by the frame's time,
 * MeshInputsChanged compares the pose version, colour and scale with those of the last build, and
 * PopulateMesh rebuilds the vertices and picks the single texture they are drawn with. That
 * texture is the parts' own when they share one, a combined texture when they don't, and null when
 * only solid shapes are drawn.
 */
#include "engine/anim/skeleton_graphic.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    animation_.SetData(std::move(data));
    SetVerticesDirty();
}

void SkeletonGraphic::Update() {
    animation_.Update(Time::deltaTime());
}

bool SkeletonGraphic::MeshInputsChanged() {
    return animation_.poseVersion() != builtVersion_ || !(animation_.color == builtColor_) ||
           scale != builtScale_;
}

void SkeletonGraphic::PopulateMesh(std::vector<UIVertex>& vertices) {
    builtVersion_ = animation_.poseVersion();
    builtColor_ = animation_.color;
    builtScale_ = scale;
    texture_ = nullptr;
    const SkeletonData* data = animation_.data();
    if (!data) return;
    BuildSkeletonMesh(animation_.pose(), sprites_.Resolve(*data, spriteLookup), animation_.color * color(),
                      mesh_);
    // Recorded again after pose() has been read, so the next comparison is against the version in
    // force once the mesh was built.
    builtVersion_ = animation_.poseVersion();

    std::vector<TexturePtr> textures;
    bool solids = false;
    for (const SkeletonBatch& b : mesh_.batches) {
        if (!b.texture)
            solids = true;
        else if (std::find(textures.begin(), textures.end(), b.texture) == textures.end())
            textures.push_back(b.texture);
    }
    // Take the new combined texture before letting go of the old one: the cache keeps an entry only while
    // someone holds it, and dropping it first would rebuild the same texture on every pose.
    if (textures.size() == 1 && !solids) {
        texture_ = textures.front();
        combined_.reset();
    } else if (!textures.empty()) {
        combined_ = CombinedTexture::Of(textures);
        texture_ = combined_->texture();
    } else {
        combined_.reset();
    }

    vertices.reserve(mesh_.vertices.size());
    for (const SkeletonBatch& b : mesh_.batches)
        for (std::uint32_t i = b.first; i < b.first + b.count; ++i) {
            const SkeletonVertex& v = mesh_.vertices[i];
            // UVs stay as they are when one texture serves the whole figure; with a combined
            // texture each is mapped by its batch's own texture, null for solid shapes.
            const Vec2 uv = combined_ ? combined_->Map(b.texture, v.uv) : v.uv;
            vertices.push_back({{v.position.x * scale, v.position.y * scale, 0}, v.color, uv});
        }
}

}  // namespace engine
