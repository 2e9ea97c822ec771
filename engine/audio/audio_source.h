#pragma once
// A sound emitter on a scene object: one clip that it plays (once or looped) and any number of
// fire-and-forget one-shots layered over it, each at its own volume scale.
//
// - playOnEnable ("play on awake", on by default as in the engine the game was written for): the clip
//   starts every time the source becomes active and enabled. Switching the object (or the source) off
//   stops the clip and its one-shots; switching it on again restarts the clip from the beginning.
// - volume is 0..1 and applies at once, also to the one-shots that are sounding.
// - PlayOneShot scales are 0..10 (clamped); the voice plays at volume × scale × master, amplified with
//   saturation above 1 (engine/audio/gain.h). A scale of 0 still starts the one-shot, silently.
// - Play restarts the clip when it is already playing; SetClip to another clip stops the playing one;
//   SetLoop applies from the next Play.
// - isPlaying is about the clip only, not the one-shots.
// - Play and PlayOneShot on a source that is not active and enabled do nothing (debug log), as do
//   null clips (a missing clip was logged when it was loaded).
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    void Play();
    void Stop();  // the clip and the one-shots
    bool isPlaying() const;
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    bool CanPlay(const char* what) const;
    void ForgetEndedOneShots();

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnEnable_ = true;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
