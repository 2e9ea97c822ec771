#include "engine/render/raster_spans.h"

#include <algorithm>
#include <bit>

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

[[gnu::always_inline]] inline __m128i LoadPair(const void* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

// A coordinate at four pixels in a row, in 32-bit lanes (the callers keep it below 2^31).
[[gnu::always_inline]] inline __m128i Lanes(std::int64_t start, std::int64_t step) {
    return _mm_setr_epi32(static_cast<int>(start), static_cast<int>(start + step),
                          static_cast<int>(start + 2 * step), static_cast<int>(start + 3 * step));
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
    __m128i s4 = Lanes(s, ds), t4 = Lanes(t, dt);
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
// Four pixels' coordinates (16.16), each twice, [0 0 1 1 | 2 2 3 3]: in that form a weight (bits 8 to 15)
// reaches the four 16-bit lanes of its pixel with shifts alone, leaving the shuffle units to the texels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Doubled(__m128i v) {
    return _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(v), _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3));
}
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i WeightOf(__m256i doubled) {
    const __m256i w = _mm256_and_si256(_mm256_srli_epi32(doubled, 8), _mm256_set1_epi32(0xff));
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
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

[[gnu::always_inline]] inline std::uint32_t Load32(const Rgba8* p) {
    return std::bit_cast<std::uint32_t>(*p);
}

// Tints four samples [0 1 | 2 3] if asked and composes them over dst[0, 4): opaque ones replace what
// is there and clear ones leave it, as source-over gives.
template <bool kTinted>
[[gnu::target("avx2"), gnu::always_inline]] inline void Compose(__m256i sample, __m256i tint, Rgba8* dst) {
    if constexpr (kTinted) sample = Div255(_mm256_mullo_epi16(sample, tint));
    __m128i* out = reinterpret_cast<__m128i*>(dst);
    const __m128i src = Narrow(sample);
    if (_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_or_si128(src, _mm_set1_epi32(0x00ffffff)), _mm_set1_epi32(-1))) == 0xffff) {
        _mm_storeu_si128(out, src);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(src, _mm_setzero_si128())) == 0xffff) return;
    _mm_storeu_si128(out, Narrow(Over(sample, _mm256_cvtepu8_epi16(_mm_loadu_si128(out)))));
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
    const __m256i tintLanes = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    __m128i s4 = Lanes(s, ds), t4 = Lanes(t, dt);
    const __m128i ds4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(ds * 4)));
    const __m128i dt4 = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(dt * 4)));
    __m256i s8 = Doubled(s4), t8 = Doubled(t4);
    const __m256i ds8 = _mm256_broadcastsi128_si256(ds4), dt8 = _mm256_broadcastsi128_si256(dt4);
    const __m128i high = _mm_set1_epi32(static_cast<int>(0xffff0000u));
    const __m128i stride = _mm_set1_epi32(texWidth | 1 << 16);
    const std::size_t below = static_cast<std::size_t>(texWidth);
    for (std::size_t k = 0; k < groups; k += 4) {
        const __m256i fx = WeightOf(s8), fy = WeightOf(t8);
        const __m128i index =
            _mm_madd_epi16(_mm_or_si128(_mm_and_si128(s4, high), _mm_srli_epi32(t4, 16)), stride);
        s4 = _mm_add_epi32(s4, ds4);
        t4 = _mm_add_epi32(t4, dt4);
        s8 = _mm256_add_epi32(s8, ds8);
        t8 = _mm256_add_epi32(t8, dt8);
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
        __m256i sample = Bilinear(top, bottom, fx, fy);
        Compose<kTinted>(sample, tintLanes, dst + k);
    }
    return groups;
}

// Along an upright span the texel row and its weight stay the same, so each texel column is mixed
// down the rows once, into `mixed`, and each pixel then only mixes two of those across. The same
// arithmetic in the same order as the general loop, so the same results. Chunks of pixels keep the
// columns they need on the stack; only spans of at most four texels a pixel come here.
constexpr std::size_t kRowChunk = 128;
constexpr std::int64_t kRowMaxStep = 4 * 65536;  // texels a pixel, 16.16
constexpr std::size_t kMixedColumns = 4 * kRowChunk + 4;

