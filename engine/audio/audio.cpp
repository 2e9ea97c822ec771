#include "engine/audio/audio.h"

#include <algorithm>
#include <map>

#include "engine/audio/gain.h"
#include "engine/core/process_reset.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    float master = 1;
    bool muted = false;
    VoiceId nextVoice = 1;
    std::map<VoiceId, float> gains;  // the voices started on this backend, by gain before the master
};

State& S() {
    static State state;
    return state;
}

float ClampGain(float gain) {
    return gain > 0 ? std::min(gain, audio::kMaxGain) : 0.0f;
}

float Effective(float gain) {
    const State& s = S();
    return s.muted ? 0.0f : ClampGain(gain) * s.master;
}

void ReapplyMaster() {
    State& s = S();
    std::erase_if(s.gains, [&](const auto& entry) { return !s.backend->IsPlaying(entry.first); });
    for (const auto& [voice, gain] : s.gains)
        s.backend->SetGain(voice, Effective(gain));
}

}  // namespace

// A new run plays on the silent backend at full volume, unmuted.
[[maybe_unused]] static const bool kAudioResetRegistered = process_reset::OnReset([] {
    Audio::Install(nullptr);
    S().master = 1;
    S().muted = false;
});

void Audio::Install(std::unique_ptr<AudioBackend> backend) {
    State& s = S();
    s.backend.reset();  // the old one stops its voices before the new one opens the device
    s.backend = backend ? std::move(backend) : std::make_unique<SilentBackend>();
    s.gains.clear();
}

AudioBackend& Audio::Backend() {
    return *S().backend;
}

void Audio::SetMasterVolume(float volume) {
    S().master = std::clamp(volume, 0.0f, 1.0f);
    ReapplyMaster();
}

float Audio::MasterVolume() {
    return S().master;
}

void Audio::SetMuted(bool muted) {
    if (S().muted == muted) return;
    S().muted = muted;
    ReapplyMaster();
}

bool Audio::Muted() {
    return S().muted;
}

VoiceId Audio::Play(const AudioClipPtr& clip, float gain, bool loop) {
    if (!clip) return 0;
    State& s = S();
    const VoiceId voice = s.nextVoice++;
    // Keep the table to what plays: drop the voices that ended since the last start.
    if (s.gains.size() >= 64)
        std::erase_if(s.gains, [&](const auto& e) { return !s.backend->IsPlaying(e.first); });
    s.gains[voice] = ClampGain(gain);
    s.backend->Play(voice, clip, Effective(gain), loop);
    return voice;
}

void Audio::Stop(VoiceId voice) {
    if (voice == 0) return;
    State& s = S();
    if (s.gains.erase(voice) == 0) return;
    s.backend->Stop(voice);
}

void Audio::SetGain(VoiceId voice, float gain) {
    State& s = S();
    auto it = s.gains.find(voice);
    if (it == s.gains.end()) return;
    it->second = ClampGain(gain);
    s.backend->SetGain(voice, Effective(gain));
}

bool Audio::IsPlaying(VoiceId voice) {
    State& s = S();
    return voice != 0 && s.gains.contains(voice) && s.backend->IsPlaying(voice);
}

}  // namespace engine
