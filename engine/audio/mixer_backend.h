#pragma once
// The SDL2_mixer backend: every voice is a chunk on a mixer channel (looped voices with loops = -1,
// which is all the game's music needs). Channels are allocated as voices need them.
//
// Gain: each channel carries a registered effect (Mix_RegisterEffect) that multiplies its samples by
// the voice's gain with saturation (engine/audio/gain.h) before SDL_mixer mixes them; the channel
// volume stays at full. An effect rather than pre-amplified copies of the chunk, because gains change
// while a voice plays (fades, the master volume) and one decoded copy per clip is enough.
//
// Open() fails softly: when the audio subsystem or the device cannot be opened (no sound card), it logs
// once and returns a SilentBackend instead. SDL_AUDIODRIVER=dummy gives a working device without one.
#include <atomic>
#include <deque>
#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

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

    // Per channel, shared with the audio thread; the deque keeps addresses stable as channels are added.
    struct Channel {
        std::atomic<float> gain{1};
        VoiceId voice = 0;  // main thread only
    };

    // Made by Open only (the tag keeps the constructor out of reach, std::make_unique can still call it).
    struct OpenTag {
        explicit OpenTag() = default;
    };
    MixerBackend(OpenTag, const Options& options, int deviceFormat);

  private:
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    Options options_;
    int deviceFormat_;
    std::deque<Channel> channels_;
    std::map<VoiceId, int> voiceChannels_;
    std::map<std::uint64_t, Mix_Chunk*> chunks_;  // decoded copies by clip id; nullptr: not decodable
};

}  // namespace engine
