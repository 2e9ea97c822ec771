#pragma once
// A CPU image: premultiplied RGBA, 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    // From a straight-alpha colour.
    static Rgba8 FromColor(Color c);
    // Back to a straight-alpha colour.
    Color ToColor() const;
};

class Pixmap {
  public:
    Pixmap() = default;
    Pixmap(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rgba8& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba8& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Rgba8> pixels() { return pixels_; }
    std::span<const Rgba8> pixels() const { return pixels_; }

    void Fill(Rgba8 c);
    // Source-over composition of `src` with its top-left at (x, y), clipped to this image.
    void Blend(const Pixmap& src, int x, int y);

    // PNG and JPEG in, PNG out (stb). Failures are logged and give nullopt / false.
    static std::optional<Pixmap> Decode(std::span<const std::uint8_t> encoded);
    // The same, refusing (before decoding) an image wider or taller than maxSide pixels.
    static std::optional<Pixmap> Decode(std::span<const std::uint8_t> encoded, int maxSide);
    static std::optional<Pixmap> LoadFile(const std::filesystem::path& path);
    bool SavePng(const std::filesystem::path& path) const;
    std::vector<std::uint8_t> EncodePng() const;
    // JPEG at quality 1 to 100, on black where the image is transparent.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
