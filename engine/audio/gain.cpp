/*
 * Scales samples by a gain and saturates the result; the span versions work in place and return
 * early at gain 1, leaving the buffer untouched.
 */
#include "engine/audio/gain.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

std::int16_t ApplyGain(std::int16_t sample, float gain) {
    if (!(gain > 0)) return 0;  // also NaN
    const float scaled = std::round(static_cast<float>(sample) * gain);
    // Clamping before the cast keeps loud samples from wrapping: 20000 at gain 2 is 40000 and
    // becomes 32767.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

float ApplyGain(float sample, float gain) {
    if (!(gain > 0)) return 0;
    return std::clamp(sample * gain, -1.0f, 1.0f);
}

void ApplyGain(std::span<std::int16_t> samples, float gain) {
    if (gain == 1.0f) return;
    for (auto& s : samples)
        s = ApplyGain(s, gain);
}

void ApplyGain(std::span<float> samples, float gain) {
    if (gain == 1.0f) return;
    for (auto& s : samples)
        s = ApplyGain(s, gain);
}

}  // namespace engine::audio
