/*
 * Plays the win's firework sounds while its object is active, then hides the object. Two flags
 * tell a finished show from one interrupted by a disable, so an interrupted show hides itself at
 * the next enable.
 */
#include "match/results/fireworks_ctrl.h"

#include "engine/core/game_object.h"
#include "foundation/audio/audio_manager.h"

namespace {

void PlayEffect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

void FireworksCtrl::Start() {
    gameObject().SetActive(false);
}

void FireworksCtrl::OnEnable() {
    if (!cutShort_) return;
    cutShort_ = false;
    gameObject().SetActive(false);
}

void FireworksCtrl::OnDisable() {
    cutShort_ = showing_;
    showing_ = false;
}

void FireworksCtrl::ShowFireworks() {
    // Cleared before SetActive, because the OnEnable it can trigger would otherwise hide the new
    // show at once.
    cutShort_ = false;
    showing_ = true;
    gameObject().SetActive(true);
    StopAllCoroutines();
    StartCoroutine(SoundRoutine());
}

void FireworksCtrl::Hide() {
    StopAllCoroutines();
    showing_ = false;
    gameObject().SetActive(false);
}

engine::Routine FireworksCtrl::SoundRoutine() {
    gameObject().SetActive(true);
    PlayEffect("firework_up");
    co_await engine::Wait(0.1f);
    PlayEffect("firework_up");
    co_await engine::Wait(0.5f);
    PlayEffect("firework_explode2");
    co_await engine::Wait(1.0f);
    PlayEffect("firework_explode2");
    co_await engine::Wait(0.5f);
    PlayEffect("firework_explode1");
    co_await engine::Wait(0.55f);
    co_await engine::Wait(0.3f);
    // Dropped before the object is hidden, so that OnDisable does not record a finished show as
    // cut short.
    showing_ = false;
    gameObject().SetActive(false);
}
