#pragma once
// An immutable image that renderers draw from. Backends keep their own copy (a GPU texture) keyed by
// id and drop it when the texture is gone; nothing is uploaded again unless a new texture is made.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/pixmap.h"

namespace engine {

class Texture {
    struct PassKey {
        explicit PassKey() = default;
    };

  public:
    // Every texture made gets an id never given before (ids start at 1).
    static std::shared_ptr<const Texture> Create(Pixmap pixels, std::string name = {});
    explicit Texture(PassKey) {}

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const Pixmap& pixels() const { return pixels_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }

    // Used by backends to learn when their copy may go.
    std::weak_ptr<const Texture> Weak() const { return weak_; }

  private:
    std::uint64_t id_ = 0;
    std::string name_;
    Pixmap pixels_;
    std::weak_ptr<const Texture> weak_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
