#pragma once
// Volume as a gain on samples. Gains above 1 are how the game makes some sounds louder than recorded
// (one-shot scales up to 10): the samples are amplified and saturated at the format's full scale, which
// is what a clipping amplifier does. Gain 0 gives silence; negative gains count as 0.
#include <cstdint>
#include <span>

namespace engine::audio {

constexpr float kMaxGain = 10.0f;

std::int16_t ApplyGain(std::int16_t sample, float gain);
float ApplyGain(float sample, float gain);  // full scale is -1..1
void ApplyGain(std::span<std::int16_t> samples, float gain);
void ApplyGain(std::span<float> samples, float gain);

}  // namespace engine::audio
