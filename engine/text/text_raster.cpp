/*
 * Paints laid-out runs of text into one premultiplied pixmap and works out a textured box for each
 * visible cluster. Each run is first drawn to a coverage map holding only alpha, once for the
 * glyphs and once more when an outline is wanted. The boxes are built alongside, widened for the
 * outline, and their union decides the size and origin of the pixmap. Only then are the coverage
 * maps blended in, outlines before fills, and the boxes turned into texture coordinates in reading
 * order.
 */
#include "engine/text/text_raster.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace engine::text {
namespace {

constexpr int kMaxTextureSide = 4096;
constexpr int kMaxOutline = 16;
// 4096 x 4096 = 16,777,216 pixels, computed in long long like the products compared with it.
constexpr long long kMaxRunPixels = static_cast<long long>(kMaxTextureSide) * kMaxTextureSide;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One run as SDL_ttf drew it: coverage only, coloured when composed.
struct Coverage {
    int x = 0, y = 0, w = 0, h = 0;  // box pixels
    std::vector<std::uint8_t> alpha;
    // The starting extremes mean no ink yet. They lose every later min and max, so a blank run
    // keeps its line's own top and bottom.
    int inkTop = INT_MAX, inkBottom = INT_MIN;  // rows with ink, box pixels, bottom inclusive
    Color color = Color::White();
};

// Returns nothing when the run is empty, too large, has no font or yields no surface; the caller
// then goes on without it. The outline is passed to OpenFace, so the outlined face comes from
// there and the steps below are the same for both passes.
std::optional<Coverage> DrawRun(const PlacedRun& run, int outline, Color color) {
    if (run.utf8.empty()) return std::nullopt;
    if (static_cast<long long>(run.width + 2 * outline) * (run.height + 2 * outline) > kMaxRunPixels) {
        log::Warn("a run of text {}x{} pixels is too large to draw; left out", run.width, run.height);
        return std::nullopt;
    }
    TTF_Font* font = OpenFace(run.face, run.size, run.bold, run.italic, outline);
    if (!font) return std::nullopt;
    ApplyRunStyle(font, run.rtl, run.script);
    // Drawn in white because only the alpha is read back; the colour is applied in Compose.
    SurfacePtr surface{TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!surface) return std::nullopt;  // nothing to draw (only zero-width characters)
    // The loop below reads each pixel as a 32-bit value with alpha in the top byte, so any other
    // format is converted first.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) {
            log::Error("text image could not be converted: {}", SDL_GetError());
            return std::nullopt;
        }
    }
    Coverage c;
    // The outlined image reaches past the plain one on each side, so its origin moves up and left:
    // a run at x 10 with outline 2 starts at 8.
    c.x = run.x - outline;
    c.y = run.top - outline;
    c.w = surface->w;
    c.h = surface->h;
    c.color = color;
    c.alpha.resize(static_cast<std::size_t>(c.w) * c.h);
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    for (int y = 0; y < c.h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel.
        const auto* row = reinterpret_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        bool ink = false;
        for (int x = 0; x < c.w; ++x) {
            std::uint32_t pixel;
            // memcpy reads the pixel without alignment or aliasing trouble.
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            const auto a = static_cast<std::uint8_t>(pixel >> 24);
            c.alpha[static_cast<std::size_t>(y) * c.w + x] = a;
            ink = ink || a != 0;
        }
        if (ink) {
            c.inkTop = std::min(c.inkTop, c.y + y);
            c.inkBottom = std::max(c.inkBottom, c.y + y);
        }
    }
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
    return c;
}

