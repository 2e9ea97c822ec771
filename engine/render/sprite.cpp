/*
 * Builds sprites over a shared texture and works out their pixel rectangle and texture
 * coordinates. Both factories return null without a texture and replace an unusable scale with a
 * logged default. A rect of width 0 stands for the whole texture, and the size and coordinate
 * methods go through Rect() so that they agree on this.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"

namespace engine {
namespace {

float CheckedPixelsPerUnit(float ppu, const std::string& name) {
    // NaN fails the first test and infinity the second; WorldSize divides by this value, so zero
    // must not get through.
    if (ppu > 0 && std::isfinite(ppu)) return ppu;
    log::Error("Sprite '{}': pixels per unit must be positive (got {}); using 100", name, ppu);
    return 100;
}

}  // namespace

RectI Sprite::Rect() const {
    if (rect.w != 0 || !texture) return rect;
    return {0, 0, texture->width(), texture->height()};
}

Vec2 Sprite::PixelSize() const {
    const RectI r = Rect();
    return {static_cast<float>(r.w), static_cast<float>(r.h)};
}

Vec2 Sprite::UvMin() const {
    // An empty image has no size to divide by, so the corners fall back to the full 0..1 range.
    if (!texture || texture->pixels().empty()) return {0, 0};
    const RectI r = Rect();
    return {static_cast<float>(r.x) / texture->width(), static_cast<float>(r.y) / texture->height()};
}

Vec2 Sprite::UvMax() const {
    if (!texture || texture->pixels().empty()) return {1, 1};
    const RectI r = Rect();
    return {static_cast<float>(r.x + r.w) / texture->width(),
            static_cast<float>(r.y + r.h) / texture->height()};
}

std::shared_ptr<const Sprite> Sprite::FromTexture(TexturePtr texture, std::string name, float pixelsPerUnit) {
    if (!texture) {
        log::Error("Sprite '{}': no texture given", name);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    // The texture's name has to be read before the pointer is moved away below.
    sprite->name = name.empty() ? texture->name() : std::move(name);
    sprite->pixelsPerUnit = CheckedPixelsPerUnit(pixelsPerUnit, sprite->name);
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromRect(TexturePtr texture, RectI rect, std::string name, Vec2 pivot,
                                               float pixelsPerUnit) {
    if (!texture) {
        log::Error("Sprite '{}': no texture given", name);
        return nullptr;
    }
    // In a texture 64 wide, x -8 with w 24 gives x0 0 and x1 16, so 16 pixels remain. Using x0 as
    // the lower bound of x1 turns a negative width into 0.
    const int x0 = std::clamp(rect.x, 0, texture->width()), y0 = std::clamp(rect.y, 0, texture->height());
    const int x1 = std::clamp(rect.x + rect.w, x0, texture->width());
    const int y1 = std::clamp(rect.y + rect.h, y0, texture->height());
    const RectI clipped{x0, y0, x1 - x0, y1 - y0};
    if (clipped != rect)
        log::Error("Sprite '{}': rect {},{} {}x{} leaves its {}x{} texture; clipped", name, rect.x, rect.y,
                   rect.w, rect.h, texture->width(), texture->height());
    // A width of 0 must not reach the sprite, where Rect() would read it as the whole texture.
    if (clipped.w == 0 || clipped.h == 0) {
        log::Error("Sprite '{}': the rect is empty", name);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    sprite->rect = clipped;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = CheckedPixelsPerUnit(pixelsPerUnit, sprite->name);
    return sprite;
}

}  // namespace engine
