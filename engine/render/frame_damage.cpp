#include "engine/render/frame_damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// How far ahead in the last frame a command is looked for: a few commands added or removed between
// two matches are common; a search over the whole list for each command is not worth it.
constexpr std::size_t kLookAhead = 48;

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    // Eight bytes a step: a frame's vertices are hashed whole every frame.
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        h = (h ^ word) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

// The pixels a command can cover: every pixel whose centre lies in its triangles' bounds, within its
// clip and the screen.
PixelRect BoundsOf(const DrawCommand& c, const Vertex* v, std::size_t count, int width, int height) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) continue;
        x0 = std::min<double>(x0, v[i].position.x);
        x1 = std::max<double>(x1, v[i].position.x);
        const double top = height - static_cast<double>(v[i].position.y);
        y0 = std::min(y0, top);
        y1 = std::max(y1, top);
    }
    if (c.clip) {
        x0 = std::max<double>(x0, c.clip->x);
        x1 = std::min<double>(x1, c.clip->x + c.clip->w);
        y0 = std::max<double>(y0, height - static_cast<double>(c.clip->y + c.clip->h));
        y1 = std::min<double>(y1, height - static_cast<double>(c.clip->y));
    }
    if (!(x0 < x1) || !(y0 < y1)) return {};
    // One pixel of margin beyond the floor and ceiling: snapping to subpixels never reaches further.
    const auto lo = [](double v, int max) {
        return static_cast<int>(std::clamp(std::floor(v) - 1, 0.0, double(max)));
    };
    const auto hi = [](double v, int max) {
        return static_cast<int>(std::clamp(std::ceil(v) + 1, 0.0, double(max)));
    };
    return {lo(x0, width), lo(y0, height), hi(x1, width), hi(y1, height)};
}

}  // namespace

PixelRect JoinRects(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

namespace {

// Past this many rectangles, TightenRects first joins them on a coarse grid: joining by waste compares
// every pair at each step.
constexpr std::size_t kMaxRectsJoinedByWaste = 64;

long long OverlapArea(const PixelRect& a, const PixelRect& b) {
    return PixelRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}
        .area();
}

// The pixels the join of the two covers that neither of them does.
long long JoinWaste(const PixelRect& a, const PixelRect& b) {
    return JoinRects(a, b).area() - a.area() - b.area() + OverlapArea(a, b);
}

// The parts of `r` outside `cut`: up to four, the rows above and below it whole, the rest beside it.
void Subtract(const PixelRect& r, const PixelRect& cut, std::vector<PixelRect>& out) {
    if (OverlapArea(r, cut) == 0) {
        out.push_back(r);
        return;
    }
    const int y0 = std::max(r.y0, cut.y0), y1 = std::min(r.y1, cut.y1);
    if (r.y0 < y0) out.push_back({r.x0, r.y0, r.x1, y0});
    if (y1 < r.y1) out.push_back({r.x0, y1, r.x1, r.y1});
    if (r.x0 < cut.x0) out.push_back({r.x0, y0, cut.x0, y1});
    if (cut.x1 < r.x1) out.push_back({cut.x1, y0, r.x1, y1});
}

}  // namespace

