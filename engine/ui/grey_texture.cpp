/*
 * Makes grey copies of textures and caches them by texture id. The cache holds the source weakly,
 * so it never keeps one alive, but it owns the grey copy until a later miss sweeps it out.
 */
#include "engine/ui/grey_texture.h"

#include <unordered_map>

namespace engine {
namespace {

struct CachedGrey {
    std::weak_ptr<const Texture> source;
    TexturePtr grey;
};

std::unordered_map<std::uint64_t, CachedGrey>& Cache() {
    static std::unordered_map<std::uint64_t, CachedGrey> cache;
    return cache;
}

float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

}  // namespace

Color GreyColor(Color c) {
    const float l = Luminance(c.r, c.g, c.b);
    return {l, l, l, c.a};
}

TexturePtr GreyTexture(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto& cache = Cache();
    // An entry whose source has died is not used, even if its id matches.
    if (auto it = cache.find(texture->id()); it != cache.end() && !it->second.source.expired())
        return it->second.grey;
    std::erase_if(cache, [](const auto& entry) { return entry.second.source.expired(); });

    // Premultiplied pixels stay premultiplied: the luminance is linear in the channels.
    Pixmap pixels = texture->pixels();
    for (Rgba8& p : pixels.pixels()) {
        // Adding 0.5 rounds to nearest: pure red gives 76.745, stored as 76. White reaches 255.5,
        // hence the cap.
        const auto l = static_cast<std::uint8_t>(std::min(255.0f, Luminance(p.r, p.g, p.b) + 0.5f));
        p.r = p.g = p.b = l;
    }
    TexturePtr grey = Texture::Create(std::move(pixels), texture->name() + " (grey)");
    cache[texture->id()] = {texture, grey};
    return grey;
}

}  // namespace engine
