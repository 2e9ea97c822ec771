#include "engine/render/damage_painter.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// How far ahead in this frame a baked command is looked for: a few commands that come or go below the
// base's top (a spark under the dim) are common; the whole list is not searched for each one.
constexpr std::size_t kLookAhead = 48;

std::size_t VertexEnd(const DrawList& list, const DrawCommand& c) {
    return std::min<std::size_t>(list.vertices().size(), std::size_t{c.firstVertex} + c.vertexCount);
}

std::size_t VertexStart(const DrawList& list, const DrawCommand& c) {
    return std::min<std::size_t>(c.firstVertex, list.vertices().size());
}

PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void Fill(Pixmap& target, const PixelRect& r, Rgba8 colour) {
    for (int y = r.y0; y < r.y1; ++y) {
        Rgba8* row = target.pixels().data() + static_cast<std::size_t>(y) * target.width();
        std::fill(row + r.x0, row + r.x1, colour);
    }
}

// The pixels of `r` from one picture of the screen to another.
void Copy(const Pixmap& from, Pixmap& to, const PixelRect& r) {
    for (int y = r.y0; y < r.y1; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * to.width() + r.x0;
        std::memcpy(to.pixels().data() + at, from.pixels().data() + at,
                    static_cast<std::size_t>(r.x1 - r.x0) * sizeof(Rgba8));
    }
}

}  // namespace

void DamagePainter::Resize(int width, int height) {
    if (width == image_.width() && height == image_.height()) return;
    image_ = Pixmap(std::max(0, width), std::max(0, height));
    base_ = Pixmap();
    floorImage_ = Pixmap();
    baked_ = 0;
    floor_ = 0;
    bakedCommands_.clear();
    vertices_.clear();
    framesCounted_ = 0;
    damage_.Invalidate();
}

void DamagePainter::Invalidate() {
    damage_.Invalidate();
}

void DamagePainter::Record(const DrawList& list, std::size_t commands) {
    bakedCommands_.clear();
    vertices_.clear();
    for (std::size_t k = 0; k < commands; ++k) {
        const DrawCommand& c = list.commands()[k];
        Baked b;
        b.texture = c.texture ? c.texture->id() : 0;
        b.clipped = c.clip.has_value();
        if (c.clip) b.clip = *c.clip;
        const std::size_t first = VertexStart(list, c), end = VertexEnd(list, c);
        b.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        b.vertexCount = static_cast<std::uint32_t>(end - first);
        b.bounds = damage_.CommandBounds(k);
        vertices_.insert(vertices_.end(), list.vertices().begin() + static_cast<std::ptrdiff_t>(first),
                         list.vertices().begin() + static_cast<std::ptrdiff_t>(end));
        bakedCommands_.push_back(b);
    }
}

bool DamagePainter::SameAsBaked(const Baked& b, const DrawList& list, std::size_t index) const {
    const DrawCommand& c = list.commands()[index];
    const std::size_t first = VertexStart(list, c), end = VertexEnd(list, c);
    if (b.texture != (c.texture ? c.texture->id() : 0) || b.clipped != c.clip.has_value() ||
        b.vertexCount != end - first)
        return false;
    if (b.clipped && std::memcmp(&b.clip, &*c.clip, sizeof b.clip) != 0) return false;
    return b.vertexCount == 0 || std::memcmp(&vertices_[b.firstVertex], &list.vertices()[first],
                                             b.vertexCount * sizeof(Vertex)) == 0;
}

void DamagePainter::Draw(const DrawList& list, std::size_t first, std::size_t end, Pixmap& target,
                         const PixelRect& region) {
    end = std::min(end, list.commands().size());
    // A command only draws inside its bounds: runs of those that reach the region are drawn together.
    for (std::size_t k = first; k < end;) {
        if (Overlap(damage_.CommandBounds(k), region).empty()) {
            ++k;
            continue;
        }
        std::size_t run = k;
        for (; run < end; ++run) {
            const long long shaded = Overlap(damage_.CommandBounds(run), region).area();
            if (shaded == 0) break;
            counts_.shaded += shaded;
        }
        DrawCommandsInRegion(list, k, run, target, region);
        k = run;
    }
}

void DamagePainter::Bake(const DrawList& list, Color clear, std::size_t commands, std::size_t floor) {
    baked_ = std::min(commands, list.commands().size());
    floor_ = std::min(floor, baked_);
    if (floor_ == baked_) floor_ = 0;  // nothing above it would be repaired over it
    baseClear_ = clear;
    Record(list, baked_);
    if (floor_ == 0) floorImage_ = Pixmap();
    if (baked_ == 0) {
        base_ = Pixmap();
        return;
    }
    const PixelRect whole{0, 0, image_.width(), image_.height()};
    if (base_.width() != image_.width() || base_.height() != image_.height())
        base_ = Pixmap(image_.width(), image_.height());
    if (floor_ > 0) {
        if (floorImage_.width() != image_.width() || floorImage_.height() != image_.height())
            floorImage_ = Pixmap(image_.width(), image_.height());
        floorImage_.Fill(Rgba8::FromColor(clear));
        Draw(list, 0, floor_, floorImage_, whole);
        std::copy(floorImage_.pixels().begin(), floorImage_.pixels().end(), base_.pixels().begin());
    } else {
        base_.Fill(Rgba8::FromColor(clear));
    }
    Draw(list, floor_, baked_, base_, whole);
}

