#pragma once
// The base of every panel of the first panel framework: a component on the panel's root object. The
// common look: an enter and an exit sound, the root's image as a backdrop fading in and out, the bottom
// promotion bar shown on entry and reset on exit, and particle effects hidden while another panel covers
// this one. Subclasses override what they need and call the base operation for the common behaviour.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"

class PanelBase : public engine::Component {
  public:
    static constexpr float kBackdropAlpha = 0.55f;
    static constexpr float kEnterFadeSeconds = 0.25f;
    static constexpr float kExitFadeSeconds = 0.55f;
    static constexpr float kParticleDelaySeconds = 0.5f;

    // Filled by GetData: the root's image (the backdrop), the first animator on the root or below it
    // (it gets the trigger "Close" on exit), and the root's first child (the panel's body).
    engine::Handle<engine::Image> mask;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> panel;
    // Particle-effect objects, set with the panel object; hidden while another panel covers this one.
    std::vector<engine::Handle<engine::GameObject>> particle;

    // Called once, when the panel is first found or loaded.
    virtual void GetData();
    virtual void OnEnter();
    virtual void OnExit();
    // Another panel is about to cover this one.
    virtual void OnPause();
    // This panel is the top again.
    virtual void OnResume();
    // Asked for again while it is the top: it stays as it is; a panel that counts its requests (the wait
    // panel) hears of it here.
    virtual void OnEnterAgain() {}
    // Hides the panel at once: no sound, no fade, no trigger.
    virtual void OnLoadScene();
    // The back key while this panel is the top: closes the top panel. A panel that must not lose what it
    // holds routes the key to its own close; the rating prompt answers it by staying open.
    virtual void OnBackPressed();

    void ShowParticle();

  protected:
    // The entry without its sound and without the bottom promotion bar: the panel shows and its backdrop
    // fades to the alpha. A panel with an entry of its own (the coin shop) builds on it.
    void Appear(float backdropAlpha);

  private:
    void SetParticlesActive(bool active);
    void ReplayEntryAnimation();

    bool exitFading_ = false;
};
