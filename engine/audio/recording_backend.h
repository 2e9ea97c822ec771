#pragma once
// The backend for tests: keeps time like SilentBackend and records every play, stop and gain change,
// so that a test can say what played, at which volume, looped or not, and when.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, Stop, Gain };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;          // the clip's name ("Click")
    std::string resourceName;  // what it was loaded as ("Sound/Click")
    float volume = 0;          // the effective gain: source volume × one-shot scale × master (0 when muted)
    bool loop = false;
    double time = 0;  // Time::time() when it happened
};

class RecordingBackend : public SilentBackend {
  public:
    // Installs a fresh recording backend as the audio backend and returns it (owned by Audio).
    static RecordingBackend& Install();

    std::string_view Name() const override { return "recording"; }
    void Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) override;
    // Recorded only when the voice was still playing.
    void Stop(VoiceId voice) override;
    // Recorded only when the voice is playing and the gain changes.
    void SetGain(VoiceId voice, float gain) override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    std::vector<AudioEvent> Plays() const;
    std::vector<AudioEvent> PlaysOf(std::string_view clipName) const;
    const AudioEvent* LastPlay() const;
    void Clear() { events_.clear(); }

  private:
    void Record(AudioEvent::Kind kind, VoiceId voice, const AudioClip& clip, bool loop, float gain);

    std::vector<AudioEvent> events_;
};

}  // namespace engine