void DamagePainter::Repair(const DrawList& list, Color clear) {
    if (clear != baseClear_) {
        Bake(list, clear, baked_, floor_);
        return;
    }
    stale_.clear();
    const auto stale = [&](const PixelRect& r) {
        if (!r.empty()) stale_.push_back(r);
    };
    // The baked commands are looked for in this frame in order, as FrameDamage matches frames: one not
    // found went or changed (its old pixels are stale), and one of this frame passed over on the way
    // came or changed below the base's top (its new pixels are). The base then holds this frame's
    // commands up to the last baked one found, and as many more as went unfound after it.
    const std::size_t n = list.commands().size();
    // The floor's commands must all be found where they were, or the floor no longer holds them.
    std::size_t cursor = 0, unfoundAtTop = 0;
    bool floorHolds = true;
    for (std::size_t i = 0; i < bakedCommands_.size(); ++i) {
        const Baked& b = bakedCommands_[i];
        const std::size_t limit = std::min(n, cursor + kLookAhead);
        std::size_t found = cursor;
        while (found < limit && !SameAsBaked(b, list, found))
            ++found;
        if (i < floor_ && found != i) floorHolds = false;
        if (found == limit) {
            stale(b.bounds);
            ++unfoundAtTop;
            continue;
        }
        unfoundAtTop = 0;
        for (; cursor < found; ++cursor)
            stale(damage_.CommandBounds(cursor));
        cursor = found + 1;
    }
    // Baked commands at the top that changed (a still hill that shifts once) stay in the base as this
    // frame has them.
    for (const std::size_t top = std::min(n, cursor + unfoundAtTop); cursor < top; ++cursor)
        stale(damage_.CommandBounds(cursor));
    if (!floorHolds) {
        floor_ = 0;
        floorImage_ = Pixmap();
    }
    if (stale_.empty()) return;  // every baked command found, in place
    TightenRects(stale_, FrameDamage::kMaxRects);
    long long area = 0;
    for (const PixelRect& r : stale_)
        area += r.area();
    // Much of it changed (a new screen): painted whole, if anything of it is left.
    if (static_cast<double>(area) > kWholeRepairShare * base_.width() * base_.height()) {
        Bake(list, clear, cursor, floor_);
        return;
    }
    baked_ = cursor;
    // Where a baked layer moved, the base is drawn again from the clear colour up, as a whole raster
    // of those layers draws it there: from the floor's copy of the still layers at the bottom, when
    // there is one.
    const Rgba8 background = Rgba8::FromColor(clear);
    for (const PixelRect& r : stale_) {
        if (floor_ > 0)
            Copy(floorImage_, base_, r);
        else
            Fill(base_, r, background);
        Draw(list, floor_, baked_, base_, r);
        counts_.repaired += r.area();
    }
    Record(list, baked_);
}