// Clamps first, then rounds to nearest: 0.5 becomes 127.5 and so 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Source-over of the coverage in its colour onto premultiplied pixels; (originX, originY) is the pixmap's
// top-left in box pixels.
void Compose(Pixmap& pixmap, const Coverage& c, int originX, int originY) {
    const Color color = c.color;
    for (int y = 0; y < c.h; ++y) {
        // Moves from box to pixmap coordinates. Whatever falls outside is skipped, which is what
        // lets a pixmap cut to the size limit be filled from uncut runs.
        const int py = c.y + y - originY;
        if (py < 0 || py >= pixmap.height()) continue;
        for (int x = 0; x < c.w; ++x) {
            const int px = c.x + x - originX;
            const std::uint8_t a = c.alpha[static_cast<std::size_t>(y) * c.w + x];
            if (a == 0 || px < 0 || px >= pixmap.width()) continue;
            const float srcA = std::clamp(color.a, 0.0f, 1.0f) * (a / 255.0f);
            Rgba8& dst = pixmap.at(px, py);
            // The stored colour is already multiplied by its alpha, so it is only scaled by what
            // the source leaves. Opaque red at coverage 51 has alpha 0.2; over opaque white it
            // gives red 255, green and blue 204, alpha 255.
            const float keep = 1.0f - srcA;
            dst.r = ToByte(color.r * srcA + dst.r / 255.0f * keep);
            dst.g = ToByte(color.g * srcA + dst.g / 255.0f * keep);
            dst.b = ToByte(color.b * srcA + dst.b / 255.0f * keep);
            dst.a = ToByte(srcA + dst.a / 255.0f * keep);
        }
    }
}

// Keeps the cluster's reading position beside its box, because boxes are gathered run by run and
// sorted only at the end.
struct OrderedQuad {
    int order = 0;
    GlyphQuad quad;
};

}  // namespace

