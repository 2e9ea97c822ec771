/*
 * Turns a normalised time into eased progress. Evaluate answers for the two ends and for times
 * beyond them itself, so Penner and the helpers under it see only times strictly between 0 and 1.
 * They may therefore use formulas that miss an end slightly or have no real value outside that
 * range. The InOut curves pass through 0.5 at t = 0.5, where their halves must keep meeting.
 * Nothing here holds state, so calls may come in any order.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas of equal steepness, joined where each reaches 1. They join without a gap because
// n equals d squared: at t = 1 / d the first gives 1, and the second gives 0.25 + 0.75. The added
// constants are the low points of the later arcs. At t = 0.5 the second arc applies: 0.5 - 1.5 /
// 2.75 is about -0.0455, which gives 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// The phase shift that makes an elastic start (or end) exactly on its rest value.
float ElasticShift(float period) {
    // The amplitude must be at least 1, as asin has no real value above 1. With 1.70158 and a
    // period of 0.3 the shift is about 0.03.
    return period / kTwoPi * std::asin(1.0f / kElasticAmplitude);
}

// A sine wave whose envelope doubles with every tenth of t. Moving t to -1..0 makes the envelope 1
// at the end, where the shifted sine is -1 / amplitude, so the product lands on 1. Near t = 0 the
// envelope is about 1 / 1024, small but not zero.
float InElastic(float t) {
    const float p = kElasticPeriod, s = ElasticShift(p);
    t -= 1.0f;
    return -(kElasticAmplitude * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

// Here the shift makes the start exact: at t = 0 the wave is -1, and adding 1 gives 0. The wave
// then dies away around 1.
float OutElastic(float t) {
    const float p = kElasticPeriod, s = ElasticShift(p);
    return kElasticAmplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t) {
    // The longer period needs its own shift; reusing the one for 0.3 would break the join in the
    // middle.
    const float p = kElasticPeriod * 1.5f, s = ElasticShift(p);
    t = t * 2.0f - 1.0f;
    // Time now runs from -1 to 1. At 0 this half would give -0.5 * -1 = 0.5, and the other half
    // gives -1 * 0.5 + 1 = 0.5, so the curve has no jump.
    if (t < 0) return -0.5f * (kElasticAmplitude * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return kElasticAmplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// The second half is the first turned half round about the middle. For power 3, t = 0.25 gives
// 0.125 * 0.5 = 0.0625 and t = 0.75 gives 1 - 0.0625 = 0.9375.
float InOutPower(float t, int power) {
    if (t < 0.5f) return std::pow(2.0f * t, static_cast<float>(power)) * 0.5f;
    return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) * 0.5f;
}

// Expects t between 0 and 1, which Evaluate ensures; the Circ roots would be NaN for larger times.
float Penner(Ease ease, float t) {
    constexpr float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            // An even power of the negative u is positive, so it is subtracted; the odd powers of
            // Cubic and Quint keep their sign and are added.
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::exp2(-10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63, which is the pull back before the
            // move: t = 0.5 gives about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would also halve the overshoot. The larger
            // constant makes up for it, so the curve still passes its ends by about 10 %.
            constexpr float s2 = s * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s2 + 1.0f) * v + s2) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(2.0f * t) * 0.5f;
            return OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enumeration, which then runs as Linear.
    return t;
}

}  // namespace

// A NaN time fails the first comparison and gives 0, so it does not spread into the tweened value.
float Evaluate(Ease ease, float t) {
    // The ends are exact by definition: several formulas only approach them (Expo, Elastic, Sine in float).
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Penner(ease, t);
}

// The views point at string literals and stay valid for the whole run. A new ease needs a case
// here and in Penner, else it is named "?" and moves linearly.
std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
    }
    return "?";
}

}  // namespace engine
