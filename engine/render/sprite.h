#pragma once
// A sprite: a rectangle of a texture with a pivot and a size in world units.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;  // pixels, top-left origin within the texture
    constexpr bool operator==(const RectI&) const = default;
};

struct Sprite {
    std::string name;
    TexturePtr texture;
    RectI rect;                 // the whole texture when w == 0
    Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom-left of the rect
    float pixelsPerUnit = 100;  // world size = pixels / pixelsPerUnit
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 means a plain sprite.
    float borderL = 0, borderB = 0, borderR = 0, borderT = 0;

    RectI Rect() const;
    Vec2 PixelSize() const;  // native size in pixels
    Vec2 WorldSize() const { return PixelSize() / pixelsPerUnit; }
    bool sliced() const { return borderL + borderB + borderR + borderT > 0; }

    // Texture coordinates of the rect's top-left and bottom-right corners (0..1, top-left origin).
    Vec2 UvMin() const;
    Vec2 UvMax() const;

    static std::shared_ptr<const Sprite> FromTexture(TexturePtr texture, std::string name = {},
                                                     float pixelsPerUnit = 100);
    // A part of an atlas. A rect that leaves the texture is clipped to it (and logged).
    static std::shared_ptr<const Sprite> FromRect(TexturePtr texture, RectI rect, std::string name = {},
                                                  Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
