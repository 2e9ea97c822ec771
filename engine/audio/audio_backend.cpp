#include "engine/audio/audio_backend.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

void SilentBackend::Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) {
    // Forget what has ended, so a long run keeps only what plays.
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
    voices_[voice] = Voice{clip, gain, loop, Time::time()};
}

void SilentBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

bool SilentBackend::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

const SilentBackend::Voice* SilentBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    const Voice& v = it->second;
    // The frame clock sums float deltas, so "0.5 s of 0.1 s frames" falls a hair short of 0.5: a clip
    // has ended within a tolerance far below any frame.
    constexpr double kTolerance = 1e-4;
    if (!v.loop && Time::time() + kTolerance >= v.start + v.clip->length()) return nullptr;
    return &v;
}

}  // namespace engine
