#include "engine/render/rasterizer.h"

#include <bit>
#include <type_traits>

#include "engine/core/process_reset.h"
#include "engine/render/raster_reference.h"
#include "engine/render/raster_spans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
int referenceDepth = 0;  // ReferenceRasters alive
CORVANE_RESET_AT_START(referenceDepth);
}  // namespace

ReferenceRaster::ReferenceRaster() {
    ++referenceDepth;
}
ReferenceRaster::~ReferenceRaster() {
    --referenceDepth;
}
bool ReferenceRaster::active() {
    return referenceDepth > 0;
}

namespace {

static_assert(std::endian::native == std::endian::little,
              "pixels are handled as r | g << 8 | b << 16 | a << 24");

constexpr int kSubpixel = 256;         // positions are snapped to 1/256 pixel, so shared edges match exactly
constexpr double kMaxCoord = 1 << 20;  // pixels; farther vertices are pulled in (nothing real goes there)
constexpr double kTexelOne = 65536;    // texel coordinates are 16.16 fixed point along a span
constexpr std::uint32_t kLanes = 0x00ff00ffu;

[[gnu::always_inline]] inline std::uint32_t Load(const Rgba8& p) {
    return std::bit_cast<std::uint32_t>(p);
}

[[gnu::always_inline]] inline void Store(Rgba8& p, std::uint32_t v) {
    p = std::bit_cast<Rgba8>(v);
}

[[gnu::always_inline]] inline std::uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}

// Rounded x / 255 for x in 0..65535 (the plain path; with SSE2 the lanes version below serves).
[[maybe_unused, gnu::always_inline]] inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Two channels at a time: lanes r,b and g,a, each 16 bits wide. f is 0..256.
[[gnu::always_inline]] inline std::uint32_t Mix(std::uint32_t p0, std::uint32_t p1, std::uint32_t f) {
    const std::uint32_t rb = (((p0 & kLanes) * (256 - f) + (p1 & kLanes) * f) >> 8) & kLanes;
    const std::uint32_t ga = ((((p0 >> 8) & kLanes) * (256 - f) + ((p1 >> 8) & kLanes) * f) >> 8) & kLanes;
    return rb | (ga << 8);
}

#if defined(__SSE2__)
// All four channels at once in 16-bit lanes; the same arithmetic as the plain version below.
[[gnu::always_inline]] inline __m128i Widen(std::uint32_t p) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}
[[gnu::always_inline]] inline std::uint32_t Narrow(__m128i lanes) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}
[[gnu::always_inline]] inline __m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

// Channel by channel product, as a tint multiplies a texel.
[[gnu::always_inline]] inline std::uint32_t Modulate(std::uint32_t s, std::uint32_t c) {
#if defined(__SSE2__)
    return Narrow(Div255(_mm_mullo_epi16(Widen(s), Widen(c))));
#else
    const std::uint32_t r = Div255((s & 0xff) * (c & 0xff));
    const std::uint32_t g = Div255(((s >> 8) & 0xff) * ((c >> 8) & 0xff));
    const std::uint32_t b = Div255(((s >> 16) & 0xff) * ((c >> 16) & 0xff));
    const std::uint32_t a = Div255((s >> 24) * (c >> 24));
    return r | g << 8 | b << 16 | a << 24;
#endif
}

