#pragma once
// A skeleton's drawn parts as triangles in skeleton space (pixels, y up), shared by the world renderer
// and the UI graphic, and the lookup through which slot sprites are found by name.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_pose.h"
#include "engine/render/sprite.h"

namespace engine {

using SpriteLookup = std::function<SpritePtr(std::string_view name)>;

// The game's lookup for skeleton sprites, for every skeleton component that was given none of its own.
void SetSkeletonSpriteLookup(SpriteLookup lookup);
const SpriteLookup& SkeletonSpriteLookup();

// The sprites of one skeleton's slots. A name the lookup does not know is logged once and asked again
// on later frames (the game may make its art after the figure).
class SkeletonSprites {
  public:
    const std::vector<SpritePtr>& Resolve(const SkeletonData& data, const SpriteLookup& lookup);

  private:
    const SkeletonData* data_ = nullptr;
    std::vector<SpritePtr> sprites_;
    std::vector<bool> reported_;
};

struct SkeletonVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct SkeletonBatch {
    TexturePtr texture;  // nullptr: solid shapes
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct SkeletonMesh {
    std::vector<SkeletonVertex> vertices;  // triangle list
    std::vector<SkeletonBatch> batches;    // consecutive parts of one texture share one
    void Clear() {
        vertices.clear();
        batches.clear();
    }
};

// The visible parts in drawing order, each coloured tint x slot colour x part colour; parts that are
// fully transparent, have no size, or whose sprite is missing are left out.
void BuildSkeletonMesh(const SkeletonPose& pose, const std::vector<SpritePtr>& sprites, Color tint,
                       SkeletonMesh& out);

}  // namespace engine
