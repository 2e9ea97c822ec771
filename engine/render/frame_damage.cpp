#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// How far ahead in the last frame a command is looked for: a few commands added or removed between
// two matches are common; a search over the whole list for each command is not worth it.
constexpr std::size_t kLookAhead = 48;

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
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
    if (r.empty()) return;
    damage_.push_back(r);
    changes_.push_back({index, r});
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
            for (; cursor < found; ++cursor)
                Add(index, commands_[cursor].bounds);
            cursor = found + 1;
        }
        for (; cursor < commands_.size(); ++cursor)
            Add(nextCommands_.size(), commands_[cursor].bounds);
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