[[maybe_unused, gnu::always_inline]] inline std::uint32_t ScaleLanes(std::uint32_t lanes,
                                                                     std::uint32_t factor) {
    std::uint32_t x = lanes * factor + 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel times the same factor (0..255), as a fade does.
[[gnu::always_inline]] inline std::uint32_t Scale(std::uint32_t p, std::uint32_t factor) {
#if defined(__SSE2__)
    return Narrow(Div255(_mm_mullo_epi16(Widen(p), _mm_set1_epi16(static_cast<short>(factor)))));
#else
    return ScaleLanes(p & kLanes, factor) | ScaleLanes((p >> 8) & kLanes, factor) << 8;
#endif
}

// Source-over with premultiplied alpha. A texel brighter than its alpha (not premultiplied, strictly)
// saturates instead of spilling into the next channel.
[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (s == 0) return d;
    const std::uint32_t keep = 255 - sa;
#if defined(__SSE2__)
    return Narrow(
        _mm_add_epi16(Div255(_mm_mullo_epi16(Widen(d), _mm_set1_epi16(static_cast<short>(keep)))), Widen(s)));
#else
    std::uint32_t rb = ScaleLanes(d & kLanes, keep) + (s & kLanes);
    std::uint32_t ga = ScaleLanes((d >> 8) & kLanes, keep) + ((s >> 8) & kLanes);
    rb = (rb | ((rb >> 8) & 0x00010001u) * 0xff) & kLanes;
    ga = (ga | ((ga >> 8) & 0x00010001u) * 0xff) & kLanes;
    return rb | (ga << 8);
#endif
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

struct PixelBounds {
    int x0, y0, x1, y1;  // half-open, image pixels (rows top to bottom)
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

PixelBounds ClipBounds(const std::optional<ClipRect>& clip, int width, int height) {
    PixelBounds b{0, 0, width, height};
    if (!clip) return b;
    // A pixel is inside when its centre is: the rect [x, x + w) covers centres ceil(x - 0.5) onwards.
    auto first = [](double edge) { return std::ceil(edge - 0.5); };
    const double top = height - (clip->y + clip->h), bottom = height - clip->y;
    b.x0 = static_cast<int>(std::clamp(first(clip->x), 0.0, static_cast<double>(width)));
    b.x1 = static_cast<int>(std::clamp(first(clip->x + clip->w), 0.0, static_cast<double>(width)));
    b.y0 = static_cast<int>(std::clamp(first(top), 0.0, static_cast<double>(height)));
    b.y1 = static_cast<int>(std::clamp(first(bottom), 0.0, static_cast<double>(height)));
    return b;
}

struct TexView {
    const Rgba8* pixels = nullptr;
    int width = 0, height = 0;
    // Every texel this colour (packed): then any sample is exactly it, whatever the filter.
    std::optional<std::uint32_t> uniform;
};

// One edge a -> b of a triangle wound so that its inside is where every edge value is >= 0:
// value(px, py) = stepX * px + stepY * py + atOrigin, at pixel centres, in 1/256 pixel squared.
struct Edge {
    std::int64_t stepX, stepY, atOrigin, bias;

    Edge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
        const std::int64_t dx = bx - ax, dy = by - ay;
        stepX = -dy * kSubpixel;
        stepY = dx * kSubpixel;
        const std::int64_t half = kSubpixel / 2;
        atOrigin = dx * (half - ay) - dy * (half - ax);
        // Top-left rule (rows grow downwards): a pixel centre exactly on a top or left edge is
        // inside, on a bottom or right edge outside.
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        bias = topLeft ? 0 : -1;
    }

    // Narrows [lo, hi] to the pixels of row `py` on the inside of this edge.
    void Narrow(int py, std::int64_t& lo, std::int64_t& hi) const {
        const std::int64_t rowValue = stepY * py + atOrigin + bias;
        if (stepX > 0)
            lo = std::max(lo, CeilDiv(-rowValue, stepX));
        else if (stepX < 0)
            hi = std::min(hi, FloorDiv(rowValue, -stepX));
        else if (rowValue < 0)
            hi = lo - 1;
    }
};

// An attribute interpolated linearly over the triangle (orthographic drawing needs no perspective).
struct Plane {
    double atX0Y0 = 0, perX = 0, perY = 0;
    double At(double x, double y, double x0, double y0) const {
        return atX0Y0 + perX * (x - x0) + perY * (y - y0);
    }
};

struct Setup {
    double x[3], y[3];
    double det;
    Plane Of(double f0, double f1, double f2) const {
        const double d1 = f1 - f0, d2 = f2 - f0;
        const double ex1 = x[1] - x[0], ey1 = y[1] - y[0], ex2 = x[2] - x[0], ey2 = y[2] - y[0];
        return {f0, (d1 * ey2 - d2 * ey1) / det, (d2 * ex1 - d1 * ex2) / det};
    }
};

enum class Tint { None, Alpha, Constant, Varying };
enum class Sampling { Solid, Nearest, Bilinear };

struct TriangleShading {
    TexView tex;
    Plane s, t;                  // texel coordinates
    Plane color[4];              // premultiplied, 0..255, when varying
    std::uint32_t constant = 0;  // premultiplied packed colour, when constant
};

// One texel, or four mixed. Without kClamp the caller has checked that the whole span stays inside.
template <Sampling kSampling, bool kClamp>
[[gnu::always_inline]] inline std::uint32_t Sample(const TexView& tx, std::int64_t s, std::int64_t t) {
    if constexpr (kSampling == Sampling::Nearest) {
        std::int64_t x = s >> 16, y = t >> 16;
        if constexpr (kClamp) {
            x = std::clamp<std::int64_t>(x, 0, tx.width - 1);
            y = std::clamp<std::int64_t>(y, 0, tx.height - 1);
        }
        return Load(tx.pixels[static_cast<std::size_t>(y) * tx.width + static_cast<std::size_t>(x)]);
    } else {
        const std::uint32_t fx = static_cast<std::uint32_t>((s >> 8) & 0xff);
        const std::uint32_t fy = static_cast<std::uint32_t>((t >> 8) & 0xff);
        std::int64_t x0 = s >> 16, y0 = t >> 16, x1 = x0 + 1, y1 = y0 + 1;
        if constexpr (kClamp) {
            x0 = std::clamp<std::int64_t>(x0, 0, tx.width - 1);
            x1 = std::clamp<std::int64_t>(x1, 0, tx.width - 1);
            y0 = std::clamp<std::int64_t>(y0, 0, tx.height - 1);
            y1 = std::clamp<std::int64_t>(y1, 0, tx.height - 1);
        }
        const Rgba8* r0 = tx.pixels + static_cast<std::size_t>(y0) * tx.width;
        const Rgba8* r1 = tx.pixels + static_cast<std::size_t>(y1) * tx.width;
#if defined(__SSE2__)
        // Inside the texture the two texels of a row are neighbours in memory: one load each, all four
        // channels at once. Same arithmetic as below (rows first, then columns), so same results.
        if constexpr (!kClamp) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i top =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + x0)), zero);
            const __m128i bottom =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + x0)), zero);
            const __m128i column = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                              _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy)))),
                8);
            const __m128i weights = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fx)),
                                                       _mm_set1_epi16(static_cast<short>(fx)));
            const __m128i weighted = _mm_mullo_epi16(column, weights);
            const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
            return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
        }