void TightenRects(std::vector<PixelRect>& rects, std::size_t limit) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    if (rects.size() > kMaxRectsJoinedByWaste) {
        // Very many (a screen full of particles): first one rectangle for each cell of a coarse grid
        // over them all, holding the ones whose centre falls in it, so that joining by waste stays cheap.
        PixelRect all;
        for (const PixelRect& r : rects)
            all = JoinRects(all, r);
        constexpr int kColumns = 4, kRows = 8;
        PixelRect cells[kColumns * kRows];
        for (const PixelRect& r : rects) {
            const long long cx = (static_cast<long long>(r.x0) + r.x1) / 2 - all.x0;
            const long long cy = (static_cast<long long>(r.y0) + r.y1) / 2 - all.y0;
            const int column =
                static_cast<int>(std::min<long long>(kColumns - 1, cx * kColumns / (all.x1 - all.x0)));
            const int row = static_cast<int>(std::min<long long>(kRows - 1, cy * kRows / (all.y1 - all.y0)));
            PixelRect& cell = cells[row * kColumns + column];
            cell = JoinRects(cell, r);
        }
        rects.clear();
        for (const PixelRect& cell : cells)
            if (!cell.empty()) rects.push_back(cell);
    }
    const std::size_t n = rects.size();
    if (n < 2) return;
    // The waste of joining each pair, kept up to date as pairs are joined.
    std::vector<long long> waste(n * n, 0);
    std::vector<char> alive(n, 1);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            waste[i * n + j] = JoinWaste(rects[i], rects[j]);
    for (std::size_t count = n; count > 1; --count) {
        std::size_t bestI = 0, bestJ = 0;
        long long best = -1;
        for (std::size_t i = 0; i < n; ++i) {
            if (!alive[i]) continue;
            for (std::size_t j = i + 1; j < n; ++j)
                if (alive[j] && (best < 0 || waste[i * n + j] < best)) {
                    best = waste[i * n + j];
                    bestI = i;
                    bestJ = j;
                }
        }
        if (best > 0 && count <= limit) break;
        rects[bestI] = JoinRects(rects[bestI], rects[bestJ]);
        alive[bestJ] = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (alive[k] && k != bestI)
                waste[std::min(k, bestI) * n + std::max(k, bestI)] = JoinWaste(rects[k], rects[bestI]);
    }
    std::vector<PixelRect> joined;
    for (std::size_t i = 0; i < n; ++i)
        if (alive[i]) joined.push_back(rects[i]);
    rects.clear();
    std::vector<PixelRect> pieces, cut;
    for (const PixelRect& r : joined) {
        pieces.assign(1, r);
        const std::size_t before = rects.size();
        for (std::size_t k = 0; k < before && !pieces.empty(); ++k) {
            cut.clear();
            for (const PixelRect& piece : pieces)
                Subtract(piece, rects[k], cut);
            pieces.swap(cut);
        }
        rects.insert(rects.end(), pieces.begin(), pieces.end());
    }
}

void FrameDamage::Record(const DrawList& list, int width, int height) {
    nextCommands_.clear();
    nextVertices_.clear();
    const auto& source = list.vertices();
    for (const DrawCommand& c : list.commands()) {
        const std::size_t first = std::min<std::size_t>(c.firstVertex, source.size());
        const std::size_t end =
            std::min<std::size_t>(source.size(), std::size_t{c.firstVertex} + c.vertexCount);
        Command recorded;
        recorded.texture = c.texture ? c.texture->id() : 0;
        recorded.clipped = c.clip.has_value();
        if (c.clip) recorded.clip = *c.clip;
        recorded.firstVertex = static_cast<std::uint32_t>(nextVertices_.size());
        recorded.vertexCount = static_cast<std::uint32_t>(end - first);
        std::uint64_t h = 0xcbf29ce484222325ull;
        h = Mix(h, &recorded.texture, sizeof recorded.texture);
        if (recorded.clipped) h = Mix(h, &recorded.clip, sizeof recorded.clip);
        if (end > first) h = Mix(h, source.data() + first, (end - first) * sizeof(Vertex));
        recorded.hash = h;
        recorded.bounds = BoundsOf(c, source.data() + first, end - first, width, height);
        nextVertices_.insert(nextVertices_.end(), source.begin() + first, source.begin() + end);
        nextCommands_.push_back(recorded);
    }
}

bool FrameDamage::Same(const Command& a, const Command& b) const {
    if (a.hash != b.hash || a.texture != b.texture || a.vertexCount != b.vertexCount ||
        a.clipped != b.clipped)
        return false;
    if (a.clipped && std::memcmp(&a.clip, &b.clip, sizeof a.clip) != 0) return false;
    return a.vertexCount == 0 || std::memcmp(&vertices_[a.firstVertex], &nextVertices_[b.firstVertex],
                                             a.vertexCount * sizeof(Vertex)) == 0;
}

void FrameDamage::Add(std::size_t index, const PixelRect& r) {
    if (!r.empty()) changes_.push_back({index, r});
}

