/*
 * Packs several textures into a single image and translates their texture coordinates into it. Of
 * looks for a living result in a cache keyed by texture ids, and otherwise stacks the framed
 * sources in a column with a white patch below. Map later uses the placements recorded during that
 * stacking. The cache holds weak references, so callers own the result.
 */
#include "engine/anim/combined_texture.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Each source is framed by a copy of its own edge pixels, so bilinear sampling at its border never
// reads a neighbour; the white patch is big enough to sample from its middle.
constexpr int kFrame = 1;
constexpr int kWhite = 4;

std::map<std::vector<std::uint64_t>, std::weak_ptr<const CombinedTexture>>& Cache() {
    static std::map<std::vector<std::uint64_t>, std::weak_ptr<const CombinedTexture>> cache;
    return cache;
}

// Loops one pixel past each edge and clamps the read: a source 2 wide reads columns 0, 0, 1, 1.
// The source must not be empty, and x0 and y0 must leave room for the frame.
void CopyFramed(const Pixmap& src, Pixmap& dst, int x0, int y0) {
    for (int y = -kFrame; y < src.height() + kFrame; ++y)
        for (int x = -kFrame; x < src.width() + kFrame; ++x)
            dst.at(x0 + x, y0 + y) =
                src.at(std::clamp(x, 0, src.width() - 1), std::clamp(y, 0, src.height() - 1));
}

}  // namespace

std::shared_ptr<const CombinedTexture> CombinedTexture::Of(const std::vector<TexturePtr>& textures) {
    std::vector<std::uint64_t> key;
    // Ids are kept in the given order with repeats, so the same textures in another order make a
    // separate entry. Empty textures are left out here and in both loops below.
    for (const TexturePtr& t : textures)
        if (t && t->width() > 0 && t->height() > 0) key.push_back(t->id());
    auto& cache = Cache();
    if (const auto it = cache.find(key); it != cache.end())
        if (auto existing = it->second.lock()) return existing;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });

    // Sources stacked top to bottom, the white patch last.
    int width = kWhite, height = kWhite;
    for (const TexturePtr& t : textures)
        if (t && t->width() > 0 && t->height() > 0) {
            width = std::max(width, t->width() + 2 * kFrame);
            height += t->height() + 2 * kFrame;
        }
    // For sources of 10x6 and 4x4 the image is 12 wide and 4 + 8 + 6 = 18 high. They start at (1,
    // 1) and (1, 9), and the patch begins at row 14.
    Pixmap pixels(width, height);
    auto combined = std::make_shared<CombinedTexture>();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    int y = 0;
    for (const TexturePtr& t : textures) {
        if (!t || t->width() <= 0 || t->height() <= 0) continue;
        CopyFramed(t->pixels(), pixels, kFrame, y + kFrame);
        combined->placements_.push_back(
            {t->id(),
             {kFrame / w, static_cast<float>(y + kFrame) / h},
             {static_cast<float>(t->width()) / w, static_cast<float>(t->height()) / h}});
        y += t->height() + 2 * kFrame;
    }
    for (int wy = 0; wy < kWhite; ++wy)
        for (int wx = 0; wx < kWhite; ++wx)
            pixels.at(wx, y + wy) = Rgba8{255, 255, 255, 255};
    // The middle of the patch, (2/12, 16/18) in that example, keeps bilinear samples on white
    // pixels.
    combined->whiteUv_ = {kWhite * 0.5f / w, (static_cast<float>(y) + kWhite * 0.5f) / h};
    combined->texture_ = Texture::Create(std::move(pixels), "combined skeleton texture");
    cache[key] = combined;
    return combined;
}

Vec2 CombinedTexture::Map(const TexturePtr& source, Vec2 uv) const {
    if (!source) return whiteUv_;
    // Scales uv into the source's rectangle without wrapping, so coordinates are expected within 0
    // to 1.
    for (const Placement& p : placements_)
        if (p.id == source->id()) return {p.min.x + uv.x * p.size.x, p.min.y + uv.y * p.size.y};
    return whiteUv_;
}

}  // namespace engine