#endif
        return Mix(Mix(Load(r0[x0]), Load(r1[x0]), fy), Mix(Load(r0[x1]), Load(r1[x1]), fy), fx);
    }
}

struct SpanStart {
    std::int64_t s = 0, t = 0, dsdx = 0, dtdx = 0;
    double channel[4] = {}, channelStep[4] = {};
};

SpanStart Advanced(SpanStart span, std::int64_t pixels) {
    span.s += span.dsdx * pixels;
    span.t += span.dtdx * pixels;
    for (int c = 0; c < 4; ++c)
        span.channel[c] += span.channelStep[c] * static_cast<double>(pixels);
    return span;
}

// As Advanced, but with the colour channels stepped pixel by pixel as ShadeSpan steps them, so a span
// entered part way reaches the same values bit for bit.
SpanStart SteppedTo(SpanStart span, std::int64_t pixels, bool varying) {
    if (!varying) return Advanced(span, pixels);
    span.s += span.dsdx * pixels;
    span.t += span.dtdx * pixels;
    for (std::int64_t k = 0; k < pixels; ++k)
        for (int c = 0; c < 4; ++c)
            span.channel[c] += span.channelStep[c];
    return span;
}

// Narrows [first, last] to the steps k at which start + step * k stays within 0..max.
void KeepInside(std::int64_t start, std::int64_t step, std::int64_t max, std::int64_t& first,
                std::int64_t& last) {
    if (step == 0) {
        if (start < 0 || start > max) last = first - 1;
        return;
    }
    if (step > 0) {
        first = std::max(first, CeilDiv(-start, step));
        last = std::min(last, FloorDiv(max - start, step));
    } else {
        first = std::max(first, CeilDiv(start - max, -step));
        last = std::min(last, FloorDiv(start, -step));
    }
}