template <bool kTinted>
[[gnu::target("avx2")]] std::size_t OverBilinearRowAvx2(Rgba8* dst, std::size_t count, const Rgba8* texels,
                                                        int texWidth, std::int64_t s, std::int64_t t,
                                                        std::int64_t ds, std::uint32_t tint) {
    const std::size_t groups = count / 4 * 4;
    if (groups == 0) return 0;
    const __m256i tintLanes = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    const Rgba8* top = texels + static_cast<std::size_t>(t >> 16) * static_cast<std::size_t>(texWidth);
    const Rgba8* bottom = top + texWidth;
    const short fy = static_cast<short>((t >> 8) & 0xff);
    const __m256i wy = _mm256_set1_epi16(fy), gy = _mm256_set1_epi16(static_cast<short>(256 - fy));
    const __m128i wy1 = _mm256_castsi256_si128(wy), gy1 = _mm256_castsi256_si128(gy);
    const __m128i ds4 = _mm_set1_epi32(static_cast<int>(ds * 4));
    const __m256i ds8 = _mm256_broadcastsi128_si256(ds4);
    alignas(32) std::uint32_t mixed[kMixedColumns];  // packed pixels, left unset: each chunk fills its own
    for (std::size_t k = 0; k < groups; k += kRowChunk) {
        const std::size_t n = std::min(kRowChunk, groups - k);
        const std::int64_t first = s + static_cast<std::int64_t>(k) * ds;
        const std::int64_t last = first + static_cast<std::int64_t>(n - 1) * ds;
        const std::int64_t x0 = std::min(first, last) >> 16;
        const std::size_t columns = static_cast<std::size_t>((std::max(first, last) >> 16) - x0 + 2);
        // Down the rows: (top * (256 - fy) + bottom * fy) >> 8 for each column, four at a time.
        std::size_t c = 0;
        for (; c + 4 <= columns; c += 4) {
            const __m256i a =
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x0 + c)));
            const __m256i b =
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x0 + c)));
            const __m256i m =
                _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, gy), _mm256_mullo_epi16(b, wy)), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + c), Narrow(m));
        }
        for (; c < columns; ++c) {
            const __m128i a = _mm_cvtepu8_epi16(_mm_cvtsi32_si128(static_cast<int>(Load32(top + x0 + c))));
            const __m128i b = _mm_cvtepu8_epi16(_mm_cvtsi32_si128(static_cast<int>(Load32(bottom + x0 + c))));
            const __m128i m =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, gy1), _mm_mullo_epi16(b, wy1)), 8);
            mixed[c] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(m, m)));
        }
        // Across: (left * (256 - fx) + right * fx) >> 8 for each pixel, from the mixed columns.
        const std::int64_t from = first - x0 * 65536;
        __m128i s4 = _mm_setr_epi32(static_cast<int>(from), static_cast<int>(from + ds),
                                    static_cast<int>(from + 2 * ds), static_cast<int>(from + 3 * ds));
        __m256i s8 = Doubled(s4);
        for (std::size_t j = 0; j < n; j += 4) {
            const __m256i wx = WeightOf(s8);
            const __m128i index = _mm_srli_epi32(s4, 16);
            s4 = _mm_add_epi32(s4, ds4);
            s8 = _mm256_add_epi32(s8, ds8);
            const std::uint32_t* p0 = mixed + _mm_cvtsi128_si32(index);
            const std::uint32_t* p1 = mixed + _mm_extract_epi32(index, 1);
            const std::uint32_t* p2 = mixed + _mm_extract_epi32(index, 2);
            const std::uint32_t* p3 = mixed + _mm_extract_epi32(index, 3);
            const __m256i pairs = _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_unpacklo_epi32(LoadPair(p0), LoadPair(p1))),
                _mm_unpacklo_epi32(LoadPair(p2), LoadPair(p3)), 1);
            const __m256i zero = _mm256_setzero_si256();
            const __m256i gx = _mm256_sub_epi16(_mm256_set1_epi16(256), wx);
            const __m256i sample =
                _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(pairs, zero), gx),
                                                   _mm256_mullo_epi16(_mm256_unpackhi_epi8(pairs, zero), wx)),
                                  8);
            Compose<kTinted>(sample, tintLanes, dst + k + j);
        }
    }
    return groups;
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m128i Inside(__m128i v, __m128i last) {
    return _mm_min_epi32(_mm_max_epi32(v, _mm_setzero_si128()), last);
}

