#pragma once
// The first panel framework's manager, a scene component whose object is the parent of every panel of
// this framework. It opens a panel by its PanelType (a child of that name, or the packaged object of that
// name loaded on the first entry), keeps the open panels on a stack, pauses the panel below a new one and
// resumes it when the one above closes, and answers the back key.
//
// A panel stands on the stack at most once: entering the top panel again changes nothing, entering one
// that lies lower down brings it to the top.
// The second panel framework (UIManager) keeps its own stack; neither sees the other's panels.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "foundation/panels/panel_base.h"
#include "foundation/panels/panel_type.h"
#include "foundation/scene/boot_order.h"

class PanelManager : public engine::Component {
  public:
    // The manager created last; nullptr before any and after it is destroyed.
    static PanelManager* instance() { return instance_.Get(); }

    int BootOrder() const override { return boot_order::kPanelManager; }
    void Awake() override;
    // The back key.
    void Update() override;

    void EnterPanel(PanelType type);
    // The member of that name; an unknown name is logged and opens nothing.
    void EnterPanel(std::string_view name);
    // Closes the top panel, whichever panel asks.
    void ExitPanel();
    // Empties the stack, hiding each panel at once, from the top down.
    void OnLoadScene();

    // The panel serving the type once it has been entered, else nullptr.
    PanelBase* GetPanel(PanelType type) const;
    PanelBase* TopPanel() const;
    std::size_t openCount() const { return panelStack_.size(); }
    // The object names of the open panels, bottom first (each panel at most once).
    std::vector<std::string> OpenPanelNames() const;

  private:
    void OnBackKey();
    PanelBase* FindOrLoad(PanelType type);
    void SetPyramidCanTouch(bool canTouch) const;

    static inline engine::Handle<PanelManager> instance_;

    std::map<PanelType, engine::Handle<PanelBase>> panelList_;
    std::vector<engine::Handle<PanelBase>> panelStack_;  // back = the top
};
