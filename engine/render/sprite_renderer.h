#pragma once
// Draws a sprite at its object's transform: simple (the sprite's own size) or nine-sliced to a size,
// tinted, optionally mirrored. The quad follows the full world matrix, so a card turned about y is seen
// squashed, and a negative scale mirrors it.
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    // Mirror about the object's origin (the sprite's pivot), leaving the transform alone.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units; used when sliced

    // The drawn size in local units: the sprite's world size, or `size` when sliced.
    Vec2 LocalSize() const;

    void Emit(RenderContext& ctx) override;
};

}  // namespace engine