// The colour of a varying tint along a span, rounded to bytes pixel by pixel. The plain form steps one
// channel at a time; the packed one (SSE2) two at a time, with the same IEEE operations in the same
// order (add, add a half, clamp, truncate), so the same bits.
template <bool kPacked>
struct SpanColour {
    explicit SpanColour(SpanStart& span) : span_(span) {}
    std::uint32_t Next() {
        auto byte = [&](int c) { return static_cast<int>(std::clamp(span_.channel[c] + 0.5, 0.0, 255.0)); };
        const std::uint32_t c = Pack(byte(0), byte(1), byte(2), byte(3));
        for (int k = 0; k < 4; ++k)
            span_.channel[k] += span_.channelStep[k];
        return c;
    }
    SpanStart& span_;
};

#if defined(__SSE2__)
template <>
struct SpanColour<true> {
    explicit SpanColour(const SpanStart& span)
        : rg_(_mm_loadu_pd(span.channel)),
          ba_(_mm_loadu_pd(span.channel + 2)),
          stepRg_(_mm_loadu_pd(span.channelStep)),
          stepBa_(_mm_loadu_pd(span.channelStep + 2)) {}
    std::uint32_t Next() {
        const __m128d half = _mm_set1_pd(0.5), low = _mm_setzero_pd(), high = _mm_set1_pd(255.0);
        // std::clamp(v, 0, 255) is max then min for every number (a -0 truncates to 0 either way).
        const __m128i rg = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(_mm_add_pd(rg_, half), low), high));
        const __m128i ba = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(_mm_add_pd(ba_, half), low), high));
        rg_ = _mm_add_pd(rg_, stepRg_);
        ba_ = _mm_add_pd(ba_, stepBa_);
        const __m128i words = _mm_packs_epi32(_mm_unpacklo_epi64(rg, ba), _mm_setzero_si128());
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
    __m128d rg_, ba_, stepRg_, stepBa_;
};
#endif

template <Sampling kSampling, Tint kTint, bool kClamp, bool kPacked = false>
void ShadeSpan(Rgba8* row, std::int64_t lo, std::int64_t hi, SpanStart span, const TriangleShading& sh) {
    std::int64_t s = span.s, t = span.t;
    SpanColour<kPacked> colour(span);
    for (std::int64_t px = lo; px <= hi; ++px) {
        std::uint32_t src = 0;
        if constexpr (kSampling != Sampling::Solid) {
            src = Sample<kSampling, kClamp>(sh.tex, s, t);
            s += span.dsdx;
            t += span.dtdx;
        }
        if constexpr (kTint == Tint::Varying) {
            const std::uint32_t c = colour.Next();
            src = kSampling == Sampling::Solid ? c : Modulate(src, c);
        } else if constexpr (kTint == Tint::Constant) {
            src = kSampling == Sampling::Solid ? sh.constant : Modulate(src, sh.constant);
        } else if constexpr (kTint == Tint::Alpha) {
            src = Scale(src, sh.constant >> 24);  // white at some alpha
        }
        Rgba8& dst = row[px];
        Store(dst, Over(src, Load(dst)));
    }
}

