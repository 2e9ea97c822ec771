#include "foundation/panels/ui_panel_views.h"

#include <algorithm>

namespace {
constexpr const char* kMaskCheck = "OnButtonPanelMaskTaped";
}

void UIPanelViews::Start() {
    InvokeRepeating(kMaskCheck, kMaskCheckSeconds, kMaskCheckSeconds, [this] { OnButtonPanelMaskTaped(); });
}

void UIPanelViews::OnDestroy() {
    CancelInvoke(kMaskCheck);
}

void UIPanelViews::OnButtonPanelMaskTaped() {
    auto* mask = objMask.Get();
    if (!mask || !mask->activeSelf()) return;
    // Anything shown under the root (a panel, or any part of one) keeps the mask.
    const auto shown = gameObject().ActiveDescendants();
    const bool anythingShown = std::any_of(shown.begin(), shown.end(), [](const engine::GameObject* o) {
        return o->name() != "PanelMask" && o->name() != "UIPanelViews";
    });
    if (!anythingShown) mask->SetActive(false);
}
