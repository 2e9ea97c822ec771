/*
 * Works out how many screen pixels one canvas unit covers, and from that the canvas size. Every
 * path goes through ScaleFactorFor, which checks the settings and either returns the constant
 * factor or compares the screen with the reference resolution. Bad settings are replaced by
 * defaults and reported once per scaler, so callers can divide by the result.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) {
        if (scaleFactor > 0 && std::isfinite(scaleFactor)) return scaleFactor;
        // The exchange sets the flag and tells whether it was set before. Both kinds of bad
        // setting share it, so only the first is logged.
        if (!std::exchange(reported_, true))
            log::Error("CanvasScaler on '{}': scale factor {} is not positive; using 1", gameObject().name(),
                       scaleFactor);
        return 1;
    }
    // Written as a negated comparison so that NaN is caught too.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) {
        if (!std::exchange(reported_, true))
            log::Error("CanvasScaler on '{}': reference resolution {}x{} is not positive; using 720x1280",
                       gameObject().name(), referenceResolution.x, referenceResolution.y);
        return ScaleWithReference({720, 1280}, screenWidth, screenHeight);
    }
    return ScaleWithReference(referenceResolution, screenWidth, screenHeight);
}

float CanvasScaler::ScaleWithReference(Vec2 reference, int screenWidth, int screenHeight) const {
    const float w = static_cast<float>(std::max(1, screenWidth));
    const float h = static_cast<float>(std::max(1, screenHeight));
    const float byWidth = w / reference.x, byHeight = h / reference.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blended in log space, so that halfway between is the geometric mean of the two.
    const float match = Clamp01(matchWidthOrHeight);
    // Ratios of 1 and 4 at match 0.5 have logs 0 and 2, whose middle is 1, so the scale is 2; a
    // plain average would give 2.5.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

Vec2 CanvasScaler::CanvasSizeFor(int screenWidth, int screenHeight) const {
    const float scale = ScaleFactorFor(screenWidth, screenHeight);
    return Vec2{static_cast<float>(std::max(1, screenWidth)), static_cast<float>(std::max(1, screenHeight))} /
           scale;
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(Screen::width(), Screen::height());
}
Vec2 CanvasScaler::CanvasSize() const {
    return CanvasSizeFor(Screen::width(), Screen::height());
}

CanvasScaler* CanvasScaler::Of(const GameObject& object) {
    return object.GetComponentInParent<CanvasScaler>();
}

Vec2 CanvasScaler::CanvasSizeOf(const GameObject& object) {
    // Without a scaler one canvas unit is one pixel.
    if (const CanvasScaler* scaler = Of(object)) return scaler->CanvasSize();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace engine
