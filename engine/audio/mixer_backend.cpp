#include "engine/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/audio/gain.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"

namespace engine {
namespace {

// SDL_mixer has one device and one set of channels per process.
bool g_open = false;
bool g_failureLogged = false;

// Effects run on the audio thread, on the voice's own copy of its samples, before mixing.
void SDLCALL GainS16(int /*channel*/, void* stream, int len, void* udata) {
    const float gain = static_cast<MixerBackend::Channel*>(udata)->gain.load(std::memory_order_relaxed);
    audio::ApplyGain(std::span(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2), gain);
}

void SDLCALL GainF32(int /*channel*/, void* stream, int len, void* udata) {
    const float gain = static_cast<MixerBackend::Channel*>(udata)->gain.load(std::memory_order_relaxed);
    audio::ApplyGain(std::span(static_cast<float*>(stream), static_cast<std::size_t>(len) / 4), gain);
}

Mix_EffectFunc_t GainEffectFor(int format) {
    if (format == AUDIO_S16SYS) return GainS16;
    if (format == AUDIO_F32SYS) return GainF32;
    return nullptr;
}

std::unique_ptr<AudioBackend> Silently(std::string_view why) {
    if (!g_failureLogged) {
        g_failureLogged = true;
        log::Warn("audio: {} ({}); sound is off for this run", why, SDL_GetError());
    }
    return std::make_unique<SilentBackend>();
}

}  // namespace

CORVANE_RESET_AT_START(g_failureLogged);

std::unique_ptr<AudioBackend> MixerBackend::Open() {
    return Open(Options{});
}

std::unique_ptr<AudioBackend> MixerBackend::Open(const Options& options) {
    if (g_open) return Silently("the mixer is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silently("no audio subsystem");
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.chunkSize) != 0) {
        // The audio subsystem stays up until the program ends: quitting it here waits for the device
        // watcher SDL started (ALSA's sleeps in 100 ms steps), time a start without a sound device
        // should not spend before its first frame.
        static const bool quitAtExit = std::atexit([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); }) == 0;
        (void)quitAtExit;
        return Silently("the audio device could not be opened");
    }
    // Ogg chunks need the Vorbis decoder loaded; WAV needs nothing, so a failure here is not fatal.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::Info("audio: no Ogg Vorbis decoder ({})", Mix_GetError());
    int frequency = 0, deviceChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    log::Info("audio: {} at {} Hz, {} channels, driver {}", "SDL_mixer", frequency, deviceChannels,
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    g_open = true;
    return std::make_unique<MixerBackend>(OpenTag{}, options, format);
}

MixerBackend::MixerBackend(OpenTag, const Options& options, int deviceFormat)
    : options_(options), deviceFormat_(deviceFormat) {
    const int count = std::max(1, options_.initialChannels);
    Mix_AllocateChannels(count);
    for (int i = 0; i < count; ++i)
        channels_.emplace_back();
    if (!GainEffectFor(deviceFormat_))
        log::Warn("audio: device format {:#x} has no gain effect; gains above 1 play at 1", deviceFormat_);
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
    // The decoded chunk is all the mixer keeps; the file's bytes go once it is made.
    const std::vector<std::uint8_t> bytes = clip.ReadBytes();
    Mix_Chunk* chunk =
        bytes.empty() ? nullptr
                      : Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk && !bytes.empty())
        log::Warn("audio clip \"{}\" could not be decoded: {}", clip.resourceName(), Mix_GetError());
    chunks_.emplace(clip.id(), chunk);
    return chunk;
}

int MixerBackend::FreeChannel() {
    const int count = channelCount();
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;
    if (count >= options_.maxChannels) return -1;
    const int grown = std::min(options_.maxChannels, count * 2);
    Mix_AllocateChannels(grown);
    for (int i = count; i < grown; ++i)
        channels_.emplace_back();
    return count;
}

int MixerBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end() || channels_[it->second].voice != voice) return -1;
    return it->second;
}

void MixerBackend::Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) {
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk) return;
    const int c = FreeChannel();
    if (c < 0) {
        log::Warn("audio: all {} channels busy; \"{}\" not played", channelCount(), clip->name());
        return;
    }
    // Forget the voices whose channels went to others.
    std::erase_if(voiceChannels_, [this](const auto& e) { return channels_[e.second].voice != e.first; });
    Channel& channel = channels_[c];
    channel.voice = voice;
    channel.gain.store(gain, std::memory_order_relaxed);
    // Effects are dropped when a channel finishes; registering before the start means the first mixed
    // buffer already has the voice's gain.
    Mix_UnregisterAllEffects(c);
    if (auto effect = GainEffectFor(deviceFormat_)) {
        Mix_Volume(c, MIX_MAX_VOLUME);
        Mix_RegisterEffect(c, effect, nullptr, &channel);
    } else {
        Mix_Volume(c, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    }
    if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) < 0) {
        log::Warn("audio: \"{}\" could not start: {}", clip->name(), Mix_GetError());
        Mix_UnregisterAllEffects(c);
        channel.voice = 0;
        return;
    }
    voiceChannels_[voice] = c;
}

void MixerBackend::Stop(VoiceId voice) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    channels_[c].voice = 0;
    voiceChannels_.erase(voice);
}

void MixerBackend::SetGain(VoiceId voice, float gain) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    channels_[c].gain.store(gain, std::memory_order_relaxed);
    if (!GainEffectFor(deviceFormat_))
        Mix_Volume(c, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

bool MixerBackend::IsPlaying(VoiceId voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace engine
