/*
 * Plays one main clip, tracked by voice_, plus any number of overlapping one-shots through the
 * Audio front. Starting either needs an active, enabled source, and disabling or destroying the
 * source stops them all.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/gain.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() {
    // A scene torn down as a whole runs no hooks; what this source plays must not outlive it.
    Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Assigning the same clip again leaves it playing without a restart.
    if (clip == clip_) return;
    Audio::Stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // With no main voice this does nothing, as the front ignores ids it does not hold.
    Audio::SetGain(voice_, volume_);
    ForgetEndedOneShots();
    for (const auto& shot : oneShots_)
        Audio::SetGain(shot.voice, volume_ * shot.scale);
}

void AudioSource::Play() {
    if (!CanPlay("Play") || !clip_) return;
    // Play restarts the clip; without this stop the old voice would sound on with its id lost.
    Audio::Stop(voice_);
    voice_ = Audio::Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
    voice_ = 0;
    for (const auto& shot : oneShots_)
        Audio::Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return Audio::IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot") || !clip) return;
    ForgetEndedOneShots();
    const float scale = std::clamp(volumeScale, 0.0f, audio::kMaxGain);
    // The scale is kept apart from the volume so SetVolume can recompute the gain: scale 0.5 at
    // volume 0.5 gives 0.25, and 0.5 once the volume is 1.
    oneShots_.push_back({Audio::Play(clip, volume_ * scale, false), scale});
}

void AudioSource::OnEnable() {
    if (playOnEnable_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    log::Debug("AudioSource.{} on \"{}\" ignored: the source is not active and enabled", what,
               gameObject().name());
    return false;
}

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(oneShots_, [](const OneShot& shot) { return !Audio::IsPlaying(shot.voice); });
}

}  // namespace engine
