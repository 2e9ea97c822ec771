#pragma once
// The firework show over a won table: bursts on screen and their sound, about 2.95 s, then the object
// hides again. The win sequence sets it off.
#include "engine/time/routine.h"
#include "foundation/core/mono_singleton.h"

class FireworksCtrl : public MonoSingleton<FireworksCtrl> {
  public:
    static constexpr float kShowSeconds = 2.95f;

    // Hides its own object.
    void Start() override;
    // A show cut short by the screen going away does not come back with the next screen.
    void OnEnable() override;
    void OnDisable() override;
    // Shows the object and plays the show's sounds; the object hides when they are over.
    void ShowFireworks();
    // Puts a show cut short (the screen went away in the middle of it) out of sight.
    void Hide();

  private:
    engine::Routine SoundRoutine();
    bool showing_ = false;
    bool cutShort_ = false;
};
