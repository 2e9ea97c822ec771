/*
 * Makes shared textures, either from finished pixels or from a paint function kept for later. Each
 * texture gets a fresh id and a weak pointer to itself. Paint() trades the stored function for its
 * pixels, and UniformColor() scans the pixels on its first call and remembers the answer.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace engine {

namespace {
// The atomic increment gives textures created on different threads different ids; relaxed order
// suffices because no other data depends on it.
std::atomic<std::uint64_t> nextId{1};
}

std::shared_ptr<const Texture> Texture::Create(Pixmap pixels, std::string name) {
    if (pixels.empty()) log::Warn("Texture '{}' was made from an empty image; it draws nothing", name);
    auto texture = std::make_shared<Texture>(PassKey{});
    texture->id_ = nextId.fetch_add(1, std::memory_order_relaxed);
    texture->name_ = std::move(name);
    // The size is read before the pixmap is moved from.
    texture->width_ = pixels.width();
    texture->height_ = pixels.height();
    texture->pixels_ = std::move(pixels);
    texture->weak_ = texture;
    return texture;
}

std::shared_ptr<const Texture> Texture::CreatePainted(int width, int height, std::function<Pixmap()> paint,
                                                      std::string name) {
    // With no usable size to promise, the picture is painted at once and its own size counts; a
    // missing paint function gives an empty image.
    if (!paint || width <= 0 || height <= 0) return Create(paint ? paint() : Pixmap{}, std::move(name));
    auto texture = std::make_shared<Texture>(PassKey{});
    texture->id_ = nextId.fetch_add(1, std::memory_order_relaxed);
    texture->name_ = std::move(name);
    texture->width_ = width;
    texture->height_ = height;
    texture->paint_ = std::move(paint);
    texture->weak_ = texture;
    return texture;
}

std::optional<Rgba8> Texture::UniformColor() const {
    if (uniformity_ == Uniformity::Unknown) {
        const auto texels = pixels().pixels();
        // An empty image counts as mixed, and the && keeps texels[0] from being read in that case.
        const bool same = !texels.empty() && std::all_of(texels.begin(), texels.end(),
                                                         [first = texels[0]](Rgba8 p) { return p == first; });
        uniformity_ = same ? Uniformity::Uniform : Uniformity::Mixed;
        if (same) uniformColor_ = texels[0];
    }
    if (uniformity_ == Uniformity::Mixed) return std::nullopt;
    return uniformColor_;
}

void Texture::Paint() const {
    // The function is taken out of the member first, so it cannot run a second time and its
    // captures are released when this returns.
    const std::function<Pixmap()> paint = std::move(paint_);
    paint_ = nullptr;
    pixels_ = paint();
    if (pixels_.width() != width_ || pixels_.height() != height_) {
        log::Warn("Texture '{}' was painted {}x{} where {}x{} was promised", name_, pixels_.width(),
                  pixels_.height(), width_, height_);
        width_ = pixels_.width();
        height_ = pixels_.height();
    }
}

}  // namespace engine
