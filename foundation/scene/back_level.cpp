/*
 * Plays the tap sound if there is an audio manager, then asks SceneMngr for the level scene;
 * without a SceneMngr it only logs.
 */
#include "foundation/scene/back_level.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/scene/scene_mngr.h"

void BackLevel::BackToLevelScene() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    SceneMngr* mngr = SceneMngr::Instance();
    if (!mngr) {
        engine::log::Error("BackLevel: no scene switcher in the scene");
        return;
    }
    mngr->GotoSceneLevel();
}