// The wide loops' tint: opaque white for none, and an alpha tint as grey at that alpha (scaling every
// channel by a is multiplying it by a).
template <Tint kTint>
std::uint32_t WideTint(const TriangleShading& sh) {
    return kTint == Tint::None    ? 0xffffffffu
           : kTint == Tint::Alpha ? (sh.constant >> 24) * 0x01010101u
                                  : sh.constant;
}

bool WideTexture(const TexView& tex) {
    return tex.width < 32768 && tex.height < 32768;
}

// ShadeSpan, with as much of the span as the wide loops can take done by them (the same bits).
template <Sampling kSampling, Tint kTint, bool kClamp>
void ShadeSpanFast(Rgba8* row, std::int64_t lo, std::int64_t hi, SpanStart span, const TriangleShading& sh) {
    if constexpr (kTint != Tint::Varying && !kClamp && kSampling != Sampling::Nearest) {
        if (referenceDepth == 0) {
            const auto count = static_cast<std::size_t>(hi - lo + 1);
            std::size_t done = 0;
            if constexpr (kSampling == Sampling::Solid) {
                done = raster_spans::OverConstant(row + lo, count, sh.constant);
            } else if (WideTexture(sh.tex)) {
                done = raster_spans::OverBilinear(row + lo, count, sh.tex.pixels, sh.tex.width, span.s,
                                                  span.t, span.dsdx, span.dtdx, WideTint<kTint>(sh));
            }
            if (done == count) return;
            span = Advanced(span, static_cast<std::int64_t>(done));
            lo += static_cast<std::int64_t>(done);
        }
    }
#if defined(__SSE2__)
    if constexpr (kTint == Tint::Varying)
        if (referenceDepth == 0) return ShadeSpan<kSampling, kTint, kClamp, true>(row, lo, hi, span, sh);
#endif
    ShadeSpan<kSampling, kTint, kClamp>(row, lo, hi, span, sh);
}

