#pragma once
// The builders of both panel frameworks: their roots in the scene, the frames other screens build their
// panels in, and the shared reward popup and toast (registered with engine::Prefabs as "UISuccessful"
// and "UITips").
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/panels/animation_finish_handler.h"

// The first framework's root "PanelManager", filling the canvas, with its manager.
engine::GameObject* BuildPanelManager(engine::GameObject& canvas);
// The second framework's root "UIPanelViews", filling the canvas, with the hidden shared mask
// "PanelMask" and the mask check. Also registers the shared popup and toast.
engine::GameObject* BuildUIPanelViews(engine::GameObject& canvas);
void RegisterSharedPopupPrefabs();

// A first-framework panel: the root fills its parent and carries the backdrop image (black, clear until
// the panel fades it in); its first child "Panel" is the body, of `bodySize`, with the body animator
// (pops in when shown, shrinks away on "Close"). Add the panel's PanelBase to the root.
struct PanelFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
};
PanelFrame BuildPanelFrame(engine::GameObject& parent, std::string name, engine::Vec2 bodySize);

// A second-framework panel: the root fills its parent; its child "Panel" is the body, of `bodySize`,
// with the body animator ("open", "close") and the handler its events arrive at. A tap anywhere on the
// root hurries the animation when `tapHurries`. AddUIPanel puts the panel component on the root.
struct UIPanelFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    AnimationFinishHandler* handler = nullptr;
};
UIPanelFrame BuildUIPanelFrame(engine::GameObject& parent, std::string name, engine::Vec2 bodySize,
                               bool tapHurries = true);

template <class Panel>
Panel* AddUIPanel(const UIPanelFrame& frame) {
    auto* panel = frame.root->AddComponent<Panel>();
    frame.handler->panel = panel;
    return panel;
}
