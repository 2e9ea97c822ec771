#include "engine/render/damage_painter.h"

#include <algorithm>
#include <cstring>

namespace engine {

void DamagePainter::Resize(int width, int height) {
    if (width == image_.width() && height == image_.height()) return;
    image_ = Pixmap(std::max(0, width), std::max(0, height));
    base_ = Pixmap();
    baked_ = 0;
    damage_.Invalidate();
}

void DamagePainter::Invalidate() {
    damage_.Invalidate();
}

void DamagePainter::Bake(const DrawList& list, Color clear, std::size_t commands) {
    baked_ = commands;
    framesLonger_ = 0;
    longerPrefix_ = 0;
    if (commands == 0) {
        base_ = Pixmap();
        return;
    }
    if (base_.width() != image_.width() || base_.height() != image_.height())
        base_ = Pixmap(image_.width(), image_.height());
    base_.Fill(Rgba8::FromColor(clear));
    DrawCommandsInRegion(list, 0, commands, base_, {0, 0, base_.width(), base_.height()});
}

const std::vector<PixelRect>& DamagePainter::Paint(const DrawList& list, Color clear) {
    const std::vector<PixelRect>& rects = damage_.Update(list, clear, image_.width(), image_.height());
    if (rects.empty()) return rects;
    // The base holds the bottom layers of the frame before; it still serves while those stay. It is
    // baked again when they change, and when more layers than it holds have stayed still for a while.
    const std::size_t prefix = damage_.unchangedPrefix();
    if (prefix < baked_) {
        Bake(list, clear, prefix);
    } else if (prefix > baked_) {
        longerPrefix_ = framesLonger_ == 0 ? prefix : std::min(longerPrefix_, prefix);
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