PixelRect FrameDamage::OpaqueTexels(const Texture& texture) {
    if (const auto it = opaqueTexels_.find(texture.id()); it != opaqueTexels_.end()) return it->second;
    if (opaqueTexels_.size() > kMaxOpaqueTextures) opaqueTexels_.clear();  // ids are never given twice
    // Row by row, the run of opaque texels above each column; the largest rectangle under that
    // skyline ends at this row.
    const Pixmap& p = texture.pixels();
    const int w = p.width(), h = p.height();
    std::vector<int> above(static_cast<std::size_t>(w) + 1, 0), stack;
    PixelRect best;
    for (int y = 0; y < h; ++y) {
        const Rgba8* row = p.pixels().data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            above[static_cast<std::size_t>(x)] = row[x].a == 255 ? above[static_cast<std::size_t>(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            const int height = above[static_cast<std::size_t>(x)];  // 0 past the last column
            while (!stack.empty() && above[static_cast<std::size_t>(stack.back())] >= height) {
                const int top = above[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (static_cast<long long>(top) * (x - left) > best.area())
                    best = {left, y + 1 - top, x, y + 1};
            }
            stack.push_back(x);
        }
    }
    opaqueTexels_[texture.id()] = best;
    return best;
}

namespace {

// The pixels of one quad (two triangles tiling an axis-aligned rectangle) that it draws at full alpha:
// those whose centre lies inside it, and, when textured, whose samples all come from `texels` (with a
// margin of texels and a pixel for rounding). Empty for anything else.
PixelRect OpaqueQuad(const Vertex* v, bool textured, const PixelRect& texels, int texW, int texH, int width,
                     int height) {
    for (int i = 1; i < 6; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(Color)) != 0) return {};
    if (Rgba8::FromColor(v[0].color).a != 255) return {};
    float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return {};
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (!(x0 < x1) || !(y0 < y1)) return {};
    // Each vertex on a corner; each triangle on three corners, the two leaving out opposite ones.
    int corners[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const bool right = v[i].position.x == x1, top = v[i].position.y == y1;
        if ((!right && v[i].position.x != x0) || (!top && v[i].position.y != y0)) return {};
        corners[i / 3] |= 1 << (int{right} | int{top} << 1);
    }
    const auto leftOut = [](int mask) {
        const int missing = ~mask & 15;
        return missing != 0 && (missing & (missing - 1)) == 0
                   ? std::countr_zero(static_cast<unsigned>(missing))
                   : -1;
    };
    const int a = leftOut(corners[0]), b = leftOut(corners[1]);
    if (a < 0 || b < 0 || (a ^ b) != 3) return {};
    double xa = x0, xb = x1, ya = y0, yb = y1;
    if (textured) {
        // Texture coordinates that follow x alone and y alone.
        float u[2] = {NAN, NAN}, t[2] = {NAN, NAN};
        for (int i = 0; i < 6; ++i) {
            const int side = v[i].position.x == x1, level = v[i].position.y == y1;
            if (std::isnan(u[side])) u[side] = v[i].uv.x;
            if (std::isnan(t[level])) t[level] = v[i].uv.y;
            if (u[side] != v[i].uv.x || t[level] != v[i].uv.y) return {};
        }
        // Where along an axis the samples (bilinear reads the texel at floor(c) and the next one, c
        // being the coordinate less half a texel) stay inside [lo, hi] texels.
        constexpr int kMargin = 2;
        const auto span = [](double from, double to, double c0, double c1, int size, int lo, int hi,
                             double& a, double& b) {
            const double first = lo + kMargin, last = hi - 1 - kMargin;
            if (last < first) return false;
            const double s0 = c0 * size - 0.5, s1 = c1 * size - 0.5;
            if (s0 == s1) return s0 >= first && s0 <= last;
            const double p = from + (first - s0) / (s1 - s0) * (to - from);
            const double q = from + (last - s0) / (s1 - s0) * (to - from);
            a = std::max(from, std::min(p, q));
            b = std::min(to, std::max(p, q));
            return a < b;
        };
        if (!span(x0, x1, u[0], u[1], texW, texels.x0, texels.x1, xa, xb)) return {};
        if (!span(y0, y1, t[0], t[1], texH, texels.y0, texels.y1, ya, yb)) return {};
    }
    // Pixel centres inside, a pixel in from each side; rows count from the top.
    const int c0 = static_cast<int>(std::ceil(xa - 0.5)) + 1, c1 = static_cast<int>(std::floor(xb - 0.5));
    const int r0 = static_cast<int>(std::ceil(height - 0.5 - yb)) + 1,
              r1 = static_cast<int>(std::floor(height - 0.5 - ya));
    return {std::max(c0, 0), std::max(r0, 0), std::min(c1, width), std::min(r1, height)};
}

}  // namespace

PixelRect FrameDamage::OpaqueArea(const DrawList& list, std::size_t index, int width, int height) {
    const DrawCommand& c = list.commands()[index];
    const auto& vertices = list.vertices();
    const std::size_t first = std::min<std::size_t>(c.firstVertex, vertices.size());
    const std::size_t end =
        std::min<std::size_t>(vertices.size(), std::size_t{c.firstVertex} + c.vertexCount);
    if (end - first < 6) return {};
    PixelRect texels;
    int texW = 0, texH = 0;
    if (c.texture) {
        // Art not painted yet is left to be painted when it is first drawn.
        if (!c.texture->painted() || c.texture->pixels().empty()) return {};
        texels = OpaqueTexels(*c.texture);
        if (texels.empty()) return {};
        texW = c.texture->width();
        texH = c.texture->height();
    }
    PixelRect best;
    for (std::size_t g = first; g + 6 <= end; g += 6) {
        const PixelRect r = OpaqueQuad(&vertices[g], c.texture != nullptr, texels, texW, texH, width, height);
        if (r.area() > best.area()) best = r;
    }
    if (c.clip && !best.empty()) {
        const PixelRect clip{
            static_cast<int>(std::ceil(c.clip->x)) + 1,
            static_cast<int>(std::ceil(height - static_cast<double>(c.clip->y + c.clip->h))) + 1,
            static_cast<int>(std::floor(c.clip->x + c.clip->w)) - 1,
            static_cast<int>(std::floor(height - static_cast<double>(c.clip->y))) - 1};
        best = {std::max(best.x0, clip.x0), std::max(best.y0, clip.y0), std::min(best.x1, clip.x1),
                std::min(best.y1, clip.y1)};
    }
    return best.empty() ? PixelRect{} : best;
}

void FrameDamage::Occlude(const DrawList& list, int width, int height) {
    // Matched commands above the lowest change that hide enough to be worth cutting out.
    occluders_.clear();
    const std::size_t lowest = changes_.empty() ? matched_.size() : changes_.front().index;
    for (std::size_t j = lowest; j < matched_.size(); ++j) {
        if (!matched_[j]) continue;
        const PixelRect area = OpaqueArea(list, j, width, height);
        if (area.area() >= kMinOccluderPixels) occluders_.push_back({j, area});
    }
    // The largest few do nearly all the hiding.
    if (occluders_.size() > kMaxOccluders) {
        std::nth_element(occluders_.begin(), occluders_.begin() + kMaxOccluders, occluders_.end(),
                         [](const Occluder& a, const Occluder& b) { return a.area.area() > b.area.area(); });
        occluders_.resize(kMaxOccluders);
    }
    for (const Change& change : changes_) {
        pieces_.assign(1, change.bounds);
        // A command that went, placed at the index of the next one kept, lay under that one too.
        for (const Occluder& o : occluders_) {
            if (o.index < change.index) continue;
            cut_.clear();
            for (const PixelRect& piece : pieces_)
                Subtract(piece, o.area, cut_);
            pieces_.swap(cut_);
            if (pieces_.empty()) break;
        }
        damage_.insert(damage_.end(), pieces_.begin(), pieces_.end());
    }
}

// Rectangles that barely differ (a sprite's old and new place) become one, and the rest are kept apart
// (cards falling apart stay apart, instead of one box over all of them).
void FrameDamage::Simplify(int width, int height) {
    TightenRects(damage_, kMaxRects);
    long long area = 0;
    for (const PixelRect& r : damage_)
        area += r.area();
    if (static_cast<double>(area) > kWholeScreenShare * width * height)
        damage_.assign(1, {0, 0, width, height});
}

const std::vector<PixelRect>& FrameDamage::Update(const DrawList& list, Color clear, int width, int height) {
    damage_.clear();
    changes_.clear();
    Record(list, width, height);
    hadFrameBefore_ = valid_ && clear == clear_ && width == width_ && height == height_;
    if (!hadFrameBefore_) {
        if (width > 0 && height > 0) damage_.push_back({0, 0, width, height});
    } else {
        // commands_ holds the frame before, nextCommands_ this one.
        matched_.assign(nextCommands_.size(), 0);
        std::size_t cursor = 0;
        for (std::size_t index = 0; index < nextCommands_.size(); ++index) {
            const Command& now = nextCommands_[index];
            const std::size_t limit = std::min(commands_.size(), cursor + kLookAhead);
            std::size_t found = cursor;
            while (found < limit && !Same(commands_[found], now))
                ++found;
            if (found == limit) {
                Add(index, now.bounds);
                continue;
            }
            matched_[index] = 1;
            for (; cursor < found; ++cursor)
                Add(index, commands_[cursor].bounds);
            cursor = found + 1;
        }
        for (; cursor < commands_.size(); ++cursor)
            Add(nextCommands_.size(), commands_[cursor].bounds);
        Occlude(list, width, height);
        Simplify(width, height);
    }
    commands_.swap(nextCommands_);
    vertices_.swap(nextVertices_);
    clear_ = clear;
    width_ = width;
    height_ = height;
    valid_ = true;
    return damage_;
}

}  // namespace engine