TextImage RasterizeText(const PlacedText& placed, const TextRequest& request, int usedSize) {
    TextImage image;
    image.width = static_cast<float>(placed.width);
    image.height = static_cast<float>(placed.height);
    image.usedSize = usedSize;
    image.missingGlyphs = placed.missingGlyphs;
    // A width of 0 after clamping turns the outline off altogether.
    const int outline = request.outline ? std::clamp(request.outlineWidth, 0, kMaxOutline) : 0;

    std::vector<Coverage> fills, outlines;
    std::vector<OrderedQuad> quads;
    for (const PlacedRun& run : placed.runs) {
        std::optional<Coverage> fill = DrawRun(run, 0, run.color);
        // A run without a fill gets no outline and no boxes either.
        if (!fill) continue;
        if (outline > 0)
            if (auto drawn = DrawRun(run, outline, request.outlineColor))
                outlines.push_back(std::move(*drawn));
        const PlacedLine& line = placed.lines[static_cast<std::size_t>(run.line)];
        // The box covers the whole line height, or the ink where it sticks out. With a line from 0
        // to 40, ink rows -3 to 41 and outline 2, top is -5 and bottom is 44.
        const int top = std::min(line.top, fill->inkTop) - outline;
        const int bottom = std::max(line.top + line.height, fill->inkBottom + 1) + outline;

        // Spaces and zero-width characters lend their share of the run to the visible cluster before
        // them (or after, at the run's start), so the boxes still cover the whole image.
        std::optional<int> pendingLeft;
        // Marks where this run's boxes begin, so a leading space cannot widen the last box of the
        // previous run.
        std::size_t firstOfRun = quads.size();
        for (const ClusterBox& box : run.clusters) {
            if (!box.visible) {
                // Relies on clusters listed from left to right. In a run at x 100 with a space
                // 0-5, a letter 5-15 and a space 15-20, the letter's box starts at 100 with width
                // 15 and then grows to 20.
                if (quads.size() > firstOfRun)
                    quads.back().quad.w = static_cast<float>(run.x + box.right) - quads.back().quad.x;
                else if (!pendingLeft)
                    pendingLeft = box.left;
                continue;
            }
            GlyphQuad q;
            const int left = pendingLeft.value_or(box.left);
            pendingLeft.reset();
            q.x = static_cast<float>(run.x + left);
            q.w = static_cast<float>(box.right - left);
            q.y = static_cast<float>(top);
            q.h = static_cast<float>(bottom - top);
            q.color = run.color;
            q.sourceOffset = box.source;
            q.line = run.line;
            quads.push_back({box.order, q});
        }
        fills.push_back(std::move(*fill));
    }

    // The outline reaches past the first and last glyph of each line.
    if (outline > 0) {
        // Done after all runs are known, as a line may consist of several. A lone box at x 10,
        // width 30, with outline 2 is both ends at once and becomes x 8, width 34.
        for (std::size_t li = 0; li < placed.lines.size(); ++li) {
            GlyphQuad* leftmost = nullptr;
            GlyphQuad* rightmost = nullptr;
            for (auto& [order, q] : quads) {
                if (q.line != static_cast<int>(li)) continue;
                if (!leftmost || q.x < leftmost->x) leftmost = &q;
                if (!rightmost || q.x + q.w > rightmost->x + rightmost->w) rightmost = &q;
            }
            if (leftmost) {
                leftmost->x -= static_cast<float>(outline);
                leftmost->w += static_cast<float>(outline);
            }
            if (rightmost) rightmost->w += static_cast<float>(outline);
        }
    }

    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const auto& [order, q] : quads) {
        x0 = std::min(x0, static_cast<int>(q.x));
        y0 = std::min(y0, static_cast<int>(q.y));
        x1 = std::max(x1, static_cast<int>(q.x + q.w));
        y1 = std::max(y1, static_cast<int>(q.y + q.h));
    }
    // Nothing visible still yields a 1x1 texture, so the image has one even for blank text; the
    // laid-out size was filled in earlier.
    if (quads.empty() || x1 <= x0 || y1 <= y0) {
        image.texture = Texture::Create(Pixmap(1, 1), "text");
        return image;
    }
    if (x1 - x0 > kMaxTextureSide || y1 - y0 > kMaxTextureSide) {
        log::Warn("text image of {}x{} pixels is cut to {} a side", x1 - x0, y1 - y0, kMaxTextureSide);
        // The right and bottom are cut while the origin stays. The new x1 and y1 also trim the
        // boxes further down.
        x1 = std::min(x1, x0 + kMaxTextureSide);
        y1 = std::min(y1, y0 + kMaxTextureSide);
    }
    Pixmap pixmap(x1 - x0, y1 - y0);
    // Every outline goes down before any fill, so the outline of one run cannot cover the glyphs
    // of its neighbour.
    for (const auto& c : outlines)
        Compose(pixmap, c, x0, y0);
    for (const auto& c : fills)
        Compose(pixmap, c, x0, y0);

    const float texW = static_cast<float>(pixmap.width());
    const float texH = static_cast<float>(pixmap.height());
    // Stable, so boxes with equal order keep the sequence in which they were gathered.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    image.glyphs.reserve(quads.size());
    for (auto& [order, q] : quads) {
        // A box past the edge of a cut image is cut with it, or left out when nothing of it is left.
        q.w = std::min(q.x + q.w, static_cast<float>(x1)) - q.x;
        q.h = std::min(q.y + q.h, static_cast<float>(y1)) - q.y;
        if (q.w <= 0 || q.h <= 0) continue;
        // Texture coordinates are relative to the pixmap's corner. With x0 8, a 200 pixel wide
        // texture and a box at 58 of width 20, u runs from 0.25 to 0.35.
        q.u0 = (q.x - x0) / texW;
        q.v0 = (q.y - y0) / texH;
        q.u1 = (q.x + q.w - x0) / texW;
        q.v1 = (q.y + q.h - y0) / texH;
        image.glyphs.push_back(q);
    }
    image.textureX = static_cast<float>(x0);
    image.textureY = static_cast<float>(y0);
    image.texture = Texture::Create(std::move(pixmap), "text");
    return image;
}

}  // namespace engine::text
