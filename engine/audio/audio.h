#pragma once
// The audio front: the installed backend, the master (listener) volume and mute of the settings screen,
// and the voices that sources play. Until a backend is installed, a SilentBackend is used; the app
// installs MixerBackend::Open() at start-up, tests install a RecordingBackend.
//
// A voice's gain is given before the master volume (source volume × one-shot scale, clamped to
// 0..audio::kMaxGain); the front multiplies in the master volume (0 while muted) and re-applies it to
// every playing voice when the master changes. Muted voices keep playing, silently, so that unmuting
// brings back the music where it is.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {

class Audio {
  public:
    // Replaces the backend (nullptr: a SilentBackend). What played on the old one stops with it.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    static void SetMasterVolume(float volume);  // clamped to 0..1
    static float MasterVolume();
    static void SetMuted(bool muted);
    static bool Muted();

    // Starts a voice; 0 (and nothing plays) for a null clip.
    static VoiceId Play(const AudioClipPtr& clip, float gain, bool loop);
    static void Stop(VoiceId voice);
    static void SetGain(VoiceId voice, float gain);
    static bool IsPlaying(VoiceId voice);
};

}  // namespace engine
