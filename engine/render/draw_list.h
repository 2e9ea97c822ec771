#pragma once
// One frame's drawing: triangles in screen pixels (origin bottom-left, y up), grouped into commands
// that are sorted by layer, order, then depth (far to near), then the order they were added.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
    Vec2 position;  // screen pixels, origin bottom-left
    Color color;    // straight alpha, multiplied with the texture
    Vec2 uv;        // 0..1, top-left of the texture at (0, 0)
};

struct SortKey {
    int layer = 0;               // SortingLayers::IndexOf
    int order = 0;               // order within the layer
    float depth = 0;             // camera-space distance; larger is farther and drawn first
    std::uint64_t sequence = 0;  // set by the draw list: the order of adding
};

struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin bottom-left
};

struct DrawCommand {
    SortKey key;
    TexturePtr texture;  // nullptr: solid colour
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // a multiple of 3: a triangle list
    std::optional<ClipRect> clip;
};

class DrawList {
  public:
    // Empties the list and restarts the sequence; the storage is kept for the next frame.
    void Clear();
    // Adds a triangle list; returns the command so that callers may set its clip.
    DrawCommand& Add(const SortKey& key, TexturePtr texture, const Vertex* vertices, std::size_t count);
    // A textured quad from four corners: bottom-left, bottom-right, top-right, top-left. uvMin is the
    // texture coordinate at the top-left corner and uvMax the one at the bottom-right.
    DrawCommand& AddQuad(const SortKey& key, TexturePtr texture, const Vec2 corners[4], Vec2 uvMin,
                         Vec2 uvMax, Color color);
    // Stable: commands with equal layer, order and depth keep the order they were added in.
    void Sort();
    bool empty() const { return commands_.empty(); }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }

  private:
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
