/*
 * Plays voices by decoding each clip once to the device's format and letting SDL's audio thread
 * mix the channels that are playing. Play finds the cached samples, claims a channel under the
 * device lock and notes which voice holds it; Stop, SetGain and IsPlaying go through that note to
 * the channel. The audio thread reads the mix state through mixing_, so this state and the growth
 * of the channel list are touched under the lock once the device runs. The voice ids and the voice
 * map belong to the calling thread and need no lock.
 */
#include "engine/audio/mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/gain.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"

namespace engine {
namespace {

// One device per process, as the game has one set of speakers.
bool g_open = false;
// Set by the first warning, so that later failed opens return a silent backend without logging
// again.
bool g_failureLogged = false;

std::unique_ptr<AudioBackend> Silently(std::string_view why) {
    if (!g_failureLogged) {
        g_failureLogged = true;
        log::Warn("audio: {} ({}); sound is off for this run", why, SDL_GetError());
    }
    return std::make_unique<SilentBackend>();
}

// The clip's own samples as its file holds them.
struct Pcm {
    std::vector<std::uint8_t> bytes;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 0;
    int frequency = 0;
};

// Leaves rate and channels as the file has them; Decode converts them. On failure the SDL error
// text is set, as Decode logs it for both encodings.
std::optional<Pcm> DecodeFile(const AudioClip& clip, std::span<const std::uint8_t> bytes) {
    Pcm pcm;
    if (clip.encoding() == audio::ClipEncoding::Wav) {
        SDL_AudioSpec wav{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The 1 makes SDL close the memory stream itself, also when loading fails.
        if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wav,
                            &buffer, &length))
            return std::nullopt;
        // Copied because the buffer is SDL's and must go back through SDL_FreeWAV.
        pcm.bytes.assign(buffer, buffer + length);
        SDL_FreeWAV(buffer);
        pcm.format = wav.format;
        pcm.channels = wav.channels;
        pcm.frequency = wav.freq;
        return pcm;
    }
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &pcm.channels,
                                                &pcm.frequency, &samples);
    if (frames < 0 || !samples || pcm.channels <= 0) {
        std::free(samples);
        SDL_SetError("not a readable Ogg Vorbis stream");
        return std::nullopt;
    }
    const auto* from = reinterpret_cast<const std::uint8_t*>(samples);
    // The decoder counts frames per channel: 44100 stereo frames are 44100 × 2 × 2 = 176400 bytes.
    // The format stays at its 16-bit default, which is what the decoder delivers.
    pcm.bytes.assign(from, from + static_cast<std::size_t>(frames) * pcm.channels * sizeof(short));
    std::free(samples);
    return pcm;
}

}  // namespace

CORVANE_RESET_AT_START(g_failureLogged);

std::unique_ptr<AudioBackend> MixerBackend::Open() {
    return Open(Options{});
}

