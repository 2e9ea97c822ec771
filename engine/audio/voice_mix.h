#pragma once
// The mixing step of the audio thread, apart from any device so that it can be tested: every playing
// voice's next samples are scaled by its gain (amplified with saturation above 1, engine/audio/gain.h)
// and added into the device's buffer, clipped at full scale, voice after voice in channel order. A looped
// voice starts again at its beginning within the same buffer; a voice that reaches its end stops.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

struct MixVoice {
    const std::vector<std::int16_t>* samples = nullptr;  // interleaved, in the device's channel layout
    std::size_t position = 0;                            // next sample to mix
    float gain = 1;
    bool loop = false;
    bool playing = false;
};

// Fills `out` (interleaved 16-bit samples) with the voices' sum; `scratch` is reused between calls.
void MixVoices(std::span<MixVoice*> voices, std::span<std::int16_t> out, std::vector<std::int16_t>& scratch);

}  // namespace engine::audio
