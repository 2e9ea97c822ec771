#pragma once
// The software rasterizer behind the offscreen backend: draws a sorted draw list into an image.
// Triangles are textured (bilinear or nearest, clamped at the edges) and vertex-coloured, composed
// source-over with premultiplied alpha, clipped by each command's clip rect. Pixels are covered when
// their centre is inside, with the top-left rule on the edges, so triangles sharing an edge (the two
// halves of a quad, or neighbouring quads) cover every pixel along it exactly once.
#include "engine/render/draw_list.h"
#include "engine/render/pixmap.h"

namespace engine {

enum class TextureFilter { Bilinear, Nearest };

// A rectangle of image pixels, rows from the top, half-open: [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect&) const = default;
};

// Clears `target` to `clear` and draws the list over it, in the list's order.
void Rasterize(const DrawList& list, Color clear, Pixmap& target,
               TextureFilter filter = TextureFilter::Bilinear);
// The same, inside `region` only: the pixels there come out exactly as Rasterize draws them, and the
// pixels outside are left as they were (a window redraws only what changed).
void RasterizeRegion(const DrawList& list, Color clear, Pixmap& target, const PixelRect& region,
                     TextureFilter filter = TextureFilter::Bilinear);
// Draws the list's commands [first, end) over what `target` holds, inside `region` only, clearing
// nothing: over a picture of commands [0, first) it gives what drawing them all gives.
void DrawCommandsInRegion(const DrawList& list, std::size_t first, std::size_t end, Pixmap& target,
                          const PixelRect& region, TextureFilter filter = TextureFilter::Bilinear);

}  // namespace engine
