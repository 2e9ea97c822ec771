#include "engine/render/letterbox.h"

#include <cstdint>

namespace engine {

Viewport Letterbox(int outerWidth, int outerHeight, int aspectWidth, int aspectHeight) {
    if (outerWidth <= 0 || outerHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return {};
    const std::int64_t ow = outerWidth, oh = outerHeight, aw = aspectWidth, ah = aspectHeight;
    std::int64_t w = ow, h = oh;
    if (ow * ah <= oh * aw)
        h = (ow * ah + aw / 2) / aw;  // narrower than the design: bars above and below
    else
        w = (oh * aw + ah / 2) / ah;  // wider: bars left and right
    if (w <= 0 || h <= 0) return {};
    return {static_cast<int>((ow - w) / 2), static_cast<int>((oh - h) / 2), static_cast<int>(w),
            static_cast<int>(h)};
}

}  // namespace engine
