#pragma once
// The rasterizer's wide span loops: several pixels a step, with the very arithmetic of its per-pixel
// code (premultiplied source-over, bilinear weights in 1/256, rounded division by 255), so they give
// the same bits. Pixels are packed r | g << 8 | b << 16 | a << 24.
#include <cstddef>
#include <cstdint>

#include "engine/render/pixmap.h"

namespace engine::raster_spans {

// Composes `src` over dst[0, count) and returns how many pixels it did: all of them, but for spans of
// fewer than four pixels, which the caller shades. (Without SSE2 neither loop does anything and both
// return 0.)
std::size_t OverConstant(Rgba8* dst, std::size_t count, std::uint32_t src);

// Bilinear samples at texel coordinates (16.16) s + k * ds, t + k * dt, each multiplied channel by
// channel by `tint` unless it is opaque white, composed over dst[k]. The caller guarantees that every
// sample and its right and lower neighbours lie inside the texture (no clamping) and that the
// texture is less than 32768 texels wide and high. Returns how many pixels it did, as OverConstant.
std::size_t OverBilinear(Rgba8* dst, std::size_t count, const Rgba8* texels, int texWidth, std::int64_t s,
                         std::int64_t t, std::int64_t ds, std::int64_t dt, std::uint32_t tint);

// A whole span whose first and last pixels may sample past the texture's edges (clamped into it, as
// the per-pixel code does); pixels [innerFirst, innerLast] need no clamping and take OverBilinear's
// loop. The texture is less than 32768 texels a side. Declines (false, nothing drawn) without AVX2,
// under four pixels, or with coordinates beyond 2^30; else shades all of dst[0, count).
bool OverBilinearClamped(Rgba8* dst, std::size_t count, const Rgba8* texels, int texWidth, int texHeight,
                         std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt, std::uint32_t tint,
                         std::int64_t innerFirst, std::int64_t innerLast);

// Whether the wide loops run with the processor's newer instructions (the same results either way).
bool UsesAvx2();

}  // namespace engine::raster_spans
