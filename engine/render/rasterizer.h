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

// Clears `target` to `clear` and draws the list over it, in the list's order.
void Rasterize(const DrawList& list, Color clear, Pixmap& target,
               TextureFilter filter = TextureFilter::Bilinear);

}  // namespace engine
