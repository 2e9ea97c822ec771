/*
 * Builds the swings of a punch or shake as a table, then reads an offset out of it for a given
 * fraction of the duration. PunchSteps and ShakeSteps fill two arrays of equal length, and
 * VibrationOffset finds the step that holds t and eases from the previous offset to that step's
 * own.
 */
#include "engine/tween/vibration.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int StepCount(int vibrato, float duration) {
    // The product is cut to a whole number: 10 x 0.5 gives 5. Two is the least that leaves room
    // for one swing and the return to zero, even when the duration is 0.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Step i lasts in proportion to i + 1 (growing) or all alike; the ends are cumulative fractions.
std::vector<float> StepEnds(int count, bool growing) {
    std::vector<float> ends(count);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        // Four growing steps weigh 1, 2, 3 and 4 of a total of 10, so they end at 0.1, 0.3, 0.6
        // and 1.
        sum += growing ? static_cast<float>(i + 1) : 1.0f;
        ends[i] = sum;
    }
    for (float& end : ends)
        end /= sum;
    ends.back() = 1.0f;
    return ends;
}

Vec3 ClampLength(Vec3 v, float length) {
    const float l = v.Length();
    // Only shortens, and leaves a zero vector alone rather than divide by its length.
    return l > length && l > 0 ? v * (length / l) : v;
}

}  // namespace

VibrationSteps PunchSteps(Vec3 direction, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = StepCount(vibrato, duration);
    const float full = direction.Length();
    const float decay = full / static_cast<float>(count);
    VibrationSteps steps{std::vector<Vec3>(count), StepEnds(count, true)};
    float strength = full;
    // With length 1, four steps and elasticity 0.5 the signed lengths are 1, -0.375, 0.5 and
    // finally 0. Elasticity 0 makes each back swing stop at the start value.
    for (int i = 0; i < count - 1; ++i) {
        if (i == 0)
            steps.offsets[i] = direction;
        else if (i % 2 != 0)
            steps.offsets[i] = -ClampLength(direction, strength * elasticity);
        else
            steps.offsets[i] = ClampLength(direction, strength);
        strength -= decay;
    }
    steps.offsets.back() = {};
    return steps;
}

VibrationSteps ShakeSteps(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                          Random& random) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    const int count = StepCount(vibrato, duration);
    VibrationSteps steps{std::vector<Vec3>(count), StepEnds(count, fadeOut)};
    const bool axes[3] = {strength.x != 0, strength.y != 0, strength.z != 0};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle = angle - 180.0f + random.Range(-randomness, randomness);
        // Three phases of one angle: turning it half way round flips every axis, whatever its strength.
        const float a = angle * kDeg2Rad;
        Vec3 swing{std::cos(a), std::sin(a), std::cos(a + 2.0f * kPi / 3.0f)};
        float largest = 0;
        if (axes[0]) largest = std::max(largest, std::fabs(swing.x));
        if (axes[1]) largest = std::max(largest, std::fabs(swing.y));
        if (axes[2]) largest = std::max(largest, std::fabs(swing.z));
        // Dividing by the largest active axis brings that axis to its full strength, so a shake on
        // x alone swings between plus and minus strength.x. The check covers an angle at which the
        // active axes are all zero.
        if (largest > 0) swing = swing / largest;
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        steps.offsets[i] = Vec3::Scale(swing, strength) * fade;
    }
    steps.offsets.back() = {};
    return steps;
}

Vec3 VibrationOffset(const VibrationSteps& steps, Ease ease, float t) {
    if (steps.ends.empty()) return {};
    t = Clamp01(t);
    // Finds the first step ending at or after t. With ends 0.1 and 0.3, t = 0.2 falls in the
    // second step, half way through.
    const auto it = std::lower_bound(steps.ends.begin(), steps.ends.end(), t);
    const std::size_t i =
        std::min<std::size_t>(static_cast<std::size_t>(it - steps.ends.begin()), steps.ends.size() - 1);
    const float begin = i == 0 ? 0.0f : steps.ends[i - 1];
    const float span = steps.ends[i] - begin;
    const float within = span > 0 ? (t - begin) / span : 1.0f;
    // The first step sets out from no offset at all, so the motion begins at the start value.
    const Vec3 from = i == 0 ? Vec3{} : steps.offsets[i - 1];
    return Lerp(from, steps.offsets[i], Evaluate(ease, within));
}

}  // namespace engine
