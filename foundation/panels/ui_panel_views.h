#pragma once
// The component on the second framework's root "UIPanelViews". Once a second it hides the shared mask
// when it was left showing with no panel (nor anything else) active under the root.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "foundation/scene/boot_order.h"

class UIPanelViews : public engine::Component {
  public:
    static constexpr float kMaskCheckSeconds = 1;

    // The mask object, set with the scene.
    engine::Handle<engine::GameObject> objMask;

    int BootOrder() const override { return boot_order::kUIManager; }
    void Start() override;
    void OnDestroy() override;

    // The mask check; also what a tap on the mask runs.
    void OnButtonPanelMaskTaped();
};
