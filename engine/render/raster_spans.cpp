#include "engine/render/raster_spans.h"

#include "engine/core/process_reset.h"
#include "engine/render/raster_reference.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {
namespace raster_spans {
namespace {
int baselineDepth = 0;  // BaselineSpans alive
CORVANE_RESET_AT_START(baselineDepth);
}  // namespace

#if defined(__SSE2__)
namespace {

// Pixels sit in 16-bit lanes, two to a register: [r g b a r g b a].

[[gnu::always_inline]] inline __m128i Div255(__m128i x) {  // rounded x / 255 for x in 0..65535
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
[[gnu::always_inline]] inline __m128i SpreadAlpha(__m128i p) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xff), 0xff);
}

// Source-over, saturating per channel (a texel brighter than its alpha does not spill).
[[gnu::always_inline]] inline __m128i Over(__m128i src, __m128i dst) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), SpreadAlpha(src));
    return _mm_add_epi16(Div255(_mm_mullo_epi16(dst, keep)), src);
}

// Bilinear weights of four pixels, one per 32-bit lane (0..255), as 16-bit lanes for pixels 0, 1 and 2, 3.
[[gnu::always_inline]] inline void Spread(__m128i w, __m128i& w01, __m128i& w23) {
    const __m128i pairs = _mm_packs_epi32(w, w);               // w0 w1 w2 w3 w0 w1 w2 w3
    const __m128i doubled = _mm_unpacklo_epi16(pairs, pairs);  // w0 w0 w1 w1 w2 w2 w3 w3
    w01 = _mm_unpacklo_epi32(doubled, doubled);
    w23 = _mm_unpackhi_epi32(doubled, doubled);
}

// Rows first, then columns, (a * (256 - f) + b * f) >> 8 each time: the rasterizer's order.
[[gnu::always_inline]] inline __m128i Bilinear(__m128i top, __m128i bottom, __m128i fx, __m128i fy) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(256);
    const __m128i gx = _mm_sub_epi16(one, fx), gy = _mm_sub_epi16(one, fy);
    // top holds texel (x0, y0) of both pixels, then (x1, y0); bottom the same one row down.
    const __m128i left = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), gy),
                                                      _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), fy)),
                                        8);
    const __m128i right = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(top, zero), gy),
                                                       _mm_mullo_epi16(_mm_unpackhi_epi8(bottom, zero), fy)),
                                         8);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, gx), _mm_mullo_epi16(right, fx)), 8);
}

[[gnu::always_inline]] inline __m128i LoadPair(const Rgba8* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

[[gnu::always_inline]] inline std::size_t OverConstantBody(Rgba8* dst, std::size_t count, std::uint32_t src) {
    const std::size_t groups = count / 4 * 4;
    if (src == 0) return groups;
    if (src >> 24 == 255) {
        const __m128i fill = _mm_set1_epi32(static_cast<int>(src));
        for (std::size_t k = 0; k < groups; k += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), fill);
        return groups;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), SpreadAlpha(s));
    for (std::size_t k = 0; k < groups; k += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(dst + k);
        const __m128i d = _mm_loadu_si128(p);
        const __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)), s);
        const __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)), s);
        _mm_storeu_si128(p, _mm_packus_epi16(lo, hi));
    }
    return groups;
}

