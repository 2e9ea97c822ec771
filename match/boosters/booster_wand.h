#pragma once
// The wand: free, armed and disarmed by its button. While armed, the next tap on an uncovered table card
// sends that card to the stock (the board hands the tap over and the wand disarms).
#include "foundation/core/mono_singleton.h"

namespace engine {
class GameObject;
}

class BoosterWand : public MonoSingleton<BoosterWand> {
  public:
    // The hint to choose a card, shown while armed.
    engine::GameObject* objUseTip = nullptr;
    // Optional: the button's own mark of being armed.
    engine::GameObject* objArmed = nullptr;

    void OnEnable() override;
    // A wand put away (its button hidden) is disarmed, so no tap is handed to it.
    void OnDisable() override;
    void Start() override;

    static bool IsChecked() { return isChecked_; }
    // Also redraws the published wand's hint.
    static void SetIsChecked(bool checked);

    void RefreshContent();
    void OnButtonBoosterTaped();
    void OnButtonCloseTaped();

  private:
    static inline bool isChecked_ = false;
};
