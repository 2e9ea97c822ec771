#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace engine {

ClipRect RectMask2D::ScreenClip() const {
    Vec3 corners[4];
    RectTransform::Of(gameObject()).GetWorldCorners(corners);
    Vec2 lo = ui_space::WorldToScreen(corners[0]), hi = lo;
    for (const Vec3& corner : corners) {
        const Vec2 s = ui_space::WorldToScreen(corner);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectMask2D::ContainsScreenPoint(Vec2 screen) const {
    RectTransform& rt = RectTransform::Of(gameObject());
    const auto local = ui_space::ScreenToLocal(transform(), screen);
    return local && rt.rect().Contains(*local);
}

}  // namespace engine