std::unique_ptr<AudioBackend> MixerBackend::Open(const Options& options) {
    if (g_open) return Silently("the mixer is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silently("no audio subsystem");
    // Made before the device, since the callback's userdata must point at the final object. If
    // opening fails, device_ is still 0 and the destructor leaves SDL alone.
    auto backend = std::make_unique<MixerBackend>(OpenTag{}, options);
    SDL_AudioSpec want{};
    want.freq = options.frequency;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(options.chunkSize, 64, 8192));
    want.callback = &MixerBackend::Mix;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // The rate and the speakers are the device's; the samples stay 16-bit (SDL converts if it must).
    // The device opens paused: the callback runs only once it is unpaused below.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        // The audio subsystem stays up until the program ends: quitting it here waits for the device
        // watcher SDL started (ALSA's sleeps in 100 ms steps), time a start without a sound device
        // should not spend before its first frame.
        static const bool quitAtExit = std::atexit([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); }) == 0;
        (void)quitAtExit;
        return Silently("the audio device could not be opened");
    }
    log::Info("audio: {} Hz, {} channels, driver {}", have.freq, int{have.channels},
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    g_open = true;
    backend->device_ = device;
    backend->spec_ = DeviceSpec{have.freq, have.channels};
    // Unpausing comes last, when device_ and spec_ are filled in and the callback may start at any
    // moment.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

MixerBackend::MixerBackend(OpenTag, const Options& options) : options_(options) {
    const int count = std::max(1, options_.initialChannels);
    for (int i = 0; i < count; ++i)
        mixing_.push_back(&channels_.emplace_back().mix);
}

MixerBackend::~MixerBackend() {
    if (device_ == 0) return;       // the device never opened
    // Must happen before the members are destroyed: the audio thread reads the channels, the
    // scratch buffer and the decoded samples through raw pointers.
    SDL_CloseAudioDevice(device_);  // waits for the audio thread to leave the callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

// Runs on SDL's audio thread with the device lock held by SDL. The size comes in bytes: 1024
// stereo frames are 4096 bytes, or 2048 samples.
void MixerBackend::Mix(void* self, std::uint8_t* stream, int bytes) {
    auto* backend = static_cast<MixerBackend*>(self);
    const std::span out(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
    audio::MixVoices(backend->mixing_, out, backend->scratch_);
}

std::vector<std::int16_t> MixerBackend::Decode(const AudioClip& clip, DeviceSpec spec) {
    const std::vector<std::uint8_t> bytes = clip.ReadBytes();
    if (bytes.empty()) return {};
    std::optional<Pcm> pcm = DecodeFile(clip, bytes);
    SDL_AudioCVT cvt{};
    if (!pcm || SDL_BuildAudioCVT(&cvt, pcm->format, static_cast<Uint8>(pcm->channels), pcm->frequency,
                                  AUDIO_S16SYS, static_cast<Uint8>(spec.channels), spec.frequency) < 0) {
        log::Warn("audio clip \"{}\" could not be decoded: {}", clip.resourceName(), SDL_GetError());
        return {};
    }
    // Whole sample frames only, converted by SDL's own converter to the device's rate and speakers.
    const std::size_t frameBytes = std::size_t{SDL_AUDIO_BITSIZE(pcm->format) / 8u} * pcm->channels;
    // With 16-bit stereo a frame is 4 bytes, so 4003 bytes are cut to 4000.
    const std::size_t length = pcm->bytes.size() - pcm->bytes.size() % frameBytes;
    std::vector<std::uint8_t> buffer;
    std::size_t converted = length;
    if (cvt.needed) {
        // SDL converts in place and may need more room than the input on the way; len_mult gives
        // the factor, and len_cvt below tells how much of the buffer is result.
        buffer.resize(length * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(buffer.data(), pcm->bytes.data(), length);
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            log::Warn("audio clip \"{}\" could not be converted: {}", clip.resourceName(), SDL_GetError());
            return {};
        }
        converted = static_cast<std::size_t>(cvt.len_cvt);
    } else {
        buffer = std::move(pcm->bytes);
    }
    std::vector<std::int16_t> samples(converted / 2);
    std::memcpy(samples.data(), buffer.data(), samples.size() * 2);
    return samples;
}

// The vector lives behind a unique_ptr, so the pointer stays valid for playing voices as the map
// grows. A failed decode is stored as an empty vector, so it is tried and logged only once per
// clip id.
const std::vector<std::int16_t>* MixerBackend::SamplesFor(const AudioClip& clip) {
    if (auto it = decoded_.find(clip.id()); it != decoded_.end()) return it->second.get();
    // The decoded samples are all the mixer keeps; the file's bytes go once they are made.
    auto samples = std::make_unique<const std::vector<std::int16_t>>(Decode(clip, spec_));
    return decoded_.emplace(clip.id(), std::move(samples)).first->second.get();
}

// Call with the device locked, as it reads the playing flags and may grow the lists that the audio
// thread walks. It takes the lowest idle channel, else doubles the count up to the maximum and
// returns the first new one: 16 busy channels become 32 and the result is 16. At the maximum it
// returns -1.
int MixerBackend::FreeChannel() {
    const int count = channelCount();
    for (int c = 0; c < count; ++c)
        if (!channels_[c].mix.playing) return c;
    if (count >= options_.maxChannels) return -1;
    const int grown = std::min(options_.maxChannels, count * 2);
    for (int i = count; i < grown; ++i)
        mixing_.push_back(&channels_.emplace_back().mix);
    return count;
}

// A map entry may be out of date once its channel has been reused, so it counts only while the
// channel still names the same voice.
int MixerBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end() || channels_[it->second].voice != voice) return -1;
    return it->second;
}

void MixerBackend::Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) {
    // Decoding happens before the lock is taken, so a slow first play of a clip does not hold up
    // the audio thread.
    const std::vector<std::int16_t>* samples = SamplesFor(*clip);
    if (samples->empty()) return;
    SDL_LockAudioDevice(device_);
    const int c = FreeChannel();
    if (c < 0) {
        SDL_UnlockAudioDevice(device_);
        log::Warn("audio: all {} channels busy; \"{}\" not played", channelCount(), clip->name());
        return;
    }
    // Forget the voices whose channels went to others.
    std::erase_if(voiceChannels_, [this](const auto& e) { return channels_[e.second].voice != e.first; });
    Channel& channel = channels_[c];
    channel.voice = voice;
    channel.mix = audio::MixVoice{samples, 0, gain, loop, true};
    SDL_UnlockAudioDevice(device_);
    voiceChannels_[voice] = c;
}

void MixerBackend::Stop(VoiceId voice) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    SDL_LockAudioDevice(device_);
    // Clearing the flag under the lock means the mixer no longer reads this voice once Stop
    // returns.
    channels_[c].mix.playing = false;
    SDL_UnlockAudioDevice(device_);
    channels_[c].voice = 0;
    voiceChannels_.erase(voice);
}

void MixerBackend::SetGain(VoiceId voice, float gain) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    SDL_LockAudioDevice(device_);
    channels_[c].mix.gain = gain;
    SDL_UnlockAudioDevice(device_);
}

bool MixerBackend::IsPlaying(VoiceId voice) const {
    const int c = ChannelOf(voice);
    if (c < 0) return false;
    SDL_LockAudioDevice(device_);
    // The audio thread clears this flag when a voice that is not looped reaches its end.
    const bool playing = channels_[c].mix.playing;
    SDL_UnlockAudioDevice(device_);
    return playing;
}

}  // namespace engine