// Four pixels [k, k + 4) whose texels may reach past the texture's edges: each of the four texels is
// clamped into the texture on its own and fetched alone, as the per-pixel code clamps them.
template <bool kTinted>
[[gnu::target("avx2")]] void OverBilinearClampedGroup(Rgba8* dst, const Rgba8* texels, int texWidth,
                                                      int texHeight, std::int64_t s, std::int64_t t,
                                                      std::int64_t ds, std::int64_t dt, std::uint32_t tint) {
    const __m128i s4 = Lanes(s, ds), t4 = Lanes(t, dt);
    const __m128i one = _mm_set1_epi32(1);
    const __m128i lastX = _mm_set1_epi32(texWidth - 1), lastY = _mm_set1_epi32(texHeight - 1);
    const __m128i x = _mm_srai_epi32(s4, 16), y = _mm_srai_epi32(t4, 16);
    const __m128i x0 = Inside(x, lastX), x1 = Inside(_mm_add_epi32(x, one), lastX);
    const __m128i width = _mm_set1_epi32(texWidth);
    const __m128i row0 = _mm_mullo_epi32(Inside(y, lastY), width);
    const __m128i row1 = _mm_mullo_epi32(Inside(_mm_add_epi32(y, one), lastY), width);
    const int* base = reinterpret_cast<const int*>(texels);
    const __m128i t00 = _mm_i32gather_epi32(base, _mm_add_epi32(row0, x0), 4);
    const __m128i t01 = _mm_i32gather_epi32(base, _mm_add_epi32(row0, x1), 4);
    const __m128i t10 = _mm_i32gather_epi32(base, _mm_add_epi32(row1, x0), 4);
    const __m128i t11 = _mm_i32gather_epi32(base, _mm_add_epi32(row1, x1), 4);
    const __m256i top = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(t00, t01)),
                                                _mm_unpackhi_epi64(t00, t01), 1);
    const __m256i bottom = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(t10, t11)),
                                                   _mm_unpackhi_epi64(t10, t11), 1);
    const __m256i tintLanes = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(tint)));
    Compose<kTinted>(Bilinear(top, bottom, WeightOf(Doubled(s4)), WeightOf(Doubled(t4))), tintLanes, dst);
}

bool DetectAvx2() {
    __builtin_cpu_init();  // may run before the constructors that would do it
    return __builtin_cpu_supports("avx2");
}
const bool kHasAvx2 = DetectAvx2();

std::size_t OverBilinearGroups(Rgba8* dst, std::size_t count, const Rgba8* texels, int texWidth,
                               std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt,
                               std::uint32_t tint) {
    const bool avx2 = UsesAvx2();
    if (avx2 && dt == 0 && ds >= -kRowMaxStep && ds <= kRowMaxStep)
        return tint == 0xffffffffu ? OverBilinearRowAvx2<false>(dst, count, texels, texWidth, s, t, ds, tint)
                                   : OverBilinearRowAvx2<true>(dst, count, texels, texWidth, s, t, ds, tint);
    if (tint == 0xffffffffu)
        return avx2 ? OverBilinearAvx2<false>(dst, count, texels, texWidth, s, t, ds, dt, tint)
                    : OverBilinearBody<false>(dst, count, texels, texWidth, s, t, ds, dt, tint);
    return avx2 ? OverBilinearAvx2<true>(dst, count, texels, texWidth, s, t, ds, dt, tint)
                : OverBilinearBody<true>(dst, count, texels, texWidth, s, t, ds, dt, tint);
}

// The last pixels of a span that do not make a group of four: the group ending at the span's end is
// shaded over a copy, and only its last pixels (not yet composed) are kept.
template <class Shade>
std::size_t WithTail(Rgba8* dst, std::size_t count, std::size_t done, Shade shade) {
    const std::size_t rest = count - done;
    if (rest == 0 || count < 4) return done;
    Rgba8 group[4];
    std::copy(dst + count - 4, dst + count, group);
    shade(group, count - 4);
    std::copy(group + 4 - rest, group + 4, dst + done);
    return count;
}

}  // namespace