template <Sampling kSampling, Tint kTint>
void FillSpans(Pixmap& target, const PixelBounds& rows, const Edge edges[3], const Setup& setup,
               const TriangleShading& sh, int clipX0, int clipX1, int regionX0, int regionX1) {
    Rgba8* const pixels = target.pixels().data();
    const int width = target.width();
    SpanStart span;
    span.dsdx = std::llround(sh.s.perX * kTexelOne);
    span.dtdx = std::llround(sh.t.perX * kTexelOne);
    // Texel coordinates that need no clamping: bilinear also reads the next texel.
    const int margin = kSampling == Sampling::Bilinear ? 2 : 1;
    const std::int64_t maxS = (static_cast<std::int64_t>(sh.tex.width) - margin) * 65536 + 0xffff;
    const std::int64_t maxT = (static_cast<std::int64_t>(sh.tex.height) - margin) * 65536 + 0xffff;
    for (int py = rows.y0; py < rows.y1; ++py) {
        std::int64_t lo = clipX0, hi = clipX1 - 1;
        for (int e = 0; e < 3; ++e)
            edges[e].Narrow(py, lo, hi);
        if (lo > hi) continue;
        // The span starts where the whole frame's would, and only the part inside the region is
        // shaded: a region drawn again gets the very pixels the whole frame has there.
        const std::int64_t shownLo = std::max<std::int64_t>(lo, regionX0);
        const std::int64_t shownHi = std::min<std::int64_t>(hi, regionX1 - 1);
        if (shownLo > shownHi) continue;
        Rgba8* row = pixels + static_cast<std::size_t>(py) * width;
        const double cx = static_cast<double>(lo) + 0.5, cy = py + 0.5;
        if constexpr (kTint == Tint::Varying)
            for (int c = 0; c < 4; ++c) {
                span.channel[c] = sh.color[c].At(cx, cy, setup.x[0], setup.y[0]);
                span.channelStep[c] = sh.color[c].perX;
            }
        // Shades pixels [a, b] of the span (whose start is at lo), as far as they are shown.
        const auto shade = [&](auto clamp, std::int64_t a, std::int64_t b) {
            const std::int64_t from = std::max(a, shownLo), to = std::min(b, shownHi);
            if (from > to) return;
            // The segment's start as the whole frame computes it, then stepped as its shading steps.
            const SpanStart start = a == lo ? span : Advanced(span, a - lo);
            const SpanStart at = from == a ? start : SteppedTo(start, from - a, kTint == Tint::Varying);
            ShadeSpanFast<kSampling, kTint, decltype(clamp)::value>(row, from, to, at, sh);
        };
        if constexpr (kSampling == Sampling::Solid) {
            shade(std::false_type{}, lo, hi);
        } else {
            span.s = std::llround(sh.s.At(cx, cy, setup.x[0], setup.y[0]) * kTexelOne);
            span.t = std::llround(sh.t.At(cx, cy, setup.x[0], setup.y[0]) * kTexelOne);
            // Only the pixels whose texels reach past the texture's edge need clamping: usually the
            // first and last of the span, as a sprite's outer texel centres lie half a texel inside.
            const std::int64_t n = hi - lo + 1;
            std::int64_t first = 0, last = n - 1;
            KeepInside(span.s, span.dsdx, maxS, first, last);
            KeepInside(span.t, span.dtdx, maxT, first, last);
            // The wide loops take the whole shown span at once, its clamped ends included.
            if constexpr (kSampling == Sampling::Bilinear && kTint != Tint::Varying) {
                if (referenceDepth == 0 && WideTexture(sh.tex)) {
                    const SpanStart at = shownLo == lo ? span : Advanced(span, shownLo - lo);
                    if (raster_spans::OverBilinearClamped(
                            row + shownLo, static_cast<std::size_t>(shownHi - shownLo + 1), sh.tex.pixels,
                            sh.tex.width, sh.tex.height, at.s, at.t, span.dsdx, span.dtdx,
                            WideTint<kTint>(sh), lo + first - shownLo, lo + last - shownLo))
                        continue;
                }
            }
            if (first > last) {
                shade(std::true_type{}, lo, hi);
                continue;
            }
            shade(std::true_type{}, lo, lo + first - 1);
            shade(std::false_type{}, lo + first, lo + last);
            shade(std::true_type{}, lo + last + 1, hi);
        }
    }
}

template <Sampling kSampling>
void FillSpansTinted(Tint tint, Pixmap& target, const PixelBounds& rows, const Edge edges[3],
                     const Setup& setup, const TriangleShading& sh, int clipX0, int clipX1,
                     const PixelBounds& region) {
    switch (tint) {
        case Tint::None:
            return FillSpans<kSampling, Tint::None>(target, rows, edges, setup, sh, clipX0, clipX1, region.x0,
                                                    region.x1);
        case Tint::Alpha:
            return FillSpans<kSampling, Tint::Alpha>(target, rows, edges, setup, sh, clipX0, clipX1,
                                                     region.x0, region.x1);
        case Tint::Constant:
            return FillSpans<kSampling, Tint::Constant>(target, rows, edges, setup, sh, clipX0, clipX1,
                                                        region.x0, region.x1);
        case Tint::Varying:
            return FillSpans<kSampling, Tint::Varying>(target, rows, edges, setup, sh, clipX0, clipX1,
                                                       region.x0, region.x1);
    }
}

