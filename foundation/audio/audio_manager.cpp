/*
 * Plays sounds, effects and music through audio sources on the manager's object, with volumes read
 * from the stored preferences at each call. Named sounds and music go through clip caches filled
 * on first use, while effects load by name and rotate over a pool made in Awake. The three child
 * sources are looked up by position when first needed and then kept, so Build's child order and
 * the indexes passed to ChildSource must agree. A music change is a chain of two tweens that share
 * one volume counter.
 */
#include "foundation/audio/audio_manager.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/tween.h"

namespace {
float SoundSetting() {
    return engine::PlayerPrefs::GetFloat("Sound", 1);
}
float MusicSetting() {
    return engine::PlayerPrefs::GetFloat("Music", 1);
}
}  // namespace

// The children come first, in the order 0, 1, 2 that ChildSource expects, and the manager last,
// because its Awake looks up child 1 to set the music volume.
AudioManager* AudioManager::Build(engine::GameObject& parent) {
    auto* root = parent.CreateChild("AudioManager");
    auto* sound = root->CreateChild("Sound")->AddComponent<engine::AudioSource>();
    sound->SetPlayOnEnable(false);
    auto* music = root->CreateChild("Music")->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    music->SetClip(engine::AudioClip::Load("Music/BGM"));
    auto* fade = root->CreateChild("SoundFade")->AddComponent<engine::AudioSource>();
    fade->SetPlayOnEnable(true);
    return root->AddComponent<AudioManager>();
}

void AudioManager::Awake() {
    if (!instance_) instance_ = this;
    if (!Instance_) Instance_ = this;
    soundClip_.clear();
    musicClips_.clear();
    ChangeBGMVolume();
    for (auto& source : m_effect_) {
        source = gameObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnEnable(false);
    }
}

engine::AudioSource* AudioManager::ChildSource(std::size_t child) const {
    engine::GameObject* o = gameObject().child(child);
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

engine::AudioClipPtr AudioManager::SoundClip(SoundName soundName) {
    auto it = soundClip_.find(soundName);
    if (it == soundClip_.end())
        it =
            soundClip_
                .emplace(soundName, engine::AudioClip::Load("Sound/" + std::string(SoundNameText(soundName))))
                .first;
    return it->second;
}

void AudioManager::PlaySound(SoundName soundName) {
    if (!soundSource_) soundSource_ = ChildSource(0);
    auto clip = SoundClip(soundName);
    if (!soundSource_ || !clip) return;
    // The setting only scales the volume: at 0 the clip still starts, silently.
    soundSource_->PlayOneShot(clip, SoundSetting() * SoundFactor(soundName));
}

// Effects are all or nothing: a setting of 0.99 plays none and does not advance the pool.
// Otherwise requests 0 to 4 take sources 0 to 4 and request 5 returns to source 0; a missing clip
// is logged but still uses up its turn.
void AudioManager::PlayEffect(std::string_view audioName) {
    if (SoundSetting() != 1.0f) return;
    auto clip = engine::AudioClip::Load(ResourcesDir + "/" + std::string(audioName));
    if (!clip) engine::log::Info("{}", audioName);
    engine::AudioSource* source = m_effect_[static_cast<std::size_t>(index_ % 5)];
    ++index_;
    if (clip && source) source->PlayOneShot(clip, 1);
}

void AudioManager::ChangeBGMVolume() {
    if (!musicSource_) musicSource_ = ChildSource(1);
    if (musicSource_) musicSource_->SetVolume(MusicSetting() * 0.8f);
}

void AudioManager::PlayMusic(MusicName musicName) {
    auto it = musicClips_.find(musicName);
    if (it == musicClips_.end())
        it =
            musicClips_
                .emplace(musicName, engine::AudioClip::Load("Music/" + std::string(MusicNameText(musicName))))
                .first;
    if (!musicSource_) musicSource_ = ChildSource(1);
    if (!musicSource_) return;
    const auto& assigned = musicSource_->clip();
    if (assigned && assigned->name() == MusicNameText(musicName)) return;

    // Out over 1 s, swap and restart, in over 1 s; the volume moves in hundredths.
    auto v = std::make_shared<int>(static_cast<int>(MusicSetting() * 100));
    // The tweens run on after this call returns, so they hold a handle that can be tested instead
    // of a bare pointer.
    engine::Handle<engine::AudioSource> source(musicSource_);
    engine::AudioClipPtr clip = it->second;
    auto apply = [source, v](int value) {
        *v = value;
        if (source) source->SetVolume(static_cast<float>(value) / 100.0f);
    };
    engine::Tween::To<int>([v] { return *v; }, apply, 0, 1.0f)
        .SetTarget(*this)
        .OnComplete([this, source, v, apply, clip] {
            if (!source) return;
            source->SetClip(clip);
            source->SetEnabled(false);
            source->SetEnabled(true);
            *v = 0;
            // The setting is read again here, so a change made during the fade-out counts: 0.5
            // gives a target of 50 and a final volume of 0.5.
            engine::Tween::To<int>([v] { return *v; }, apply, static_cast<int>(MusicSetting() * 100), 1.0f)
                .SetTarget(*this);
        });
}

void AudioManager::PlayFadeSound(SoundName soundName) {
    if (!soundFadeSource_) soundFadeSource_ = ChildSource(2);
    auto clip = SoundClip(soundName);
    if (!soundFadeSource_) return;
    soundFadeSource_->SetClip(clip);
    // Build set this source to play on enable, so switching it off and on is what starts the newly
    // assigned clip.
    soundFadeSource_->SetEnabled(false);
    soundFadeSource_->SetEnabled(true);
    soundFadeSource_->SetVolume(SoundSetting() * 5);
}
