#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    sequence_ = 0;
}

DrawCommand& DrawList::Add(const SortKey& key, TexturePtr texture, const Vertex* vertices,
                           std::size_t count) {
    if (count % 3 != 0) {
        log::Error("DrawList: {} vertices do not make whole triangles; the last {} are dropped", count,
                   count % 3);
        count -= count % 3;
    }
    if (!vertices) count = 0;
    DrawCommand& command = commands_.emplace_back();
    command.key = key;
    // A NaN depth would break the ordering of the whole list; such a renderer sorts as if at the camera.
    if (!std::isfinite(command.key.depth)) command.key.depth = 0;
    command.key.sequence = sequence_++;
    command.texture = std::move(texture);
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.vertexCount = static_cast<std::uint32_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    return command;
}

DrawCommand& DrawList::AddQuad(const SortKey& key, TexturePtr texture, const Vec2 corners[4], Vec2 uvMin,
                               Vec2 uvMax, Color color) {
    const Vertex bl{corners[0], color, {uvMin.x, uvMax.y}};
    const Vertex br{corners[1], color, {uvMax.x, uvMax.y}};
    const Vertex tr{corners[2], color, {uvMax.x, uvMin.y}};
    const Vertex tl{corners[3], color, {uvMin.x, uvMin.y}};
    const Vertex triangles[6] = {bl, br, tr, bl, tr, tl};
    return Add(key, std::move(texture), triangles, 6);
}

void DrawList::Sort() {
    // The sequence is unique, so an unstable sort on the full key is stable and needs no buffer.
    std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        return a.key.sequence < b.key.sequence;
    });
}

}  // namespace engine
