#pragma once
// The steps of a punch and of a shake: offsets from the start value, each reached at a fraction of the
// duration, the last one zero so that the value comes back to where it started.
//
// A punch swings along its direction: out by the full punch, back past the start by the decaying strength
// times the elasticity, out again, ... The number of swings is vibrato x duration (at least 2), the strength
// decays linearly to 0, and each swing lasts longer than the one before (in proportion to its number), so
// the motion settles. A shake does the same in random directions: every swing turns roughly half way
// round from the last (give or take `randomness` degrees), reaches the (decaying, when fading out) strength
// on at least one axis, and never moves an axis whose strength is 0; without fading out its swings are of
// equal length and strength.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"

namespace engine {

struct VibrationSteps {
    std::vector<Vec3> offsets;  // the offset reached at the end of each step
    std::vector<float> ends;    // the fraction of the duration where each step ends; the last is 1
};

VibrationSteps PunchSteps(Vec3 direction, float duration, int vibrato, float elasticity);
VibrationSteps ShakeSteps(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                          Random& random);

// The offset at fraction `t` of the duration, each step eased from the last offset to its own.
Vec3 VibrationOffset(const VibrationSteps& steps, Ease ease, float t);

}  // namespace engine