// The cost of a frame with a base of the first p commands, in shaded pixels: the layers above it shade
// their bounds within the damage (over a copy of the base), and each change below p is repaired in the
// base by every command below p that reaches it. Moving layers under still ones that cover much (a dim
// over the whole level scene) are worth keeping in the base; a moving layer with nothing still above it
// is not (its repair costs what drawing it costs, plus the layers under it).
void DamagePainter::Choose(const DrawList& list, Color clear, const std::vector<PixelRect>& damage) {
    if (!damage_.comparedWithFrameBefore()) return;  // a first frame says nothing of what moves
    // A frame of very many changes (a burst of particles) is left out: its costs take long to add up.
    if (damage_.changes().size() > kMaxChangesCounted) return;
    const std::size_t n = list.commands().size();
    std::vector<double>& cost = frameCost_;
    cost.assign(n + 1, 0.0);
    long long shown = 0;
    for (const PixelRect& r : damage)
        shown += r.area();
    for (std::size_t p = n; p-- > 0;) {
        long long shaded = 0;
        for (const PixelRect& r : damage)
            shaded += Overlap(damage_.CommandBounds(p), r).area();
        cost[p] = cost[p + 1] + static_cast<double>(shaded);
    }
    for (std::size_t p = 1; p <= n; ++p)
        cost[p] += kCopyCost * static_cast<double>(shown);
    // Repair draws the union of the changes: two that overlap are counted as their join where that
    // adds fewer pixels than counting their overlap twice (the old and the new place of a sprite).
    const auto repaired = [&](const PixelRect& r, std::size_t below) {
        double shaded = kCopyCost * static_cast<double>(r.area());
        for (std::size_t j = 0; j < below; ++j)
            shaded += static_cast<double>(Overlap(damage_.CommandBounds(j), r).area());
        return shaded;
    };
    const std::vector<FrameDamage::Change>& changes = damage_.changes();
    stale_.clear();
    double repair = 0;
    std::size_t next = 0;
    for (std::size_t p = 0;; ++p) {
        cost[p] += repair;
        if (p == n) break;
        for (; next < changes.size() && changes[next].index <= p; ++next) {
            PixelRect joined = changes[next].bounds;
            for (std::size_t i = 0; i < stale_.size();) {
                const PixelRect both = JoinRects(stale_[i], joined);
                const long long overlap = Overlap(stale_[i], joined).area();
                if (both.area() - stale_[i].area() - joined.area() + overlap >= overlap) {
                    ++i;
                    continue;
                }
                joined = both;
                repair -= repaired(stale_[i], p);
                stale_.erase(stale_.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            }
            repair += repaired(joined, p);
            stale_.push_back(joined);
        }
        for (const PixelRect& r : stale_)
            repair += static_cast<double>(Overlap(damage_.CommandBounds(p), r).area());
    }

    // How many commands at the bottom no change reached, frame by frame: a floor for the base.
    const std::size_t still = changes.empty() ? n : changes.front().index;
    if (framesCounted_ == 0) {
        costs_ = cost;
        costInUse_ = 0;
        stillCounted_.clear();
    } else {
        costs_.resize(std::min(costs_.size(), cost.size()));
        for (std::size_t p = 0; p < costs_.size(); ++p)
            costs_[p] += cost[p];
    }
    stillCounted_.push_back(still);
    costInUse_ += cost[std::min(baked_, n)];
    if (++framesCounted_ < kChooseAfterFrames) return;
    framesCounted_ = 0;
    // A base of p commands gets a floor of the ones that kept still in every frame counted, when the
    // ones above them moved in most frames (else its repairs are too few to pay for the copy).
    const auto floorFor = [&](std::size_t p) -> std::size_t {
        const std::size_t floor = *std::min_element(stillCounted_.begin(), stillCounted_.end());
        const auto moved =
            std::count_if(stillCounted_.begin(), stillCounted_.end(), [&](std::size_t s) { return s < p; });
        return 2 * moved > static_cast<long>(stillCounted_.size()) ? floor : 0;
    };
    const std::size_t best =
        static_cast<std::size_t>(std::min_element(costs_.begin(), costs_.end()) - costs_.begin());
    // Baking paints the base's layers whole once: it must pay for itself within as many frames again.
    double bake = kCopyCost * static_cast<double>(image_.width()) * image_.height();
    for (std::size_t j = 0; j < std::min(best, n); ++j)
        bake += static_cast<double>(damage_.CommandBounds(j).area());
    const double saved = costInUse_ - costs_[best];
    if (best == baked_ || saved <= bake || saved <= 0.1 * costInUse_) {
        // The base stays; it gets a floor, or a higher one (a floor is dropped when one of its layers
        // changes), once that pays.
        if (const std::size_t floor = floorFor(baked_); floor > floor_ && floor < baked_)
            Bake(list, clear, baked_, floor);
        return;
    }
    // Commands that come and go shift the indices from frame to frame: this frame's own costs near the
    // summed choice say where exactly its base ends.
    std::size_t chosen = std::min(best, n);
    for (std::size_t p = best > 3 ? best - 3 : 0; p <= std::min(n, best + 3); ++p)
        if (cost[p] < cost[chosen]) chosen = p;
    Bake(list, clear, chosen, floorFor(chosen));
}

const std::vector<PixelRect>& DamagePainter::Paint(const DrawList& list, Color clear) {
    const std::vector<PixelRect>& rects = damage_.Update(list, clear, image_.width(), image_.height());
    if (rects.empty()) return rects;
    if (baked_ > 0) Repair(list, clear);
    Choose(list, clear, rects);
    const Rgba8 background = Rgba8::FromColor(clear);
    const PixelRect screen{0, 0, image_.width(), image_.height()};
    for (const PixelRect& damaged : rects) {
        const PixelRect r = Overlap(damaged, screen);
        if (r.empty()) continue;
        counts_.shown += r.area();
        ++counts_.rects;
        if (baked_ == 0) {
            Fill(image_, r, background);
        } else {
            Copy(base_, image_, r);
        }
        Draw(list, baked_, list.commands().size(), image_, r);
    }
    return rects;
}

}  // namespace engine