std::size_t OverConstant(Rgba8* dst, std::size_t count, std::uint32_t src) {
    const auto shade = [&](Rgba8* out, std::size_t) {
        return UsesAvx2() ? OverConstantAvx2(out, 4, src) : OverConstantBody(out, 4, src);
    };
    const std::size_t done =
        UsesAvx2() ? OverConstantAvx2(dst, count, src) : OverConstantBody(dst, count, src);
    return WithTail(dst, count, done, shade);
}

std::size_t OverBilinear(Rgba8* dst, std::size_t count, const Rgba8* texels, int texWidth, std::int64_t s,
                         std::int64_t t, std::int64_t ds, std::int64_t dt, std::uint32_t tint) {
    const std::size_t done = OverBilinearGroups(dst, count, texels, texWidth, s, t, ds, dt, tint);
    return WithTail(dst, count, done, [&](Rgba8* out, std::size_t from) {
        const auto k = static_cast<std::int64_t>(from);
        return OverBilinearGroups(out, 4, texels, texWidth, s + k * ds, t + k * dt, ds, dt, tint);
    });
}

bool OverBilinearClamped(Rgba8* dst, std::size_t count, const Rgba8* texels, int texWidth, int texHeight,
                         std::int64_t s, std::int64_t t, std::int64_t ds, std::int64_t dt, std::uint32_t tint,
                         std::int64_t innerFirst, std::int64_t innerLast) {
    if (!UsesAvx2() || count < 4) return false;
    // 32-bit lanes hold every coordinate of the span, its texel indices and their neighbours.
    constexpr std::int64_t kLimit = std::int64_t{1} << 30;
    const auto n = static_cast<std::int64_t>(count);
    for (const std::int64_t v : {s, s + (n - 1) * ds, t, t + (n - 1) * dt})
        if (v < -kLimit || v > kLimit) return false;
    const auto clamped = [&](std::size_t k) {
        const auto at = static_cast<std::int64_t>(k);
        if (tint == 0xffffffffu)
            OverBilinearClampedGroup<false>(dst + k, texels, texWidth, texHeight, s + at * ds, t + at * dt,
                                            ds, dt, tint);
        else
            OverBilinearClampedGroup<true>(dst + k, texels, texWidth, texHeight, s + at * ds, t + at * dt, ds,
                                           dt, tint);
    };
    // Shades [from, to) with the clamping loop; a last part under four pixels as a group ending at `to`
    // over a copy, keeping only the pixels not yet composed.
    const auto clampedRange = [&](std::size_t from, std::size_t to) {
        std::size_t k = from;
        for (; k + 4 <= to; k += 4)
            clamped(k);
        if (k == to) return;
        Rgba8 group[4];
        std::copy(dst + to - 4, dst + to, group);
        const auto at = static_cast<std::int64_t>(to - 4);
        if (tint == 0xffffffffu)
            OverBilinearClampedGroup<false>(group, texels, texWidth, texHeight, s + at * ds, t + at * dt, ds,
                                            dt, tint);
        else
            OverBilinearClampedGroup<true>(group, texels, texWidth, texHeight, s + at * ds, t + at * dt, ds,
                                           dt, tint);
        std::copy(group + 4 - (to - k), group + 4, dst + k);
    };
    const std::int64_t first = std::max<std::int64_t>(innerFirst, 0);
    const std::int64_t last = std::min<std::int64_t>(innerLast, n - 1);
    if (first > last) {
        clampedRange(0, count);
        return true;
    }
    // The groups that hold a clamped pixel at the start, the unclamped groups after them, then the rest.
    const auto head = std::min<std::size_t>(count, static_cast<std::size_t>((first + 3) / 4 * 4));
    std::size_t middleEnd = head;
    if (static_cast<std::int64_t>(head) <= last) {
        const auto at = static_cast<std::int64_t>(head);
        middleEnd += OverBilinearGroups(dst + head, static_cast<std::size_t>(last + 1 - at), texels, texWidth,
                                        s + at * ds, t + at * dt, ds, dt, tint);
    }
    clampedRange(0, head);
    clampedRange(middleEnd, count);
    return true;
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
bool OverBilinearClamped(Rgba8*, std::size_t, const Rgba8*, int, int, std::int64_t, std::int64_t,
                         std::int64_t, std::int64_t, std::uint32_t, std::int64_t, std::int64_t) {
    return false;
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
