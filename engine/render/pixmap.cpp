/*
 * Keeps images as premultiplied bytes and converts at the borders: straight-alpha colours and
 * decoded files are multiplied by alpha on the way in, and divided by it again on the way out to
 * PNG. LoadFile reads a file's bytes and leaves the rest to Decode, while SavePng writes out what
 * EncodePng returns. Both encoders collect stb's output through AppendBytes. A refused size leaves
 * a Pixmap with both sides zero, which the encoders turn away with an empty vector.
 */
#include "engine/render/pixmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// Larger images than this are refused: nothing the game draws comes near it, and it keeps
// width * height * 4 far from overflowing.
constexpr int kMaxSide = 16384;

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Adding 127 rounds to nearest: 200 at alpha 128 is 25600 / 255, stored as 100. The result never
// exceeds the alpha.
std::uint8_t Premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

// The inverse is approximate, since premultiplying drops precision: 100 at alpha 128 comes back as
// 199, not 200. Alpha 0 would divide by zero, and a channel above its alpha is capped at 255.
std::uint8_t Unpremultiply(std::uint8_t c, std::uint8_t a) {
    if (a == 0) return 0;
    return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

// Appends rather than assigns, because stb may deliver one file over several calls.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Rgba8 Rgba8::FromColor(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
}

// A fully transparent pixel has no colour left to recover, so it gives the clear colour instead of
// dividing by zero.
Color Rgba8::ToColor() const {
    if (a == 0) return Color::Clear();
    const float alpha = a / 255.0f;
    return {std::min(1.0f, r / 255.0f / alpha), std::min(1.0f, g / 255.0f / alpha),
            std::min(1.0f, b / 255.0f / alpha), alpha};
}

// A 0x0 request gives an empty image silently; other bad sizes, such as 0x5, are logged too.
Pixmap::Pixmap(int width, int height, Rgba8 fill) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        if (width != 0 || height != 0)
            log::Error("Pixmap: refused a {}x{} image (each side must be 1..{})", width, height, kMaxSide);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

void Pixmap::Fill(Rgba8 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

// The loop covers only the overlap: a source 10 wide at x = -3 on an image 8 wide fills columns 0
// to 6 from source columns 3 to 9. Without overlap the bounds cross and nothing is drawn.
void Pixmap::Blend(const Pixmap& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + src.width()), y1 = std::min(height_, y + src.height());
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const Rgba8 s = src.at(px - x, py - y);
            Rgba8& d = at(px, py);
            // The source is already multiplied by its alpha, so only the destination is scaled.
            // Source 100 at alpha 128 over 200 keeps 127 / 255 of it, giving 100 + 100 = 200.
            const int keep = 255 - s.a;
            d.r = static_cast<std::uint8_t>(s.r + (d.r * keep + 127) / 255);
            d.g = static_cast<std::uint8_t>(s.g + (d.g * keep + 127) / 255);
            d.b = static_cast<std::uint8_t>(s.b + (d.b * keep + 127) / 255);
            d.a = static_cast<std::uint8_t>(s.a + (d.a * keep + 127) / 255);
        }
}

std::optional<Pixmap> Pixmap::Decode(std::span<const std::uint8_t> encoded) {
    return Decode(encoded, kMaxSide);
}

std::optional<Pixmap> Pixmap::Decode(std::span<const std::uint8_t> encoded, int maxSide) {
    if (encoded.empty()) {
        log::Error("Pixmap: cannot decode an empty buffer");
        return std::nullopt;
    }
    // stb takes the length as an int, so a larger size would not survive the casts below.
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        log::Error("Pixmap: an image of {} bytes is too large to decode", encoded.size());
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so an oversized image is refused before memory is spent on its
    // pixels.
    if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels)) {
        log::Error("Pixmap: cannot decode image ({})", stbi_failure_reason());
        return std::nullopt;
    }
    // maxSide can only tighten the limit. kMaxSide still applies, so the Pixmap built below is
    // never refused and matches stb's buffer.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w > maxSide || h > maxSide) {
        log::Error("Pixmap: refused to decode a {}x{} image", w, h);
        return std::nullopt;
    }
    // The final 4 makes stb return RGBA whatever the file holds; channels still receives the
    // file's own count.
    stbi_uc* data =
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) {
        log::Error("Pixmap: cannot decode image ({})", stbi_failure_reason());
        return std::nullopt;
    }
    Pixmap out(w, h);
    for (std::size_t i = 0; i < out.pixels_.size(); ++i) {
        const stbi_uc* p = data + i * 4;
        out.pixels_[i] = {Premultiply(p[0], p[3]), Premultiply(p[1], p[3]), Premultiply(p[2], p[3]), p[3]};
    }
    stbi_image_free(data);
    return out;
}

std::optional<Pixmap> Pixmap::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Error("Pixmap: cannot open '{}'", path.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto image = Decode(bytes);
    // Decode has logged the cause but does not know the path, so this second message names the
    // file.
    if (!image) log::Error("Pixmap: '{}' is not a readable image", path.string());
    return image;
}

std::vector<std::uint8_t> Pixmap::EncodePng() const {
    if (empty()) {
        log::Error("Pixmap: cannot encode an empty image as PNG");
        return {};
    }
    // PNG stores straight alpha, so the colours are divided back in a copy and the image stays
    // unchanged.
    std::vector<std::uint8_t> straight(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba8 p = pixels_[i];
        straight[i * 4 + 0] = Unpremultiply(p.r, p.a);
        straight[i * 4 + 1] = Unpremultiply(p.g, p.a);
        straight[i * 4 + 2] = Unpremultiply(p.b, p.a);
        straight[i * 4 + 3] = p.a;
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, straight.data(), width_ * 4)) {
        log::Error("Pixmap: PNG encoding of a {}x{} image failed", width_, height_);
        return {};
    }
    return png;
}

std::vector<std::uint8_t> Pixmap::EncodeJpeg(int quality) const {
    if (empty()) {
        log::Error("Pixmap: cannot encode an empty image as JPEG");
        return {};
    }
    // Premultiplied colour is the colour over black.
    std::vector<std::uint8_t> rgb(pixels_.size() * 3);
    // Dropping alpha is enough: half-transparent white, stored as 128 in each channel, becomes mid
    // grey.
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        rgb[i * 3 + 0] = pixels_[i].r;
        rgb[i * 3 + 1] = pixels_[i].g;
        rgb[i * 3 + 2] = pixels_[i].b;
    }
    std::vector<std::uint8_t> jpeg;
    const int q = quality < 1 ? 1 : quality > 100 ? 100 : quality;
    if (!stbi_write_jpg_to_func(AppendBytes, &jpeg, width_, height_, 3, rgb.data(), q)) {
        log::Error("Pixmap: JPEG encoding of a {}x{} image failed", width_, height_);
        return {};
    }
    return jpeg;
}

bool Pixmap::SavePng(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) return false;
    // Written beside the target and renamed, so that a failed write never leaves half a file behind.
    std::filesystem::path partial = path;
    // The suffix keeps the temporary file in the target's directory, so the rename does not cross
    // file systems.
    partial += ".part";
    {
        // The inner scope closes the stream, flushing its buffer, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            log::Error("Pixmap: cannot write '{}'", path.string());
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        log::Error("Pixmap: cannot write '{}' ({})", path.string(), ec.message());
        // Reuses ec, so the rename's message has to be logged first.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace engine
