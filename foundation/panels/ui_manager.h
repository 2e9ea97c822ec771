#pragma once
// The second panel framework's manager, a plain singleton. It makes a panel from the packaged object
// named after its UIPanelType under the scene object "UIPanelViews", keeps the panels made so far and a
// stack of the open ones, ignores a request for a panel already open, and dims what lies behind the top
// panel with one shared mask, "PanelMask" under the same root (not behind the toast UITips nor the
// more-cards panel UIAddMovesAndBoosters). ClosePanel pops the top; a panel's own close (its close
// animation's end) takes that panel off the stack, never a newer one opened over it.
//
// UIPanelType::UISetting has no panel here: the request is handed to the first framework's settings
// panel (PanelType::UISetting), which bears the same name.
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "foundation/core/base_singleton.h"
#include "foundation/panels/ui_base_panel.h"
#include "foundation/panels/ui_panel_type.h"

namespace engine {
class GameObject;
}

class UIManager : public BaseSingleton<UIManager> {
  public:
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMaskFadeSeconds = 0.3f;

    // Callbacks of the level-scene menu's popup chain; the framework itself never raises it.
    static inline engine::Signal<> actionCheckPopUp;

    void OpenPanel(UIPanelType type);
    // Closes the top panel, whichever it is.
    void ClosePanel();
    // The panel made for the type, or nullptr when it has not been made yet.
    UIBasePanel* GetPanel(UIPanelType type);
    // The type's panel, made on the first request; nullptr (logged) when it cannot be made.
    UIBasePanel* GetOrCreatePanel(UIPanelType type);
    // Forgets every panel made so far, then closes until the stack is empty.
    void CleanUp();
    // True while panels are open and the mask is hidden.
    bool HasPanelShowing();

    UIBasePanel* TopPanel() const;
    bool IsOpen(const UIBasePanel& panel) const;
    std::size_t openCount() const { return panelStack_.size(); }
    // The object names of the open panels, bottom first.
    std::vector<std::string> OpenPanelNames() const;
    // Takes the panel out of the stack wherever it stands, touching nothing else; false when it was not
    // open. (UIBasePanel::CloseItself uses it for a panel that is not the top.)
    bool RemoveFromStack(const UIBasePanel& panel);

    // "UIPanelViews" and its child "PanelMask", looked up on first need (and again once they are gone,
    // when everything known of the old root is forgotten).
    engine::GameObject* RootTransform();
    engine::GameObject* Mask();
    engine::Image* MaskImage();

  private:
    friend class BaseSingleton<UIManager>;
    UIManager() = default;

    void FadeMaskOut();

    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> mask_;
    engine::Handle<engine::Image> maskImage_;
    std::map<UIPanelType, engine::Handle<UIBasePanel>> panelDict_;
    std::vector<engine::Handle<UIBasePanel>> panelStack_;  // back = the top
};
