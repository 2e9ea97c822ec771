#pragma once
// The game's one sound player: named sounds from a cache at a fixed loudness per sound, effects by clip
// name on a pool of five sources, the music kept at the player's music setting, and a music cross-fade.
//
// Its object has three children with audio sources: 0 plays sounds, 1 the music, 2 the fade sound.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "foundation/audio/sound_name.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
  public:
    // Both are set when the component is created, each only while it is still empty: the first created
    // wins. Callers of PlaySound use instance(), callers of PlayEffect Instance(); they are one component.
    static AudioManager* instance() { return instance_.Get(); }
    static AudioManager* Instance() { return Instance_.Get(); }

    int BootOrder() const override { return 10; }
    void Awake() override;

    void PlaySound(SoundName soundName);
    void PlayEffect(std::string_view audioName);
    void ChangeBGMVolume();
    void PlayMusic(MusicName musicName);
    void PlayFadeSound(SoundName soundName);

    // The folder of effect clips.
    std::string ResourcesDir = "Sound";

    // The number of effects asked for so far; the next one uses pooled source index mod 5.
    int effectIndex() const { return index_; }
    engine::AudioSource* effectSource(int i) const { return i >= 0 && i < 5 ? m_effect_[i] : nullptr; }

    // Builds the manager's object with its three sources under `parent`.
    static AudioManager* Build(engine::GameObject& parent);

  private:
    engine::AudioSource* ChildSource(std::size_t child) const;
    engine::AudioClipPtr SoundClip(SoundName soundName);

    static inline engine::Handle<AudioManager> instance_;
    static inline engine::Handle<AudioManager> Instance_;

    engine::AudioSource* soundSource_ = nullptr;
    engine::AudioSource* musicSource_ = nullptr;
    engine::AudioSource* soundFadeSource_ = nullptr;
    std::map<SoundName, engine::AudioClipPtr> soundClip_;  // a missing clip stays cached as empty
    std::map<MusicName, engine::AudioClipPtr> musicClips_;
    std::array<engine::AudioSource*, 5> m_effect_{};
    int index_ = 0;
};
