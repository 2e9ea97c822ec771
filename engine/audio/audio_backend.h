#pragma once
// Where sound goes. The front (engine/audio/audio.h) hands a backend voices: one clip playing once or
// looped at a gain, under an id the front chose (ids are never reused, even across backends). The gain
// is final: source volume × one-shot scale × master volume, 0 while muted, and may exceed 1 (up to
// audio::kMaxGain), in which case the backend amplifies with saturation (engine/audio/gain.h).
//
// Implementations: MixerBackend (the sound device), RecordingBackend (tests), and SilentBackend below, which
// plays nothing but keeps time like the others, so that "is this source playing" answers the same with
// or without a sound card.
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 is no voice

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;

    virtual void Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) = 0;
    // Stopping a voice that has ended, or was never played here, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// Plays nothing. A voice counts as playing from its start for the clip's length (for ever when looped),
// measured on the frame clock (Time::time()).
class SilentBackend : public AudioBackend {
  public:
    std::string_view Name() const override { return "silent"; }
    void Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;

  protected:
    struct Voice {
        AudioClipPtr clip;
        float gain = 1;
        bool loop = false;
        double start = 0;
    };
    // The voice, while it is playing.
    const Voice* Find(VoiceId voice) const;

  private:
    std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
