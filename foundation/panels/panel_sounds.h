#pragma once
// The panels' sounds, through the scene's sound player when there is one (a scene without it is silent).
#include <string_view>

#include "foundation/audio/audio_manager.h"

inline void PlayPanelSound(SoundName sound) {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(sound);
}

inline void PlayPanelEffect(std::string_view effect) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(effect);
}