template <bool kTinted>
[[gnu::always_inline]] inline std::size_t OverBilinearBody(Rgba8* dst, std::size_t count, const Rgba8* texels,
                                                           int texWidth, std::int64_t s, std::int64_t t,
                                                           std::int64_t ds, std::int64_t dt,
                                                           std::uint32_t tint) {
    const std::size_t groups = count / 4 * 4;
    if (groups == 0) return 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i tintLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    // Inside the texture every coordinate is below 2^31, so 32-bit lanes hold them; the step of four
    // may wrap, but the sums it gives at shaded pixels are in range again, and exact.
    auto lanes = [](std::int64_t start, std::int64_t step) {
        return _mm_setr_epi32(static_cast<int>(start), static_cast<int>(start + step),
                              static_cast<int>(start + 2 * step), static_cast<int>(start + 3 * step));
    };
    __m128i s4 = lanes(s, ds), t4 = lanes(t, dt);
    const __m128i ds4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(ds * 4)));
    const __m128i dt4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(dt * 4)));
    const __m128i byte = _mm_set1_epi32(0xff), high = _mm_set1_epi32(static_cast<int>(0xffff0000u));
    // y | x << 16 times w | 1 << 16, pairwise: the texel index y * w + x.
    const __m128i stride = _mm_set1_epi32(texWidth | 1 << 16);
    const std::size_t below = static_cast<std::size_t>(texWidth);
    const __m128i alphaLess = _mm_set1_epi32(0x00ffffff), ones = _mm_set1_epi32(-1);
    alignas(16) std::int32_t index[4];
    for (std::size_t k = 0; k < groups; k += 4) {
        const __m128i fx = _mm_and_si128(_mm_srli_epi32(s4, 8), byte);
        const __m128i fy = _mm_and_si128(_mm_srli_epi32(t4, 8), byte);
        _mm_store_si128(
            reinterpret_cast<__m128i*>(index),
            _mm_madd_epi16(_mm_or_si128(_mm_and_si128(s4, high), _mm_srli_epi32(t4, 16)), stride));
        s4 = _mm_add_epi32(s4, ds4);
        t4 = _mm_add_epi32(t4, dt4);
        const Rgba8* p0 = texels + index[0];
        const Rgba8* p1 = texels + index[1];
        const Rgba8* p2 = texels + index[2];
        const Rgba8* p3 = texels + index[3];
        const __m128i top01 = _mm_unpacklo_epi32(LoadPair(p0), LoadPair(p1));
        const __m128i bottom01 = _mm_unpacklo_epi32(LoadPair(p0 + below), LoadPair(p1 + below));
        const __m128i top23 = _mm_unpacklo_epi32(LoadPair(p2), LoadPair(p3));
        const __m128i bottom23 = _mm_unpacklo_epi32(LoadPair(p2 + below), LoadPair(p3 + below));
        __m128i fx01, fx23, fy01, fy23;
        Spread(fx, fx01, fx23);
        Spread(fy, fy01, fy23);
        __m128i src01 = Bilinear(top01, bottom01, fx01, fy01);
        __m128i src23 = Bilinear(top23, bottom23, fx23, fy23);
        if constexpr (kTinted) {
            src01 = Div255(_mm_mullo_epi16(src01, tintLanes));
            src23 = Div255(_mm_mullo_epi16(src23, tintLanes));
        }
        __m128i* out = reinterpret_cast<__m128i*>(dst + k);
        // Opaque samples replace what is there and clear ones leave it: source-over gives exactly that.
        const __m128i src = _mm_packus_epi16(src01, src23);
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(src, alphaLess), ones));
        if (opaque == 0xffff) {
            _mm_storeu_si128(out, src);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(src, zero)) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(out);
        _mm_storeu_si128(out, _mm_packus_epi16(Over(src01, _mm_unpacklo_epi8(d, zero)),
                                               Over(src23, _mm_unpackhi_epi8(d, zero))));
    }
    return groups;
}

// The same loops for processors with AVX2: four pixels a register, [0 1 | 2 3], the same arithmetic.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Div255(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Over(__m256i src, __m256i dst) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, 0xff), 0xff);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return _mm256_add_epi16(Div255(_mm256_mullo_epi16(dst, keep)), src);
}

// Four weights (32-bit lanes) as each pixel's in all four of its 16-bit lanes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Spread(__m128i w) {
    const __m256i wide = _mm256_cvtepu32_epi64(w);
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, 0), 0);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Bilinear(__m256i top, __m256i bottom, __m256i fx,
                                                                    __m256i fy) {
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(256);
    const __m256i gx = _mm256_sub_epi16(one, fx), gy = _mm256_sub_epi16(one, fy);
    const __m256i left =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(top, zero), gy),
                                           _mm256_mullo_epi16(_mm256_unpacklo_epi8(bottom, zero), fy)),
                          8);
    const __m256i right =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(top, zero), gy),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(bottom, zero), fy)),
                          8);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(left, gx), _mm256_mullo_epi16(right, fx)),
                             8);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m128i Narrow(__m256i p) {
    return _mm_packus_epi16(_mm256_castsi256_si128(p), _mm256_extracti128_si256(p, 1));
}

[[gnu::target("avx2")]] std::size_t OverConstantAvx2(Rgba8* dst, std::size_t count, std::uint32_t src) {
    return OverConstantBody(dst, count, src);
}

