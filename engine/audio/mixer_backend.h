#pragma once
// The sound device's backend: every voice is a clip decoded once into the device's sample format, played
// on a channel of our own mixer on SDL's audio thread (looped voices for the game's music). Channels are
// allocated as voices need them.
//
// It mixes what the game ships and needs, WAV (and Ogg Vorbis through stb_vorbis), on SDL's own audio
// device: a general mixer library would bring a decoder for every format (MIDI synthesis, trackers, MP3,
// FLAC, Opus, and what they pull in, some megabytes loaded at every start) that the game never plays.
//
// Gain: the audio thread multiplies each voice's samples by its gain with saturation (engine/audio/gain.h)
// before it adds them, so gains may change while a voice plays (fades, the master volume) and one decoded
// copy per clip is enough.
//
// Open() fails softly: when the audio subsystem or the device cannot be opened (no sound card), it logs
// once and returns a SilentBackend instead. SDL_AUDIODRIVER=dummy gives a working device without one.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mix.h"

namespace engine {

class MixerBackend : public AudioBackend {
  public:
    struct Options {
        int frequency = 44100;
        int chunkSize = 1024;  // sample frames per mix: about 23 ms of latency at 44.1 kHz
        int initialChannels = 16;
        int maxChannels = 256;
    };
    // A MixerBackend on an open device, or a SilentBackend when that fails.
    static std::unique_ptr<AudioBackend> Open();
    static std::unique_ptr<AudioBackend> Open(const Options& options);
    ~MixerBackend() override;

    std::string_view Name() const override { return "mixer"; }
    void Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;

    int channelCount() const { return static_cast<int>(channels_.size()); }

    // The device as opened: its rate and channel count, in 16-bit samples.
    struct DeviceSpec {
        int frequency = 0;
        int channels = 0;
    };
    // Per channel, shared with the audio thread (under the device's lock); the deque keeps addresses
    // stable as channels are added.
    struct Channel {
        audio::MixVoice mix;
        VoiceId voice = 0;  // main thread only
    };

    // Made by Open only (the tag keeps the constructor out of reach, std::make_unique can still call it).
    struct OpenTag {
        explicit OpenTag() = default;
    };
    MixerBackend(OpenTag, const Options& options);

    // The clip's samples converted to the device's rate and channels; empty when it cannot be decoded
    // (logged). Exposed for tests.
    static std::vector<std::int16_t> Decode(const AudioClip& clip, DeviceSpec spec);

  private:
    static void Mix(void* self, std::uint8_t* stream, int bytes);
    const std::vector<std::int16_t>* SamplesFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    Options options_;
    std::uint32_t device_ = 0;
    DeviceSpec spec_;
    std::deque<Channel> channels_;
    std::vector<audio::MixVoice*> mixing_;  // the channels' voices in channel order, for the audio thread
    std::vector<std::int16_t> scratch_;     // audio thread only
    std::map<VoiceId, int> voiceChannels_;
    // Decoded copies by clip id, kept while the backend lives; empty: not decodable.
    std::map<std::uint64_t, std::unique_ptr<const std::vector<std::int16_t>>> decoded_;
};

}  // namespace engine
