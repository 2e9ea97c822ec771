/*
 * Runs a panel through entering, pausing, resuming and leaving. GetData finds the backdrop image
 * and animator that the other steps use. Appear activates the object and fades the backdrop in;
 * OnExit fades it out while the body shrinks, and the end of that fade deactivates the object.
 * exitFading_ links the two, telling Appear that it is interrupting an exit.
 */
#include "foundation/panels/panel_base.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_sounds.h"

namespace {
constexpr const char* kShowParticle = "ShowParticle";
}

void PanelBase::GetData() {
    mask = gameObject().GetComponent<engine::Image>();
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    // The first child is taken as the panel's body, so the root needs at least one.
    panel = gameObject().child(0);
    if (!mask) engine::log::Warn("panel {}: no image on its root to fade as a backdrop", gameObject().name());
    if (!animator) engine::log::Warn("panel {}: no animator on it or below it", gameObject().name());
}

void PanelBase::OnEnter() {
    PlayPanelSound(SoundName::PanelEnter);
    Appear(kBackdropAlpha);
    if (PanelLinks::showBottomAds) PanelLinks::showBottomAds();
}

void PanelBase::Appear(float backdropAlpha) {
    gameObject().SetActive(true);
    if (auto* image = mask.Get()) {
        // An exit fade still running would otherwise hide the panel just opened again when it ends.
        engine::TweenManager::Of(scene()).Kill(*image, false);
        // The flag is still set only if the exit fade had not finished, so a normal opening skips
        // the replay.
        if (exitFading_) ReplayEntryAnimation();
        exitFading_ = false;
        engine::DoFade(*image, backdropAlpha, kEnterFadeSeconds);
    }
}

void PanelBase::OnExit() {
    PlayPanelSound(SoundName::PanelExit);
    if (auto* a = animator.Get()) a->SetTrigger("Close");
    if (auto* image = mask.Get()) {
        exitFading_ = true;
        // The callback holds a handle instead of a bare pointer because the panel may be destroyed
        // during the fade.
        engine::DoFade(*image, 0, kExitFadeSeconds).OnComplete([self = engine::Handle<PanelBase>(this)] {
            if (auto* panel = self.Get()) {
                panel->exitFading_ = false;
                panel->gameObject().SetActive(false);
            }
        });
    } else {
        // Without a backdrop there is no fade to wait for, so the panel vanishes at once.
        gameObject().SetActive(false);
    }
    // Runs as the exit begins, not when the fade ends.
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
}

void PanelBase::OnPause() {
    // A show still pending from an earlier resume would light the particles over the covering panel.
    CancelInvoke(kShowParticle);
    SetParticlesActive(false);
}

// The particles return after a delay under a name that OnPause can cancel.
void PanelBase::OnResume() {
    Invoke(kShowParticle, kParticleDelaySeconds, [this] { ShowParticle(); });
}

void PanelBase::OnLoadScene() {
    gameObject().SetActive(false);
}

void PanelBase::OnBackPressed() {
    if (auto* manager = PanelManager::instance()) manager->ExitPanel();
}

void PanelBase::ReplayEntryAnimation() {
    // The body was shrinking away on "Close"; it comes back as a panel shown afresh does.
    auto* a = animator.Get();
    const auto* controller = a ? a->controller() : nullptr;
    // A negative default state means there is nothing to play.
    if (!controller || controller->defaultState() < 0) return;
    // A "Close" trigger not yet consumed would shut the body again right after the replay.
    if (controller->ParameterIndex("Close") >= 0) a->ResetTrigger("Close");
    a->Play(controller->states()[static_cast<std::size_t>(controller->defaultState())].name);
}

void PanelBase::ShowParticle() {
    SetParticlesActive(true);
}

void PanelBase::SetParticlesActive(bool active) {
    // Entries whose object is gone are skipped.
    for (const auto& p : particle)
        if (auto* o = p.Get()) o->SetActive(active);
}
