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

bool RectsTouch(const PixelRect& a, const PixelRect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

void MergeTouchingRects(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (RectsTouch(rects[i], rects[j])) {
                    rects[i] = JoinRects(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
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

void FrameDamage::Add(const PixelRect& r) {
    if (r.empty()) return;
    damage_.push_back(r);
}

// Touching rectangles become one; while there are too many, the two whose bounds waste the fewest
// pixels are joined (cards falling apart stay apart, instead of one box over all of them).
void FrameDamage::Simplify(int width, int height) {
    MergeTouchingRects(damage_);
    while (damage_.size() > kMaxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestWaste = -1;
        for (std::size_t i = 0; i < damage_.size(); ++i)
            for (std::size_t j = i + 1; j < damage_.size(); ++j) {
                const long long waste =
                    JoinRects(damage_[i], damage_[j]).area() - damage_[i].area() - damage_[j].area();
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
            }
        damage_[bestI] = JoinRects(damage_[bestI], damage_[bestJ]);
        damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(bestJ));
        MergeTouchingRects(damage_);
    }
    long long area = 0;
    for (const PixelRect& r : damage_)
        area += r.area();
    if (static_cast<double>(area) > kWholeScreenShare * width * height)
        damage_.assign(1, {0, 0, width, height});
}

std::size_t FrameDamage::NearlyStillPrefix(double share) const {
    // After Update, commands_ holds this frame and nextCommands_ the frame before.
    if (!hadFrameBefore_) return 0;
    const double budget = share * width_ * height_;
    long long changed = 0;
    std::size_t k = 0;
    for (; k < commands_.size() && k < nextCommands_.size(); ++k) {
        const Command& now = commands_[k];
        const Command& before = nextCommands_[k];
        if (now.hash == before.hash && now.texture == before.texture && now.vertexCount == before.vertexCount)
            continue;
        changed += JoinRects(now.bounds, before.bounds).area();
        if (static_cast<double>(changed) > budget) break;
    }
    return k;
}

const std::vector<PixelRect>& FrameDamage::Update(const DrawList& list, Color clear, int width, int height) {
    damage_.clear();
    prefix_ = 0;
    Record(list, width, height);
    hadFrameBefore_ = valid_ && clear == clear_ && width == width_ && height == height_;
    if (!hadFrameBefore_) {
        if (width > 0 && height > 0) damage_.push_back({0, 0, width, height});
    } else {
        while (prefix_ < commands_.size() && prefix_ < nextCommands_.size() &&
               Same(commands_[prefix_], nextCommands_[prefix_]))
            ++prefix_;
        std::size_t cursor = 0;
        for (const Command& now : nextCommands_) {
            const std::size_t limit = std::min(commands_.size(), cursor + kLookAhead);
            std::size_t found = cursor;
            while (found < limit && !Same(commands_[found], now))
                ++found;
            if (found == limit) {
                Add(now.bounds);
                continue;
            }
            for (; cursor < found; ++cursor)
                Add(commands_[cursor].bounds);
            cursor = found + 1;
        }
        for (; cursor < commands_.size(); ++cursor)
            Add(commands_[cursor].bounds);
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
