#include "engine/render/damage_painter.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::size_t VertexEnd(const DrawList& list, const DrawCommand& c) {
    return std::min<std::size_t>(list.vertices().size(), std::size_t{c.firstVertex} + c.vertexCount);
}

std::size_t VertexStart(const DrawList& list, const DrawCommand& c) {
    return std::min<std::size_t>(c.firstVertex, list.vertices().size());
}

}  // namespace

void DamagePainter::Resize(int width, int height) {
    if (width == image_.width() && height == image_.height()) return;
    image_ = Pixmap(std::max(0, width), std::max(0, height));
    base_ = Pixmap();
    baked_ = 0;
    bakedCommands_.clear();
    vertices_.clear();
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

bool DamagePainter::SameAsBaked(const DrawList& list, std::size_t index) const {
    const DrawCommand& c = list.commands()[index];
    const Baked& b = bakedCommands_[index];
    const std::size_t first = VertexStart(list, c), end = VertexEnd(list, c);
    if (b.texture != (c.texture ? c.texture->id() : 0) || b.clipped != c.clip.has_value() ||
        b.vertexCount != end - first)
        return false;
    if (b.clipped && std::memcmp(&b.clip, &*c.clip, sizeof b.clip) != 0) return false;
    return b.vertexCount == 0 || std::memcmp(&vertices_[b.firstVertex], &list.vertices()[first],
                                             b.vertexCount * sizeof(Vertex)) == 0;
}

void DamagePainter::Bake(const DrawList& list, Color clear, std::size_t commands) {
    baked_ = std::min(commands, list.commands().size());
    baseClear_ = clear;
    framesLonger_ = 0;
    longerPrefix_ = 0;
    Record(list, baked_);
    if (baked_ == 0) {
        base_ = Pixmap();
        return;
    }
    if (base_.width() != image_.width() || base_.height() != image_.height())
        base_ = Pixmap(image_.width(), image_.height());
    base_.Fill(Rgba8::FromColor(clear));
    DrawCommandsInRegion(list, 0, baked_, base_, {0, 0, base_.width(), base_.height()});
}

bool DamagePainter::Repair(const DrawList& list, Color clear) {
    if (clear != baseClear_ || list.commands().size() < baked_) return false;
    stale_.clear();
    long long area = 0;
    for (std::size_t k = 0; k < baked_; ++k) {
        if (SameAsBaked(list, k)) continue;
        const PixelRect r = JoinRects(bakedCommands_[k].bounds, damage_.CommandBounds(k));
        if (r.empty()) continue;
        area += r.area();
        stale_.push_back(r);
    }
    if (stale_.empty()) return true;
    if (static_cast<double>(area) > kMaxRepairShare * base_.width() * base_.height()) return false;
    MergeTouchingRects(stale_);
    // Where a baked layer moved, the base is drawn again from the clear colour up, as a whole raster
    // of those layers draws it there.
    const Rgba8 background = Rgba8::FromColor(clear);
    for (const PixelRect& r : stale_) {
        for (int y = r.y0; y < r.y1; ++y) {
            Rgba8* row = base_.pixels().data() + static_cast<std::size_t>(y) * base_.width();
            std::fill(row + r.x0, row + r.x1, background);
        }
        DrawCommandsInRegion(list, 0, baked_, base_, r);
        repaired_ += r.area();
    }
    Record(list, baked_);
    return true;
}

const std::vector<PixelRect>& DamagePainter::Paint(const DrawList& list, Color clear) {
    const std::vector<PixelRect>& rects = damage_.Update(list, clear, image_.width(), image_.height());
    if (rects.empty()) return rects;
    if (baked_ > 0 && !Repair(list, clear)) Bake(list, clear, 0);
    // The base grows to the layers that have stayed nearly still for a while.
    const std::size_t nearlyStill = damage_.NearlyStillPrefix(kBaseChangeShare);
    if (nearlyStill > baked_) {
        longerPrefix_ = framesLonger_ == 0 ? nearlyStill : std::min(longerPrefix_, nearlyStill);
        if (++framesLonger_ >= kRebakeAfterFrames) Bake(list, clear, longerPrefix_);
    } else {
        framesLonger_ = 0;
    }
    for (const PixelRect& r : rects) {
        if (baked_ == 0) {
            RasterizeRegion(list, clear, image_, r);
            continue;
        }
        for (int y = r.y0; y < r.y1; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * image_.width() + r.x0;
            std::memcpy(image_.pixels().data() + at, base_.pixels().data() + at,
                        static_cast<std::size_t>(r.x1 - r.x0) * sizeof(Rgba8));
        }
        DrawCommandsInRegion(list, baked_, list.commands().size(), image_, r);
    }
    return rects;
}

}  // namespace engine
