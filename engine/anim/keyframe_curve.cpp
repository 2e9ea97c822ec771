/*
 * Reads a float off keys sorted by time. Evaluate finds the two keys around the time, turns the
 * time into a fraction of their segment, and the earlier key's mode decides how the value travels.
 * For a Bezier, the curve parameter is first searched for on the time axis and then used to read
 * the value axis.
 */
#include "engine/anim/keyframe_curve.h"

#include <algorithm>

namespace engine {

FloatCurve::FloatCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float FloatCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // A time strictly between the first and last keys puts the result past begin and before end,
    // so both next and next - 1 exist.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    switch (a.interpolation) {
        case KeyInterpolation::Stepped:
            return a.value;
        case KeyInterpolation::Bezier:
            return Lerp(a.value, b.value, BezierEase(a.control1, a.control2, t));
        case KeyInterpolation::Linear:
            break;
    }
    return Lerp(a.value, b.value, t);
}

namespace {

// One coordinate of the cubic from 0 through p1, p2 to 1 at parameter s.
float Cubic(float p1, float p2, float s) {
    const float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

}  // namespace

float BezierEase(Vec2 control1, Vec2 control2, float t) {
    t = Clamp01(t);
    const float x1 = Clamp01(control1.x), x2 = Clamp01(control2.x);
    // With control times inside 0..1 the curve's time only grows, so bisection finds the parameter.
    float lo = 0, hi = 1, s = t;
    // 24 halvings narrow 0..1 to about 6e-8, as fine as a float resolves near 1.
    for (int i = 0; i < 24; ++i) {
        s = (lo + hi) * 0.5f;
        if (Cubic(x1, x2, s) < t)
            lo = s;
        else
            hi = s;
    }
    // The control values are not clamped, so an ease may overshoot 0..1.
    return Cubic(control1.y, control2.y, (lo + hi) * 0.5f);
}

}  // namespace engine