std::uint32_t Premultiplied(Color c) {
    const Rgba8 p = Rgba8::FromColor(c);
    return Pack(p.r, p.g, p.b, p.a);
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void DrawTriangle(Pixmap& target, const PixelBounds& clip, const PixelBounds& region, const Vertex* tri,
                  const TexView* tex, TextureFilter filter) {
    const int height = target.height();
    std::int64_t fx[3], fy[3];
    for (int i = 0; i < 3; ++i) {
        if (!Finite(tri[i].position)) return;
        const double x = std::clamp<double>(tri[i].position.x, -kMaxCoord, kMaxCoord);
        const double y =
            std::clamp<double>(height - static_cast<double>(tri[i].position.y), -kMaxCoord, kMaxCoord);
        fx[i] = std::llround(x * kSubpixel);
        fy[i] = std::llround(y * kSubpixel);
    }
    const std::int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fy[1] - fy[0]) * (fx[2] - fx[0]);
    if (area == 0) return;
    int order[3] = {0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);  // either winding is drawn: mirrored sprites are normal

    Setup setup;
    for (int i = 0; i < 3; ++i) {
        setup.x[i] = static_cast<double>(fx[order[i]]) / kSubpixel;
        setup.y[i] = static_cast<double>(fy[order[i]]) / kSubpixel;
    }
    setup.det = (setup.x[1] - setup.x[0]) * (setup.y[2] - setup.y[0]) -
                (setup.x[2] - setup.x[0]) * (setup.y[1] - setup.y[0]);
    const Edge edges[3] = {Edge(fx[order[0]], fy[order[0]], fx[order[1]], fy[order[1]]),
                           Edge(fx[order[1]], fy[order[1]], fx[order[2]], fy[order[2]]),
                           Edge(fx[order[2]], fy[order[2]], fx[order[0]], fy[order[0]])};

    const std::int64_t minY = std::min({fy[0], fy[1], fy[2]}), maxY = std::max({fy[0], fy[1], fy[2]});
    PixelBounds rows = clip;
    rows.y0 = static_cast<int>(
        std::max<std::int64_t>(std::max(clip.y0, region.y0), CeilDiv(minY - kSubpixel / 2, kSubpixel)));
    rows.y1 = static_cast<int>(
        std::min<std::int64_t>(std::min(clip.y1, region.y1), FloorDiv(maxY - kSubpixel / 2, kSubpixel) + 1));
    if (rows.y0 >= rows.y1) return;

    const Vertex& v0 = tri[order[0]];
    const Vertex& v1 = tri[order[1]];
    const Vertex& v2 = tri[order[2]];
    TriangleShading sh;
    const bool bilinear = filter == TextureFilter::Bilinear;
    if (tex) {
        sh.tex = *tex;
        // Bilinear samples are centred on texels; nearest takes the texel the coordinate falls in.
        const double offset = bilinear ? 0.5 : 0.0;
        auto s = [&](const Vertex& v) { return static_cast<double>(v.uv.x) * tex->width - offset; };
        auto t = [&](const Vertex& v) { return static_cast<double>(v.uv.y) * tex->height - offset; };
        sh.s = setup.Of(s(v0), s(v1), s(v2));
        sh.t = setup.Of(t(v0), t(v1), t(v2));
    }
    Tint tint = Tint::Constant;
    if (v0.color == v1.color && v0.color == v2.color) {
        sh.constant = Premultiplied(v0.color);
        if (sh.constant == 0) return;
        const std::uint32_t a = sh.constant >> 24;
        if (tex && sh.constant == 0xffffffffu)
            tint = Tint::None;
        else if (tex && sh.constant == a * 0x01010101u)
            tint = Tint::Alpha;
    } else {
        tint = Tint::Varying;
        auto channel = [](const Vertex& v, int c) {
            const float a = std::clamp(v.color.a, 0.0f, 1.0f);
            const float value = c == 0 ? v.color.r * a : c == 1 ? v.color.g * a : c == 2 ? v.color.b * a : a;
            return std::clamp(value, 0.0f, 1.0f) * 255.0;
        };
        for (int c = 0; c < 4; ++c)
            sh.color[c] = setup.Of(channel(v0, c), channel(v1, c), channel(v2, c));
    }

    // A plain-fill texture samples to its one colour, so the triangle is a solid one of that colour,
    // tinted. Modulating by opaque white leaves a colour as it is, so under white a varying tint is too.
    if (tex && tex->uniform) {
        const std::uint32_t texel = *tex->uniform;
        if (texel == 0) return;
        if (tint != Tint::Varying) {
            sh.constant = tint == Tint::None    ? texel
                          : tint == Tint::Alpha ? Scale(texel, sh.constant >> 24)
                                                : Modulate(texel, sh.constant);
            if (sh.constant == 0) return;
            return FillSpansTinted<Sampling::Solid>(Tint::Constant, target, rows, edges, setup, sh, clip.x0,
                                                    clip.x1, region);
        }
        if (texel == 0xffffffffu)
            return FillSpansTinted<Sampling::Solid>(tint, target, rows, edges, setup, sh, clip.x0, clip.x1,
                                                    region);
    }

    // Solid triangles are never left untinted: their colour is all there is.
    if (!tex)
        FillSpansTinted<Sampling::Solid>(tint, target, rows, edges, setup, sh, clip.x0, clip.x1, region);
    else if (bilinear)
        FillSpansTinted<Sampling::Bilinear>(tint, target, rows, edges, setup, sh, clip.x0, clip.x1, region);
    else
        FillSpansTinted<Sampling::Nearest>(tint, target, rows, edges, setup, sh, clip.x0, clip.x1, region);
}

}  // namespace

