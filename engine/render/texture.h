#pragma once
// An immutable image that renderers draw from. Backends keep their own copy (a GPU texture) keyed by
// id and drop it when the texture is gone; nothing is uploaded again unless a new texture is made.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    // A texture of that size whose pixels are painted the first time they are asked for (the first time
    // it is drawn), so art that a run never shows is never painted. `paint` must give an image of
    // exactly that size; one that does not is logged and its pixels are used as they are.
    static std::shared_ptr<const Texture> CreatePainted(int width, int height, std::function<Pixmap()> paint,
                                                        std::string name = {});
    explicit Texture(PassKey) {}

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const Pixmap& pixels() const {
        if (paint_) Paint();
        return pixels_;
    }
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the pixels are there yet (always, but for a painted texture not yet drawn).
    bool painted() const { return !paint_; }
    // The colour of every texel when they are all the same (a plain fill, which samples to itself under
    // any filter), else nullopt. Worked out once, on first asking; paints the texture if need be.
    std::optional<Rgba8> UniformColor() const;

    // Used by backends to learn when their copy may go.
    std::weak_ptr<const Texture> Weak() const { return weak_; }

  private:
    void Paint() const;

    std::uint64_t id_ = 0;
    std::string name_;
    // Main thread only, as all drawing is.
    mutable int width_ = 0, height_ = 0;
    mutable Pixmap pixels_;
    mutable std::function<Pixmap()> paint_;
    enum class Uniformity : std::uint8_t { Unknown, Uniform, Mixed };
    mutable Uniformity uniformity_ = Uniformity::Unknown;
    mutable Rgba8 uniformColor_;
    std::weak_ptr<const Texture> weak_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
