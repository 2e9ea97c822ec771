#include "engine/audio/voice_mix.h"

#include <algorithm>

#include "engine/audio/gain.h"

namespace engine::audio {
namespace {

// Adds at full volume with clipping, as SDL's own mixing of 16-bit samples does.
void AddClipped(std::span<const std::int16_t> from, std::int16_t* to) {
    for (std::int16_t s : from) {
        const int sum = int{*to} + int{s};
        *to++ = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
}

}  // namespace

void MixVoices(std::span<MixVoice*> voices, std::span<std::int16_t> out, std::vector<std::int16_t>& scratch) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    for (MixVoice* voice : voices) {
        if (!voice || !voice->playing) continue;
        const std::vector<std::int16_t>& samples = *voice->samples;
        std::size_t at = 0;
        while (at < out.size() && voice->playing) {
            if (voice->position >= samples.size()) {
                if (!voice->loop || samples.empty()) {
                    voice->playing = false;
                    break;
                }
                voice->position = 0;
            }
            const std::size_t count = std::min(out.size() - at, samples.size() - voice->position);
            // The voice's own copy takes the gain, so the clip's decoded samples stay as decoded.
            scratch.assign(samples.begin() + static_cast<std::ptrdiff_t>(voice->position),
                           samples.begin() + static_cast<std::ptrdiff_t>(voice->position + count));
            ApplyGain(std::span(scratch), voice->gain);
            AddClipped(scratch, out.data() + at);
            voice->position += count;
            at += count;
        }
        // A voice that ends exactly at the buffer's end has finished too.
        if (voice->playing && !voice->loop && voice->position >= samples.size()) voice->playing = false;
    }
}

}  // namespace engine::audio
