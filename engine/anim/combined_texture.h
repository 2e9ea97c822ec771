#pragma once
// Several textures copied into one, with a white patch for solid colour, so that a UI graphic drawing
// from many (a skeleton's parts) is still one draw of one texture. Made once for each set of textures
// and shared while anyone holds it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class CombinedTexture {
  public:
    static std::shared_ptr<const CombinedTexture> Of(const std::vector<TexturePtr>& textures);

    const TexturePtr& texture() const { return texture_; }
    // Where a texture coordinate of `source` (one of the textures it was made of) lies in the combined
    // texture; a texture it was not made of maps to the white patch.
    Vec2 Map(const TexturePtr& source, Vec2 uv) const;
    Vec2 whiteUv() const { return whiteUv_; }

  private:
    struct Placement {
        std::uint64_t id = 0;
        Vec2 min, size;  // in combined texture coordinates
    };
    TexturePtr texture_;
    std::vector<Placement> placements_;
    Vec2 whiteUv_;
};

}  // namespace engine
