#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Splits a length into a start border, a stretched middle and an end border; borders that do not fit
// shrink in proportion, as a nine-sliced panel smaller than its corners does.
void SliceEdges(float start, float length, float borderStart, float borderEnd, float out[4]) {
    const float borders = borderStart + borderEnd;
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    out[0] = start;
    out[1] = start + borderStart * shrink;
    out[2] = start + length - borderEnd * shrink;
    out[3] = start + length;
}

}  // namespace

Vec2 SpriteRenderer::LocalSize() const {
    if (drawMode == SpriteDrawMode::Sliced) return size;
    return sprite ? sprite->WorldSize() : Vec2{};
}

void SpriteRenderer::Emit(RenderContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    const Vec2 drawn = LocalSize();
    if (drawn.x == 0 || drawn.y == 0) return;

    const Mat4 world = transform().LocalToWorld();
    const Mat4 toScreen = ctx.camera.WorldToScreenMatrix() * world;
    const Vec2 origin{-sprite->pivot.x * drawn.x, -sprite->pivot.y * drawn.y};
    const Vec2 uvMin = sprite->UvMin(), uvMax = sprite->UvMax();

    // Grid lines of the cells: one cell when simple, three by three when sliced. Texture v grows
    // downwards, so the bottom row of cells takes the bottom of the rect.
    float xs[4], ys[4], us[4], vs[4];
    int cells = 1;
    if (drawMode == SpriteDrawMode::Sliced && sprite->sliced()) {
        const float ppu = sprite->pixelsPerUnit;
        const float texW = static_cast<float>(sprite->texture->width());
        const float texH = static_cast<float>(sprite->texture->height());
        SliceEdges(origin.x, drawn.x, sprite->borderL / ppu, sprite->borderR / ppu, xs);
        SliceEdges(origin.y, drawn.y, sprite->borderB / ppu, sprite->borderT / ppu, ys);
        us[0] = uvMin.x, us[1] = uvMin.x + sprite->borderL / texW, us[2] = uvMax.x - sprite->borderR / texW;
        us[3] = uvMax.x;
        vs[0] = uvMax.y, vs[1] = uvMax.y - sprite->borderB / texH, vs[2] = uvMin.y + sprite->borderT / texH;
        vs[3] = uvMin.y;
        cells = 3;
    } else {
        xs[0] = origin.x, xs[1] = origin.x + drawn.x;
        ys[0] = origin.y, ys[1] = origin.y + drawn.y;
        us[0] = uvMin.x, us[1] = uvMax.x;
        vs[0] = uvMax.y, vs[1] = uvMin.y;
    }
    const float mirrorX = flipX ? -1.0f : 1.0f, mirrorY = flipY ? -1.0f : 1.0f;

    Vertex vertices[9 * 6];
    std::size_t count = 0;
    auto corner = [&](int i, int j) {
        const Vec3 p = toScreen.TransformPoint({xs[i] * mirrorX, ys[j] * mirrorY, 0});
        return Vertex{{p.x, p.y}, color, {us[i], vs[j]}};
    };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;  // a border of nothing
            const Vertex bl = corner(i, j), br = corner(i + 1, j), tr = corner(i + 1, j + 1),
                         tl = corner(i, j + 1);
            for (const Vertex& v : {bl, br, tr, bl, tr, tl})
                vertices[count++] = v;
        }
    if (count == 0) return;
    ctx.list.Add(KeyAt(ctx, world.Translation()), sprite->texture, vertices, count);
}

}  // namespace engine