void Rasterize(const DrawList& list, Color clear, Pixmap& target, TextureFilter filter) {
    RasterizeRegion(list, clear, target, {0, 0, target.width(), target.height()}, filter);
}

void RasterizeRegion(const DrawList& list, Color clear, Pixmap& target, const PixelRect& area,
                     TextureFilter filter) {
    const PixelBounds region{std::clamp(area.x0, 0, target.width()), std::clamp(area.y0, 0, target.height()),
                             std::clamp(area.x1, 0, target.width()), std::clamp(area.y1, 0, target.height())};
    if (region.empty()) return;
    const Rgba8 background = Rgba8::FromColor(clear);
    for (int y = region.y0; y < region.y1; ++y) {
        Rgba8* row = target.pixels().data() + static_cast<std::size_t>(y) * target.width();
        std::fill(row + region.x0, row + region.x1, background);
    }
    DrawCommandsInRegion(list, 0, list.commands().size(), target, area, filter);
}

void DrawCommandsInRegion(const DrawList& list, std::size_t first, std::size_t end, Pixmap& target,
                          const PixelRect& area, TextureFilter filter) {
    const PixelBounds region{std::clamp(area.x0, 0, target.width()), std::clamp(area.y0, 0, target.height()),
                             std::clamp(area.x1, 0, target.width()), std::clamp(area.y1, 0, target.height())};
    if (region.empty()) return;
    const std::vector<Vertex>& vertices = list.vertices();
    const auto& commands = list.commands();
    for (std::size_t k = first; k < std::min(end, commands.size()); ++k) {
        const DrawCommand& command = commands[k];
        TexView tex;
        if (command.texture) {
            const Pixmap& image = command.texture->pixels();
            if (image.empty()) continue;
            tex = {image.pixels().data(), image.width(), image.height(), std::nullopt};
            if (referenceDepth == 0)
                if (const std::optional<Rgba8> plain = command.texture->UniformColor())
                    tex.uniform = Load(*plain);
        }
        const PixelBounds clip = ClipBounds(command.clip, target.width(), target.height());
        if (clip.empty()) continue;
        const std::size_t last =
            std::min<std::size_t>(vertices.size(), std::size_t{command.firstVertex} + command.vertexCount);
        for (std::size_t i = command.firstVertex; i + 3 <= last; i += 3)
            DrawTriangle(target, clip, region, &vertices[i], command.texture ? &tex : nullptr, filter);
    }
}

}  // namespace engine