template <bool kTinted>
[[gnu::target("avx2")]] std::size_t OverBilinearAvx2(Rgba8* dst, std::size_t count, const Rgba8* texels,
                                                     int texWidth, std::int64_t s, std::int64_t t,
                                                     std::int64_t ds, std::int64_t dt, std::uint32_t tint) {
    const std::size_t groups = count / 4 * 4;
    if (groups == 0) return 0;
    const __m128i zero = _mm_setzero_si128();
    const __m256i tintLanes = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    auto lanes = [](std::int64_t start, std::int64_t step) {
        return _mm_setr_epi32(static_cast<int>(start), static_cast<int>(start + step),
                              static_cast<int>(start + 2 * step), static_cast<int>(start + 3 * step));
    };
    __m128i s4 = lanes(s, ds), t4 = lanes(t, dt);
    const __m128i ds4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(ds * 4)));
    const __m128i dt4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(dt * 4)));
    const __m128i byte = _mm_set1_epi32(0xff), high = _mm_set1_epi32(static_cast<int>(0xffff0000u));
    const __m128i stride = _mm_set1_epi32(texWidth | 1 << 16);
    const __m128i alphaLess = _mm_set1_epi32(0x00ffffff), ones = _mm_set1_epi32(-1);
    const std::size_t below = static_cast<std::size_t>(texWidth);
    for (std::size_t k = 0; k < groups; k += 4) {
        const __m128i fx = _mm_and_si128(_mm_srli_epi32(s4, 8), byte);
        const __m128i fy = _mm_and_si128(_mm_srli_epi32(t4, 8), byte);
        const __m128i index =
            _mm_madd_epi16(_mm_or_si128(_mm_and_si128(s4, high), _mm_srli_epi32(t4, 16)), stride);
        s4 = _mm_add_epi32(s4, ds4);
        t4 = _mm_add_epi32(t4, dt4);
        const Rgba8* p0 = texels + _mm_cvtsi128_si32(index);
        const Rgba8* p1 = texels + _mm_extract_epi32(index, 1);
        const Rgba8* p2 = texels + _mm_extract_epi32(index, 2);
        const Rgba8* p3 = texels + _mm_extract_epi32(index, 3);
        const __m256i top =
            _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi32(LoadPair(p0), LoadPair(p1))),
                                    _mm_unpacklo_epi32(LoadPair(p2), LoadPair(p3)), 1);
        const __m256i bottom = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_unpacklo_epi32(LoadPair(p0 + below), LoadPair(p1 + below))),
            _mm_unpacklo_epi32(LoadPair(p2 + below), LoadPair(p3 + below)), 1);
        __m256i sample = Bilinear(top, bottom, Spread(fx), Spread(fy));
        if constexpr (kTinted) sample = Div255(_mm256_mullo_epi16(sample, tintLanes));
        __m128i* out = reinterpret_cast<__m128i*>(dst + k);
        const __m128i src = Narrow(sample);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(src, alphaLess), ones)) == 0xffff) {
            _mm_storeu_si128(out, src);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(src, zero)) == 0xffff) continue;
        _mm_storeu_si128(out, Narrow(Over(sample, _mm256_cvtepu8_epi16(_mm_loadu_si128(out)))));
    }
    return groups;
}

bool DetectAvx2() {
    __builtin_cpu_init();  // may run before the constructors that would do it
    return __builtin_cpu_supports("avx2");
}
const bool kHasAvx2 = DetectAvx2();

}  // namespace

std::size_t OverConstant(Rgba8* dst, std::size_t count, std::uint32_t src) {
    const bool avx2 = UsesAvx2();
    return avx2 ? OverConstantAvx2(dst, count, src) : OverConstantBody(dst, count, src);
}

std::size_t OverBilinear(Rgba8* dst, std::size_t count, const Rgba8* texels, int texWidth, std::int64_t s,
                         std::int64_t t, std::int64_t ds, std::int64_t dt, std::uint32_t tint) {
    const bool avx2 = UsesAvx2();
    if (tint == 0xffffffffu)
        return avx2 ? OverBilinearAvx2<false>(dst, count, texels, texWidth, s, t, ds, dt, tint)
                    : OverBilinearBody<false>(dst, count, texels, texWidth, s, t, ds, dt, tint);
    return avx2 ? OverBilinearAvx2<true>(dst, count, texels, texWidth, s, t, ds, dt, tint)
                : OverBilinearBody<true>(dst, count, texels, texWidth, s, t, ds, dt, tint);
}

bool UsesAvx2() {
    return kHasAvx2 && baselineDepth == 0;
}

#else

std::size_t OverConstant(Rgba8*, std::size_t, std::uint32_t) {
    return 0;
}
std::size_t OverBilinear(Rgba8*, std::size_t, const Rgba8*, int, std::int64_t, std::int64_t, std::int64_t,
                         std::int64_t, std::uint32_t) {
    return 0;
}
bool UsesAvx2() {
    return false;
}

#endif

}  // namespace raster_spans

BaselineSpans::BaselineSpans() {
    ++raster_spans::baselineDepth;
}
BaselineSpans::~BaselineSpans() {
    --raster_spans::baselineDepth;
}

}  // namespace engine
