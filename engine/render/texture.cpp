#include "engine/render/texture.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const Texture> Texture::Create(Pixmap pixels, std::string name) {
    static std::atomic<std::uint64_t> nextId{1};
    if (pixels.empty()) log::Warn("Texture '{}' was made from an empty image; it draws nothing", name);
    auto texture = std::make_shared<Texture>(PassKey{});
    texture->id_ = nextId.fetch_add(1, std::memory_order_relaxed);
    texture->name_ = std::move(name);
    texture->pixels_ = std::move(pixels);
    texture->weak_ = texture;
    return texture;
}

}  // namespace engine
